/*
 * Settles one receivable title, or shows a settled one and cancels its settlement. applyRequest
 * copies the caller's request into the public fields, and FormShow merges them with the stored
 * title on screen. The exit handlers turn typed codes into descriptions and the account registry.
 * BtnBaixarClick gathers the screen into a Pedido, has ReceivableSettlement check it and settles
 * inside a unit of work that also covers the remainder dialog. The outcome stays in resultado_,
 * which the opener reads through handBack.
 */
#include "finance/receivables/forms/TfrmBaixaCliente.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/BrazilianNumber.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/forms/FormFields.h"
#include "finance/receivables/forms/TFrmSaldoReceita.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui_TfrmBaixaCliente.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <exception>
#include <utility>

namespace kv::finance::receivables {

namespace {
// The underscore after the semicolon is the blank character. With this mask text() keeps the
// slashes, so an untouched date reads as "//" and not as an empty string.
const QString kMascaraData = QStringLiteral("99/99/9999;_");

using titles::valorDaColuna;
}  // namespace

TfrmBaixaCliente::TfrmBaixaCliente(QWidget* parent)
    : SettlementWindow(titles::regrasDe<ReceivableSettlement, SettlementRefused>(false), parent),
      ui_(std::make_unique<Ui::TfrmBaixaCliente>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmBaixaCliente"));
    setWindowTitle(QString::fromUtf8("Baixa de Títulos a Receber"));
    ui_->MaBaixa->setInputMask(kMascaraData);
    ui_->MaCompensacao->setInputMask(kMascaraData);
    // QDialog makes its push buttons auto-default, and Enter in a field would then press one of
    // them. A settlement must not start that way.
    for (QPushButton* b : {ui_->BtnBaixar, ui_->BtnCancelar, ui_->BtnSair})
        b->setAutoDefault(false);
    ligar();
    resize(620, 420);

    connect(ui_->MaTipo, &QLineEdit::editingFinished, this, &TfrmBaixaCliente::MaTipoExit);
    connect(ui_->MaConta, &QLineEdit::editingFinished, this, &TfrmBaixaCliente::MaContaExit);
    connect(ui_->MaBaixa, &QLineEdit::editingFinished, this, &TfrmBaixaCliente::MaBaixaExit);
    connect(ui_->BtTipo, &QToolButton::clicked, this, &TfrmBaixaCliente::BtTipoClick);
    connect(ui_->BtConta, &QToolButton::clicked, this, &TfrmBaixaCliente::BtContaClick);
    connect(ui_->BtnBaixar, &QPushButton::clicked, this, &TfrmBaixaCliente::BtnBaixarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TfrmBaixaCliente::BtnSairClick);
    connect(ui_->BtnSair, &QPushButton::clicked, this, &TfrmBaixaCliente::BtnSairClick);
    connect(ui_->BtnCancelarBaixa, &QToolButton::clicked, this, &TfrmBaixaCliente::BtnCancelarBaixaClick);
}

// Defined here because the unique_ptr needs the complete Ui::TfrmBaixaCliente to delete it, and
// the header just forward-declares that class.
TfrmBaixaCliente::~TfrmBaixaCliente() = default;

// No answer from direitoDeExcluir leaves podeExcluir_ unchanged. Call this before FormShow: ativar
// reads the flag there to set the cancel button, and nothing refreshes the button later.
void TfrmBaixaCliente::carregarDireitos()
{
    if (const auto pode = direitoDeExcluir(QStringLiteral("frmBaixaCliente"), QStringLiteral("KvMarlo")))
        podeExcluir_ = *pode;
}

// The fields must be filled before FormShow, which builds the screen from them. The history goes
// in afterwards, because FormShow clears the line edits and writes its own observation text.
void TfrmBaixaCliente::applyRequest(const Request& p)
{
    Registro = p.registro;
    Modo = p.modo;
    Aviso = p.aviso;
    CodigoTipo = p.codigoTipo;
    CodigoConta = p.codigoConta;
    Vencimento = p.vencimento;
    ValorTitulo = p.valorTitulo;
    Empresa = p.empresa;
    PorTitulo = true;
    resultado_.empresa = Empresa;
    FormShow();
    if (p.historico)
        ui_->edtHistorico->setText(*p.historico);
}

// Loads the title on first show when applyRequest has not already done it. Without carregado_ a
// later show would reload the form and wipe what the user typed.
void TfrmBaixaCliente::showEvent(QShowEvent* event)
{
    if (!carregado_)
        FormShow();
    QDialog::showEvent(event);
}

void TfrmBaixaCliente::FormShow()
{
    carregado_ = true;
    // findChildren also descends into panels and tabs, so a line edit added to the form is cleared
    // here without further work.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    ui_->StCliente->clear();
    ui_->StConta->clear();
    ui_->StTipo->clear();
    ContaRegistro = 0;
    std::optional<QVariantMap> t;
    // A failed read is reported and leaves t empty. The form then stays blank, but ativar still
    // sets the buttons.
    try {
        t = ReceivableSettlement::carregar(Registro);
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), textoDoErro(e));
    }
    if (t) {
        ui_->StCliente->setText(t->value(QStringLiteral("CL_RAZAO")).toString());
        ui_->MaDocumento->setText(t->value(QStringLiteral("TI_DUPLICATA")).toString());
        ui_->MaCliente->setText(t->value(QStringLiteral("CL_REDUZIDO")).toString());
        mostrarData("MaVencimento", t->value(QStringLiteral("TI_DTAVENCIMENTO")).toDate());
        valorDoTitulo_ = valorDaColuna(t->value(QStringLiteral("TI_VLRTITULO")));
        // A non-zero amount from the opener wins over the stored one. With 100,00 stored and 90,00
        // requested, 90,00 is proposed as received and is also the figure a shortfall is measured
        // against.
        if (!ValorTitulo.isZero())
            valorDoTitulo_ = ValorTitulo;
        // Must be settled before the observation and code lookups below, which use Empresa.
        if (Empresa.isEmpty())
            Empresa = t->value(QStringLiteral("CECODEMP")).toString();
        mostrarValor("NuValorBaixado", valorDoTitulo_);
        // The observation is a convenience, so failing to read it leaves the field empty without a
        // message.
        try {
            ui_->edtHistorico->setText(ObservacoesTitulo(QStringLiteral("CLITITULOS"), Empresa,
                                                         t->value(QStringLiteral("CFCODIGO")).toString(),
                                                         QString::number(Registro)));
        } catch (const std::exception&) {
            ui_->edtHistorico->clear();
        }
        const bool baixado = t->value(QStringLiteral("TI_BAIXADO")).toString().trimmed() == QLatin1String("S");
        // The entry branch serves open titles and also a settled title opened with Modo below 3.
        // In that last case the jaBaixado check in BtnBaixarClick stands between the user and a
        // second settlement.
        if (!baixado || Modo < 3) {
            if (Vencimento.isValid()) {
                mostrarData("MaBaixa", Vencimento);
                mostrarData("MaCompensacao", Vencimento);
            }
            ui_->MaAviso->setText(Aviso);
            ui_->MaTipo->setText(CodigoTipo);
            // Called by hand because setText does not emit editingFinished.
            MaTipoExit();
            if (CodigoConta != 0) {
                ui_->MaConta->setText(QString::number(CodigoConta));
                MaContaExit();
            }
            for (const char* c : {"NuDesconto", "NuJuros", "NuMulta"})
                mostrarValor(c, Decimal());
        } else {
            mostrarValor("NuDesconto", valorDaColuna(t->value(QStringLiteral("TI_VLRDESCONTO"))));
            mostrarValor("NuJuros", valorDaColuna(t->value(QStringLiteral("TI_VLRJUROS"))));
            mostrarValor("NuMulta", valorDaColuna(t->value(QStringLiteral("TI_VLRMULTA"))));
            // A null settled amount keeps the title's value written above instead of showing zero.
            if (!t->value(QStringLiteral("TI_VLRBAIXADO")).isNull())
                mostrarValor("NuValorBaixado", valorDaColuna(t->value(QStringLiteral("TI_VLRBAIXADO"))));
            // If the movement cannot be read, the clearing date stays blank and the rest of the
            // settlement is still shown.
            try {
                mostrarData("MaCompensacao",
                            ReceivableSettlement::compensacaoDoMovimento(t->value(QStringLiteral("MB_REGISTRO")).toInt()));
            } catch (const std::exception&) {
            }
            // Has to precede MaTipoExit, which copies this date over MaCompensacao when the type
            // does not let the clearing date be edited.
            mostrarData("MaBaixa", t->value(QStringLiteral("TI_DTABAIXA")).toDate());
            ui_->MaAviso->setText(t->value(QStringLiteral("TI_AVISO")).toString());
            ui_->MaTipo->setText(t->value(QStringLiteral("TP_CODIGO")).toString());
            MaTipoExit();
            const int conta = t->value(QStringLiteral("CT_CODIGO")).toInt();
            if (conta != 0) {
                ui_->MaConta->setText(QString::number(conta));
                MaContaExit();
            }
        }
    }
    ativar();
}

