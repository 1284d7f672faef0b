/*
 * Settles a payable title, or shows a settled one and cancels its settlement; Modo 1 settles and
 * Modo 3 shows. A request fills the public fields, FormShow loads the title into the edits, and
 * ativar enables what the mode allows. Saving goes from conferir, which turns the screen into a
 * checked order, to baixar, which writes it inside one unit of work together with the titles made
 * for an unpaid remainder. Replicating first creates a mirror receivable and then settles with its
 * key. The outcome is gathered in resultado_ for the caller.
 */
#include "finance/payables/forms/TfrmBaixaFornecedor.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/BrazilianNumber.h"
#include "finance/payables/DateText.h"
#include "finance/payables/PayableReplication.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayableSettlementCancel.h"
#include "finance/payables/PayablesFormCalls.h"
#include "finance/payables/forms/TFRMCancelaBaixaMovimentacao.h"
#include "finance/payables/forms/TFrmSaldoDespesa.h"
#include "finance/receivables/ClientTitleMove.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/RemainderTitles.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui_TfrmBaixaFornecedor.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TfrmValidaUsuario.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <exception>

namespace kv::finance::payables {

using receivables::ReceivableSettlement;
using titles::valorDaColuna;
using receivables::SettlementRefused;
using receivables::textoDoErro;

namespace {
const QString kMascaraData = QStringLiteral("99/99/9999;_");

QString modulo()
{
    return ui::TKvRegistryForm::nomeModulo();
}

// The apuração date as kept: the zero date and null show as empty.
QDate apuracaoGuardada(const QVariant& v)
{
    // A null variant converts to an invalid date, so null and the zero date both come out as
    // QDate() and callers need only test isValid.
    const QDate d = v.toDate();
    return d.isValid() && d != PayableSettlement::dataZero() ? d : QDate();
}
}  // namespace

TfrmBaixaFornecedor::TfrmBaixaFornecedor(QWidget* parent)
    : SettlementWindow(titles::regrasDe<ReceivableSettlement, SettlementRefused>(true), parent),
      ui_(std::make_unique<Ui::TfrmBaixaFornecedor>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmBaixaFornecedor"));
    setWindowTitle(QString::fromUtf8("Baixa de Títulos a Pagar"));
    // The object outlives its closing, so the caller can still read the result and the public
    // fields.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ui_->MaBaixa->setInputMask(kMascaraData);
    ui_->dtaApuracao->setInputMask(kMascaraData);
    ui_->MaVencimento->setEnabled(false);
    ui_->NuMulta->setEnabled(false);
    // In a QDialog an auto-default button is pressed by Enter from an edit. Switching this off
    // keeps Enter in a field from saving or cancelling the settlement.
    for (QPushButton* b : {ui_->BtnGravar, ui_->BtnCancelar, ui_->BtnSair, ui_->btnReplicar})
        b->setAutoDefault(false);
    ligar();
    ui_->btnReplicar->setVisible(false);
    resize(640, 440);

    connect(ui_->MaTipo, &QLineEdit::editingFinished, this, &TfrmBaixaFornecedor::MaTipoExit);
    connect(ui_->MaConta, &QLineEdit::editingFinished, this, &TfrmBaixaFornecedor::MaContaExit);
    connect(ui_->SpTipo, &QToolButton::clicked, this, &TfrmBaixaFornecedor::SpTipoClick);
    connect(ui_->SpConta, &QToolButton::clicked, this, &TfrmBaixaFornecedor::SpContaClick);
    connect(ui_->BtnGravar, &QPushButton::clicked, this, &TfrmBaixaFornecedor::BtnGravarClick);
    connect(ui_->btnReplicar, &QPushButton::clicked, this, &TfrmBaixaFornecedor::btnReplicarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TfrmBaixaFornecedor::BtnCancelarClick);
    connect(ui_->BtnSair, &QPushButton::clicked, this, &TfrmBaixaFornecedor::BtnSairClick);
    connect(ui_->TBtnExcluir, &QToolButton::clicked, this, &TfrmBaixaFornecedor::TBtnExcluirClick);
}

TfrmBaixaFornecedor::~TfrmBaixaFornecedor() = default;

void TfrmBaixaFornecedor::carregarDireitos()
{
    // When no answer about the right comes back, podeExcluir_ keeps the value it had.
    if (const auto pode = direitoDeExcluir(QStringLiteral("FrmBaixaFornecedor"), modulo()))
        setPodeExcluir(*pode);
}

void TfrmBaixaFornecedor::setPodeExcluir(bool pode)
{
    podeExcluir_ = pode;
    // The delete button depends on this right as well as on Modo, so its state is worked out
    // again.
    ativar();
}

void TfrmBaixaFornecedor::applyRequest(const Request& p)
{
    AbertoPorTitulo = p.AbertoPorTitulo;
    TituloRegistro = p.TituloRegistro;
    Modo = p.Modo;
    TipoCodigo = p.TipoCodigo;
    ContaCodigo = p.ContaCodigo;
    Cheque = p.Cheque;
    DataBaixa = p.DataBaixa;
    ValorTitulo = p.ValorTitulo;
    TituloImposto = p.TituloImposto;
    Referencia = p.Referencia;
    DataApuracao = p.DataApuracao;
    Empresa = p.Empresa;
    EmpresaOrigem = p.EmpresaOrigem;
    historico_ = p.Historico;
    rotuloReferencia_ = p.RotuloReferencia;
    // Has to be written before FormShow, which saves the text of this edit and puts it back after
    // clearing the fields.
    if (!p.Conta.trimmed().isEmpty())
        ui_->MaConta->setText(p.Conta.trimmed());
    FormShow();
}

void TfrmBaixaFornecedor::showEvent(QShowEvent* event)
{
    // applyRequest has normally loaded the title already. Loading again on show would clear the
    // fields and overwrite what was typed.
    if (!carregado_)
        FormShow();
    QDialog::showEvent(event);
    // A settlement is typed from the account on.
    if (Modo != 3 && ui_->MaConta->isEnabled())
        ui_->MaConta->setFocus();
}

QString TfrmBaixaFornecedor::empresaDoTitulo() const
{
    // Until a title has been loaded its own company is unknown, and the company the request came
    // from stands in.
    return empresaTitulo_.isEmpty() ? EmpresaOrigem : empresaTitulo_;
}

void TfrmBaixaFornecedor::FormShow()
{
    carregado_ = true;
    // Taken before the loop below, which clears the account edit along with the other line edits.
    const QString contaDigitada = ui_->MaConta->text();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    for (QLabel* l : {ui_->StFornecedor, ui_->Stconta, ui_->StTipo})
        l->clear();
    ContaRegistro = 0;
    tipoRegistro_ = 0;
    if (!rotuloReferencia_.isEmpty())
        ui_->lblReferencia->setText(rotuloReferencia_);
    std::optional<QVariantMap> t;
    if (AbertoPorTitulo) {
        // A failed load leaves t empty: the message is shown, the fields stay blank, and the
        // buttons are still set by ativar at the end.
        try {
            t = PayableSettlement::carregar(TituloRegistro);
        } catch (const std::exception& e) {
            MessageService::error(modulo(), textoDoErro(e));
        }
    }
    if (t) {
        auto texto = [&t](const char* c) { return t->value(QString::fromLatin1(c)).toString().trimmed(); };
        empresaTitulo_ = texto("CECODEMP");
        // A company given by the request wins over the title's own.
        if (Empresa.isEmpty())
            Empresa = empresaTitulo_;
        fornecedorOrigem_ = t->value(QStringLiteral("FO_ORIGEM")).toInt();
        usuarioBaixa_ = t->value(QStringLiteral("US_REGISTRO_BAIXA")).toInt();
        tipoTitulo_ = t->value(QStringLiteral("TP_REGISTRO")).toInt();
        movimento_ = t->value(QStringLiteral("MB_REGISTRO")).toInt();
        contaTitulo_ = t->value(QStringLiteral("CT_REGISTRO")).toInt();
        ui_->StFornecedor->setText(texto("FO_RAZAO"));
        ui_->MaFornecedor->setText(texto("FO_REDUZIDO"));
        ui_->MaDocumento->setText(texto("TI_DUPLICATA"));
        mostrarData("MaVencimento", t->value(QStringLiteral("TI_DTAVENCIMENTO")).toDate());
        // A zero ValorTitulo means that none was given. With 0.00 requested and 150.00 in the
        // column, 150.00 is the value the payment is compared with; a request of 140.00 would
        // replace it, while the amount edit below still proposes the column's 150.00.
        valorDoTitulo_ =
            ValorTitulo.isZero() ? valorDaColuna(t->value(QStringLiteral("TI_VLRTITULO"))) : ValorTitulo;
        mostrarValor("NuValorBaixado", valorDaColuna(t->value(QStringLiteral("TI_VLRTITULO"))));
        mostrarValor("NuDesconto", valorDaColuna(t->value(QStringLiteral("TI_VLRDESCONTO"))));
        mostrarValor("NuJuros", valorDaColuna(t->value(QStringLiteral("TI_VLRJUROS"))));
        mostrarValor("NuMulta", valorDaColuna(t->value(QStringLiteral("TI_VLRMULTA"))));
        const QDate apuracao = apuracaoGuardada(t->value(QStringLiteral("DT_APURACAO_REC")));
        mostrarData("dtaApuracao", apuracao);
        // A history passed in is used as it is; only without one are the title's stored notes
        // looked up.
        if (!historico_.isEmpty()) {
            ui_->edtHistorico->setText(historico_);
        } else {
            try {
                ui_->edtHistorico->setText(ObservacoesTitulo(QStringLiteral("FORTITULOS"), empresaTitulo_,
                                                             texto("CFCODIGO"),
                                                             QString::number(TituloRegistro)));
            } catch (const std::exception&) {
                // Missing notes do not stop a settlement, so this failure leaves the field empty
                // and shows no message.
                ui_->edtHistorico->clear();
            }
        }
        // A settled title shows what was recorded at settlement; an open one takes the caller's
        // proposals instead.
        if (texto("TI_BAIXADO") == QLatin1String("S")) {
            mostrarData("MaBaixa", t->value(QStringLiteral("TI_DTABAIXA")).toDate());
            ui_->MaCheque->setText(texto("TI_CHEQUE"));
            ui_->MaTipo->setText(texto("TP_CODIGO"));
            // setText does not emit editingFinished, so the exit handlers are called by hand. They
            // fill the descriptions and the keys that the checks need.
            MaTipoExit();
            ui_->MaConta->setText(texto("CT_CODIGO"));
            MaContaExit();
        } else {
            if (DataBaixa.isValid())
                mostrarData("MaBaixa", DataBaixa);
            ui_->MaCheque->setText(Cheque);
            ui_->MaTipo->setText(TipoCodigo);
            MaTipoExit();
            // A code in the request comes first. With ContaCodigo 0, the text saved at the top is
            // put back, so a Conta of "12" survives the clearing.
            ui_->MaConta->setText(ContaCodigo != 0 ? QString::number(ContaCodigo) : contaDigitada);
            MaContaExit();
            // Overwrites the stored charges shown above: on an open title, interest, fine and
            // discount start from zero.
            for (const char* c : {"NuJuros", "NuMulta", "NuDesconto"})
                mostrarValor(c, Decimal());
        }
        if (TituloImposto) {
            ui_->edtReferencia->setText(Referencia);
            // The date stored on the title wins, and the one in the request is used only when the
            // title has none.
            mostrarData("dtaApuracao", apuracao.isValid() ? apuracao : DataApuracao);
        } else {
            ui_->edtReferencia->clear();
        }
    }
    ui_->btnReplicar->setVisible(PayableReplication::oferecida(configuracaoEmpresa().EM_CNPJ));
    ativar();
}

void TfrmBaixaFornecedor::ativar()
{
    ui_->PnFornecedor->setEnabled(false);
    // Showing and settling are exclusive: in Modo 3 the entry page and its buttons are off and the
    // exit button is on, and in the other modes it is the reverse. Cancelling a settlement needs
    // Modo 3 and the delete right.
    const bool mostrar = Modo == 3;
    ui_->TabSheet1->setEnabled(!mostrar);
    ui_->BtnGravar->setEnabled(!mostrar);
    ui_->BtnCancelar->setEnabled(!mostrar);
    ui_->btnReplicar->setEnabled(!mostrar);
    ui_->BtnSair->setEnabled(mostrar);
    ui_->TBtnExcluir->setEnabled(mostrar && podeExcluir_);
    if (!mostrar)
        ui_->PnDocumento->setEnabled(false);
    for (QToolButton* b : {ui_->TBtnIncluir, ui_->TBtnEditar, ui_->TBtnLocalizar})
        b->setEnabled(!AbertoPorTitulo);
}

void TfrmBaixaFornecedor::MaTipoExit()
{
    // Reset before the lookup, so an empty, unknown or failing code cannot leave the previous
    // type's key behind a new text.
    tipoRegistro_ = 0;
    const QString codigo = ui_->MaTipo->text().trimmed();
    if (codigo.isEmpty()) {
        ui_->StTipo->clear();
        return;
    }
    std::optional<ReceivableSettlement::TipoTitulo> t;
    try {
        t = ReceivableSettlement::tipo(empresaDoTitulo(), codigo);
    } catch (const std::exception& e) {
        MessageService::error(modulo(), textoDoErro(e));
    }
    // Reached after an exception too, since t is then still empty: an unknown code and a failed
    // lookup both clear the field.
    if (!t) {
        ui_->MaTipo->clear();
        ui_->StTipo->clear();
        return;
    }
    // The text typed is replaced by the code as the lookup returns it.
    ui_->MaTipo->setText(t->codigo);
    ui_->StTipo->setText(t->descricao);
    tipoRegistro_ = t->registro;
}

void TfrmBaixaFornecedor::MaContaExit()
{
    const QString codigo = ui_->MaConta->text().trimmed();
    ContaRegistro = 0;
    // Forgetting the accepted account makes the next check put its question again.
    contaAceita_ = 0;
    if (codigo.isEmpty()) {
        ui_->Stconta->clear();
        return;
    }
    std::optional<ReceivableSettlement::ContaBancaria> c;
    try {
        // Text that is not a number becomes 0 and is looked up as that code. The search covers the
        // companies of the user, not just the title's.
        c = ReceivableSettlement::contaDasEmpresas(codigo.toInt(),
                                                   receivables::ClientTitleMove::empresasDoUsuario());
    } catch (const std::exception& e) {
        MessageService::error(modulo(), textoDoErro(e));
    }
    if (!c) {
        ui_->MaConta->clear();
        ui_->Stconta->clear();
        return;
    }
    ContaRegistro = c->registro;
    ui_->Stconta->setText(c->descricao);
}

void TfrmBaixaFornecedor::SpTipoClick()
{
    // A successful search goes through the same path as typing, so the key and the description are
    // set in one place.
    if (tipoPesquisado(empresaDoTitulo()))
        MaTipoExit();
}

void TfrmBaixaFornecedor::SpContaClick()
{
    if (contaPesquisada())
        MaContaExit();
}

// Reads the screen into an order and has PayableSettlement check it. An empty result means stop;
// where the checks refuse, the message has been shown and the focus moved. Both saving and
// replicating start here, so the checks can run twice for one click.
std::optional<PayableSettlement::Pedido> TfrmBaixaFornecedor::conferir()
{
    if (!AbertoPorTitulo)
        return std::nullopt;
    // Tested before the amounts are read with valorDe below.
    if (!valoresLegiveis())
        return std::nullopt;
    PayableSettlement::Pedido p;
    p.registro = TituloRegistro;
    p.empresa = Empresa;
    p.empresaTitulo = empresaDoTitulo();
    p.fornecedorOrigem = fornecedorOrigem_;
    p.contaCodigo = ui_->MaConta->text();
    p.contaRegistro = ContaRegistro;
    p.tipoCodigo = ui_->MaTipo->text().trimmed();
    p.tipoRegistro = tipoRegistro_;
    p.cheque = ui_->MaCheque->text().trimmed();
    p.dataBaixa = dataDe("MaBaixa");
    // The title's value, not the edited amount: baixar compares the two to find what is left
    // unpaid.
    p.valorTitulo = valorDoTitulo_;
    p.valorBaixado = valorDe("NuValorBaixado");
    p.juros = valorDe("NuJuros");
    p.multa = valorDe("NuMulta");
    p.desconto = valorDe("NuDesconto");
    p.historico = ui_->edtHistorico->text();
    p.referencia = ui_->edtReferencia->text();
    p.apuracao = dataDe("dtaApuracao");
    try {
        const auto r = PayableSettlement::verificar(p, [this](const QString& texto) {
            // Asked once per account chosen.
            if (contaAceita_ == ContaRegistro && ContaRegistro != 0)
                return true;
            MessageRequest pergunta;
            pergunta.kind = MessageKind::Warning;
            pergunta.caption = modulo();
            pergunta.text = texto;
            pergunta.buttons = {MessageButton::Yes, MessageButton::No};
            pergunta.defaultButton = MessageButton::No;
            const bool sim = MessageService::show(pergunta) == MessageButton::Yes;
            // A No is not remembered, so the next attempt asks again.
            contaAceita_ = sim ? ContaRegistro : 0;
            return sim;
        });
        if (r) {
            // A refusal may come without text; then only the date and the focus change.
            if (!r->texto.isEmpty()) {
                MessageRequest caixa;
                caixa.kind = r->tipo;
                caixa.caption = r->legenda.isEmpty() ? modulo() : r->legenda;
                caixa.text = r->texto;
                MessageService::show(caixa);
            }
            // The checks can replace the settlement date on screen, but this attempt still ends,
            // and the user has to save again with the new date.
            if (r->dataForcada.isValid())
                mostrarData("MaBaixa", r->dataForcada);
            focar(r->campo);
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        MessageService::error(modulo(), textoDoErro(e));
        return std::nullopt;
    }
    // Only Modo 1 yields an order, even when the checks have passed.
    if (Modo != 1)
        return std::nullopt;
    return p;
}

// Carries out the settlement and tells whether it was committed. The replica argument is the key
// of the mirror receivable, or 0 for none. On each failure after the unit is opened, the unit is
// ended before the message appears, so no transaction waits for the user to close it.
bool TfrmBaixaFornecedor::baixar(int replica)
{
    std::optional<PayableSettlement::Pedido> conferido = conferir();
    if (!conferido)
        return false;
    PayableSettlement::Pedido& p = *conferido;
    try {
        // Opened before the remainder dialog, so the titles written there are committed or dropped
        // together with the settlement.
        if (!unidade_)
            unidade_ = std::make_unique<db::UnitOfWork>();
        if (!p.dataBaixa.isValid()) {
            terminarUnidade();
            MessageService::error(modulo(), QString::fromUtf8("Data da Baixa inválida."));
            ui_->MaBaixa->setFocus();
            return false;
        }
        // Paying less than the title's value needs a decision on the rest: for a title of 100.00
        // settled with 80.00, the dialog receives a balance of 20.00.
        if (PayableSettlement::faltaValor(p.valorTitulo, p.valorBaixado)) {
            TFrmSaldoDespesa saldo(this);
            saldo.Saldo = PayableSettlement::centavosDoFormato(p.valorTitulo) -
                          PayableSettlement::centavosDoFormato(p.valorBaixado);
            saldo.TituloRegistro = TituloRegistro;
            ModalRunner::exec(saldo);
            if (!saldo.Confirmado) {
                // Whatever the remainder dialogs wrote goes with the unit.
                terminarUnidade();
                return false;
            }
            // The dialog's choice goes into the order, so it must be set before the call that
            // settles.
            p.gerarTitulos = saldo.GerarTitulos;
        }
        PayableSettlement::baixar(p, replica);
        unidade_->commit();
        // Released after the commit so that a later settlement starts a unit of its own.
        unidade_.reset();
    } catch (const SettlementRefused& e) {
        terminarUnidade();
        // A refusal brings a text meant for the user and is shown as it is; other failures get the
        // general heading below.
        MessageService::error(modulo(), e.texto());
        return false;
    } catch (const std::exception& e) {
        terminarUnidade();
        MessageService::error(modulo(),
                              QString::fromUtf8("Problemas na Baixa. Baixa não Efetuada\n") + textoDoErro(e));
        return false;
    }
    // Set only after the commit, so the caller is not told of a settlement that was rolled back.
    resultado_.Baixado = true;
    return true;
}

void TfrmBaixaFornecedor::BtnGravarClick()
{
    // A failed or abandoned settlement leaves the window open with what was typed.
    if (baixar(0))
        accept();
}

void TfrmBaixaFornecedor::btnReplicarClick()
{
    if (!AbertoPorTitulo || Modo != 1)
        return;
    // A settlement the checks refuse gets no mirror.
    if (!conferir())
        return;
    receivables::ReceivableTitleRequest pedido;
    try {
        // The mirror is prepared for the company in the current configuration, which need not be
        // the title's.
        pedido = PayableReplication::pedido(TituloRegistro, configuracaoEmpresa().CECODEMP);
    } catch (const std::exception& e) {
        MessageService::error(modulo(), textoDoErro(e));
        return;
    }
    std::optional<receivables::ReceivableTitleResult> r;
    try {
        r = ui::openForm(this, formcalls::kReceberTitReplicacao, pedido);
    } catch (const ui::FormEntryMismatch&) {
        // Passed on because a mismatch in how the form is called is a programming error; the
        // handler below would turn it into an ordinary message.
        throw;
    } catch (const std::exception& e) {
        MessageService::error(modulo(), textoDoErro(e));
        return;
    }
    // All three are needed: a result, the replicated mark and a real key. Leaving the receivable
    // form without saving ends here with TituloReplicado at 0.
    ReplicaGravada = r && r->replicado == 1 && r->registro > 0;
    TituloReplicado = ReplicaGravada ? r->registro : 0;
    if (!ReplicaGravada)
        return;
    // Runs the checks again on the same screen and hands over the receivable's key for the
    // settlement to record.
    if (baixar(TituloReplicado)) {
        accept();
        return;
    }
    // The payable stays open: a receivable that mirrors nothing goes again.
    try {
        // The receivable was created before baixar opened its unit, so ending that unit does not
        // remove it. The two fields are cleared only after the deletion succeeds; if it fails,
        // they still name the receivable that remains.
        receivables::RemainderTitles::excluir(TituloReplicado);
        TituloReplicado = 0;
        ReplicaGravada = false;
    } catch (const std::exception& e) {
        MessageService::error(modulo(), textoDoErro(e));
    }
}

void TfrmBaixaFornecedor::TBtnExcluirClick()
{
    // Cancelling a settlement deletes its movement: the delete right decides,
    // not only the button's state.
    if (!AbertoPorTitulo || Modo != 3 || !podeExcluir_)
        return;
    using C = PayableSettlementCancel;
    if (MessageService::question(modulo(),
                                 QString::fromUtf8("Deseja realmente Cancelar a Baixa deste Título.")) !=
        MessageButton::Yes)
        return;
    try {
        users::TDadosUsuario& dados = users::dadosUsuario();
        const C::Usuario u{users::loggedUser().id(), users::loggedUser().supervisor(),
                           dados.AutorizaTerceiros, dados.NaoSolicitar};
        // Depending on the current user's rights and on who made the settlement, someone may have
        // to authorise the cancellation. A function set in autorizarTitulo takes the place of the
        // validation dialog.
        if (C::precisaAutorizar(u, usuarioBaixa_)) {
            const bool autorizado = autorizarTitulo
                                        ? autorizarTitulo(usuarioBaixa_)
                                        : users::TfrmValidaUsuario::AutorizarTitulo(usuarioBaixa_);
            if (!autorizado)
                return;
        }
        C::Plano plano;
        plano.titulo = TituloRegistro;
        // The title's own company: a title of another company shown from the
        // portfolio is reopened as well.
        plano.empresa = empresaDoTitulo();
        plano.movimentoTitulo = movimento_;
        plano.contaRegistro = contaTitulo_;
        plano.cheque = ui_->MaCheque->text().trimmed();
        // Finds the titles paid with the same cheque on the account shown, whose key MaContaExit
        // resolved when the title was loaded.
        plano.titulosCheque = C::titulosDoCheque(plano.cheque, ContaRegistro);
        const int quantidade = int(plano.titulosCheque.size());
        // Answering No leaves the replica out of the plan and the cancellation goes on. Answering
        // Yes when the replica is itself settled stops everything, before anything has been
        // cancelled.
        if (const int replica = C::replica(TituloRegistro); replica > 0) {
            if (MessageService::question(modulo(),
                                         QString::fromUtf8("Este Título possui Título Replicado deseja "
                                                           "cancelá-lo também?")) == MessageButton::Yes) {
                if (const QString baixada = C::replicaBaixada(replica); !baixada.isEmpty()) {
                    MessageService::warning(modulo(), baixada);
                    return;
                }
                plano.replicaExcluir = replica;
            }
        }
        const int emissaoCheque = PayableSettlement::tipoEmissaoCheque(empresaDoTitulo());
        // Zero means that no cheque-issue type is set up. Without that test, a title with no type,
        // whose tipoTitulo_ is also 0, would count as paid by an issued cheque.
        const bool chequeEmitido = emissaoCheque != 0 && tipoTitulo_ == emissaoCheque;
        auto escolher = [this]() {
            TFRMCancelaBaixaMovimentacao dialogo(this);
            ModalRunner::exec(dialogo);
            return dialogo.Opcao;
        };
        // With no title or one title on the cheque there is nothing further to confirm. From two
        // on, say 3, the user is told the number and must agree that they are cancelled as well.
        if (quantidade < 2) {
            if (chequeEmitido && !plano.cheque.isEmpty())
                plano.opcao = escolher();
        } else {
            if (MessageService::question(modulo(),
                                         QStringLiteral("Este Titulo Possui %1 Titulos Pendentes Serão "
                                                        "Também Cancelados. Continuar ?")
                                             .arg(quantidade)) != MessageButton::Yes)
                return;
            if (chequeEmitido)
                plano.opcao = escolher();
        }
        // Catches the choice made in the dialog; when the dialog was not needed, the plan's
        // initial option applies.
        if (plano.opcao == C::CancelarOperacao)
            return;
        const auto tipoTela = ReceivableSettlement::tipo(empresaDoTitulo(), ui_->MaTipo->text());
        // Uses the type shown on screen, looked up again, whereas chequeEmitido above uses the
        // type stored on the title.
        plano.registrarCancelamento = tipoTela && emissaoCheque != 0 && tipoTela->registro == emissaoCheque;
        plano.contaTela = ContaRegistro;
        plano.tipoTela = tipoTela ? tipoTela->registro : 0;
        plano.dataTela = dataDe("MaBaixa");
        // Each question has been answered by now, so a No along the way leaves before the plan is
        // carried out.
        TitulosCancelados = C::executar(plano);
    } catch (const std::exception& e) {
        MessageService::error(modulo(),
                              QString::fromUtf8("Problemas na Exclusão da Baixa. \n") + textoDoErro(e));
        return;
    }
    // Filled in before accept closes the window, and only when the cancellation has gone through.
    resultado_.TitulosCancelados = TitulosCancelados;
    resultado_.Cancelado = true;
    accept();
}

void TfrmBaixaFornecedor::BtnCancelarClick()
{
    if (AbertoPorTitulo)
        reject();
}

void TfrmBaixaFornecedor::BtnSairClick()
{
    reject();
}

void TfrmBaixaFornecedor::done(int resultado)
{
    // Qt sends both accept and reject through done, so the caller gets the origin company
    // whichever way the window closes.
    resultado_.EmpresaOrigem = EmpresaOrigem;
    SettlementWindow::done(resultado);
}

void TfrmBaixaFornecedor::pesquisarTipo()
{
    // The search requested by the base window does the same as the button, including the lookup
    // that follows it.
    SpTipoClick();
}

void TfrmBaixaFornecedor::pesquisarConta()
{
    SpContaClick();
}

}  // namespace kv::finance::payables