// Modo 3 locks the entry sheet and offers leaving or, with the delete right, cancelling the
// settlement. Modo 1 does the reverse and also locks what the request supplied: a CodigoConta of
// 12 disables the account, a non-blank Aviso disables the notice.
void TfrmBaixaCliente::ativar()
{
    ui_->PnCliente->setEnabled(false);
    const bool mostrar = Modo > 2;
    ui_->TabSheet1->setEnabled(!mostrar);
    ui_->BtnBaixar->setEnabled(!mostrar);
    ui_->BtnCancelar->setEnabled(!mostrar);
    ui_->BtnSair->setEnabled(mostrar);
    ui_->BtnCancelarBaixa->setEnabled(mostrar && podeExcluir_);
    if (!mostrar && PorTitulo) {
        ui_->PnDocumento->setEnabled(false);
        const bool contaLivre = CodigoConta == 0;
        ui_->MaConta->setEnabled(contaLivre);
        ui_->BtConta->setEnabled(contaLivre);
        ui_->LbConta->setEnabled(contaLivre);
        const bool avisoLivre = Aviso.trimmed().isEmpty();
        ui_->MaAviso->setEnabled(avisoLivre);
        ui_->LbAviso->setEnabled(avisoLivre);
    }
}

// Looks the code up in the configured company, or in the title's when none is configured. An
// unknown code and a failed lookup both clear code and description. The type decides whether the
// clearing date is editable; if not, it mirrors the settlement date.
void TfrmBaixaCliente::MaTipoExit()
{
    compensacaoEditavel_ = false;
    std::optional<ReceivableSettlement::TipoTitulo> t;
    try {
        t = ReceivableSettlement::tipo(configuracaoEmpresa().CECODEMP.isEmpty() ? Empresa : configuracaoEmpresa().CECODEMP,
                                       ui_->MaTipo->text());
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), textoDoErro(e));
    }
    if (!t) {
        ui_->MaTipo->clear();
        ui_->StTipo->clear();
    } else {
        ui_->MaTipo->setText(t->codigo);
        ui_->StTipo->setText(t->descricao);
        compensacaoEditavel_ = t->compensacaoEditavel;
    }
    ui_->MaCompensacao->setEnabled(compensacaoEditavel_);
    ui_->LbCompensacao->setEnabled(compensacaoEditavel_);
    if (!compensacaoEditavel_)
        ui_->MaCompensacao->setText(ui_->MaBaixa->text());
}

void TfrmBaixaCliente::MaContaExit()
{
    const QString codigo = ui_->MaConta->text().trimmed();
    // Zeroed before anything else, so the early returns below cannot leave the previous account's
    // registry behind a blank or rejected code.
    ContaRegistro = 0;
    if (codigo.isEmpty()) {
        ui_->StConta->clear();
        return;
    }
    std::optional<ReceivableSettlement::ContaBancaria> c;
    try {
        c = ReceivableSettlement::conta(configuracaoEmpresa().CECODEMP.isEmpty() ? Empresa
                                                                                  : configuracaoEmpresa().CECODEMP,
                                        codigo.toInt());
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), textoDoErro(e));
    }
    if (!c) {
        ui_->MaConta->clear();
        ui_->StConta->clear();
        return;
    }
    ContaRegistro = c->registro;
    ui_->StConta->setText(c->descricao);
}

// Keeps a locked clearing date equal to the settlement date. An editable one is left as the user
// typed it.
void TfrmBaixaCliente::MaBaixaExit()
{
    if (!ui_->MaCompensacao->isEnabled())
        ui_->MaCompensacao->setText(ui_->MaBaixa->text());
}

void TfrmBaixaCliente::BtTipoClick()
{
    if (tipoPesquisado(Empresa))
        MaTipoExit();
}

void TfrmBaixaCliente::BtContaClick()
{
    if (contaPesquisada())
        MaContaExit();
}

void TfrmBaixaCliente::BtnBaixarClick()
{
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    try {
        // Asked at click time, since the title may have been settled after FormShow loaded it.
        const QString jaBaixado = ReceivableSettlement::jaBaixado(Registro);
        if (!jaBaixado.isEmpty()) {
            MessageService::error(modulo, jaBaixado);
            return;
        }
        if (!valoresLegiveis())
            return;
        ReceivableSettlement::Pedido p;
        p.registro = Registro;
        p.empresa = configuracaoEmpresa().CECODEMP.isEmpty() ? Empresa : configuracaoEmpresa().CECODEMP;
        p.dataBaixa = dataDe("MaBaixa");
        p.dataCompensacao = ui_->MaCompensacao->isEnabled() ? dataDe("MaCompensacao") : p.dataBaixa;
        p.aviso = ui_->MaAviso->text().trimmed();
        // A blank code means no account, even if ContaRegistro still holds one because the exit
        // handler has not run since the field was emptied.
        p.contaRegistro = ui_->MaConta->text().trimmed().isEmpty() ? 0 : ContaRegistro;
        p.tipoCodigo = ui_->MaTipo->text().trimmed();
        p.valorTitulo = valorDoTitulo_;
        p.valorBaixado = valorDe("NuValorBaixado");
        p.juros = valorDe("NuJuros");
        p.multa = valorDe("NuMulta");
        p.desconto = valorDe("NuDesconto");
        p.historico = ui_->edtHistorico->text();
        // A refusal brings its own caption, severity, field to focus and possibly a date to force
        // into MaBaixa. Nothing has been written yet, so the user can correct the field and click
        // again.
        if (const auto r = ReceivableSettlement::verificar(p)) {
            const QString legenda = r->legenda.isEmpty() ? modulo : r->legenda;
            if (r->erro)
                MessageService::error(legenda, r->texto);
            else
                MessageService::warning(legenda, r->texto);
            if (r->dataForcada.isValid())
                mostrarData("MaBaixa", r->dataForcada);
            focar(r->campo);
            return;
        }
        // Opened before the remainder dialog so that the titles it writes are committed or undone
        // together with the settlement.
        if (!unidade_)
            unidade_ = std::make_unique<db::UnitOfWork>();
        if (ReceivableSettlement::faltaValor(p.valorTitulo, p.valorBaixado)) {
            TFrmSaldoReceita saldo(this);
            // For a title of 100,00 with 80,00 received, the dialog is asked to deal with 20,00.
            saldo.Diferenca = p.valorTitulo - p.valorBaixado;
            saldo.TituloOrigem = Registro;
            ModalRunner::exec(saldo);
            if (!saldo.Confirmado) {
                // Whatever the remainder dialog wrote goes with the unit.
                terminarUnidade();
                return;
            }
            p.gerarTitulos = saldo.GerarTitulos;
        }
        ReceivableSettlement::baixar(p);
        unidade_->commit();
        // Dropped after the commit so that no finished unit is left for the closing form to end.
        unidade_.reset();
    } catch (const SettlementRefused& e) {
        // The unit ends before the message opens, so no transaction stays pending while the user
        // reads it.
        terminarUnidade();
        MessageService::error(modulo, e.texto());
        return;
    } catch (const std::exception& e) {
        terminarUnidade();
        MessageService::error(modulo, QString::fromUtf8("Problemas na Baixa. Baixa não Efetuada\n") + textoDoErro(e));
        return;
    }
    resultado_.baixado = true;
    accept();
}

void TfrmBaixaCliente::BtnCancelarBaixaClick()
{
    // Cancelling a settlement deletes its movement: the delete right decides,
    // not only the button's state.
    if (!podeExcluir_)
        return;
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    if (MessageService::question(modulo, QString::fromUtf8("Deseja realmente Cancelar a Baixa deste Título.")) !=
        MessageButton::Yes)
        return;
    try {
        ReceivableSettlement::cancelarBaixa(Registro, configuracaoEmpresa().CECODEMP.isEmpty()
                                                          ? Empresa
                                                          : configuracaoEmpresa().CECODEMP);
    } catch (const std::exception& e) {
        MessageService::error(modulo, QStringLiteral("Problemas ao Cancelar Baixa. \n") + textoDoErro(e));
        return;
    }
    resultado_.cancelado = true;
    accept();
}

void TfrmBaixaCliente::BtnSairClick()
{
    reject();
}

void TfrmBaixaCliente::pesquisarTipo()
{
    BtTipoClick();
}

void TfrmBaixaCliente::pesquisarConta()
{
    BtContaClick();
}

}  // namespace kv::finance::receivables
