/*
 * Enters an initial stock balance for one product of one company at a given date. The entry panel
 * stays disabled until TBtnIncluirClick opens it, and BtnCancelarClick closes it again. The exit
 * handlers turn typed codes into a checked company and the key in produto_, and saving runs them
 * again before writing. The write goes through a unit of work that is committed only when
 * gravarSaldoInicial does not refuse; after that the form is emptied and reopened for the next
 * entry.
 */
#include "stock/forms/TFrmSaldoEstoque.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/BrazilianNumber.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "platform/MessageService.h"
#include "stock/CodigosEstoque.h"
#include "stock/ColunasProduto.h"
#include "stock/SaldoInicial.h"
#include "stock/SelecaoRecalculo.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

// Reads a number in Brazilian notation. Text that cannot be parsed gives a default Decimal and no
// message, so callers cannot tell it from an empty field.
Decimal numeroDigitado(const QLineEdit* edit)
{
    const auto texto = db::BrazilianNumber::parse(edit->text().trimmed());
    return texto ? Decimal::fromString(*texto) : Decimal();
}

QLineEdit* novoNumero(QWidget* pai, QGridLayout* g, int linha, const QString& rotulo, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setAlignment(Qt::AlignRight);
    g->addWidget(new QLabel(rotulo, pai), linha, 0);
    g->addWidget(e, linha, 1);
    return e;
}

}  // namespace

TFrmSaldoEstoque::TFrmSaldoEstoque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmSaldoEstoque"));
    setWindowTitle(QStringLiteral("Saldo Estoque"));
    coluna_ = ColunaCodigoProduto(configuracaoEmpresa().campoCodigoCompras);
    auto* raiz = new QVBoxLayout(this);
    TBtnIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    TBtnIncluir->setObjectName(QStringLiteral("TBtnIncluir"));
    TBtnIncluir->setToolTip(QStringLiteral("Inclui um Novo Registro"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(TBtnIncluir);
    barra->addStretch();
    raiz->addLayout(barra);

    Cadastro = new QWidget(this);
    Cadastro->setObjectName(QStringLiteral("Cadastro"));
    auto* g = new QGridLayout(Cadastro);
    // The callback calls the exit handler itself, since setText does not emit editingFinished and
    // the name would otherwise stay blank until the field was left.
    empresa_ = novoCampoCodigo(Cadastro, g, 0, QStringLiteral("Empresa"), QStringLiteral("Edt_Empresa"), 5, [this] {
        QString c, r;
        ui::PesquisaEmpresa(QString(), c, r);
        if (!c.trimmed().isEmpty()) {
            Edt_Empresa->setText(c.trimmed());
            Edt_EmpresaExit();
        }
    });
    Edt_Empresa = empresa_.edit;
    const QString tipo = configuracaoEmpresa().tipoCodigoCompras;
    // Code kinds "0" and "1" use a six-character field; the others get thirteen.
    const int tamanho = (tipo == QLatin1String("0") || tipo == QLatin1String("1")) ? 6 : 13;
    produtoCampo_ =
        novoCampoCodigo(Cadastro, g, 1, QStringLiteral("Produto"), QStringLiteral("MaPR_Registro"), tamanho, [this] {
            QString c, r;
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                configuracaoGlobal().codigo, QString(), r);
            if (!c.trimmed().isEmpty()) {
                MaPR_Registro->setText(c.trimmed());
                MaPR_RegistroExit();
            }
        });
    MaPR_Registro = produtoCampo_.edit;
    g->addWidget(new QLabel(QStringLiteral("Data"), Cadastro), 2, 0);
    MaskEdit_Data = novoCampoData(Cadastro, QStringLiteral("MaskEdit_Data"));
    g->addWidget(MaskEdit_Data, 2, 1);
    NuQtde = novoNumero(Cadastro, g, 3, QStringLiteral("Quantidade"), "NuQtde");
    NuValor = novoNumero(Cadastro, g, 4, QStringLiteral("Valor"), "NuValor");
    NuTotal = novoNumero(Cadastro, g, 5, QStringLiteral("Total"), "NuTotal");
    // Display only: NuQtdeExit computes it, and saving does not read it.
    NuTotal->setEnabled(false);
    edtCompraDolar = novoNumero(Cadastro, g, 6, QStringLiteral("Valor compra U$"), "edtCompraDolar");
    edtVendaDolar = novoNumero(Cadastro, g, 7, QStringLiteral("Valor venda U$"), "edtVendaDolar");
    raiz->addWidget(Cadastro);

    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {TBtnIncluir, BtnGravar, BtnCancelar, BtnSair})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);

    // Disabling the panel also disables the fields inside it, so nothing can be typed before
    // TBtnIncluirClick.
    Cadastro->setEnabled(false);
    BtnGravar->setEnabled(false);
    BtnCancelar->setEnabled(false);

    connect(TBtnIncluir, &QPushButton::clicked, this, &TFrmSaldoEstoque::TBtnIncluirClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmSaldoEstoque::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmSaldoEstoque::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(Edt_Empresa, &QLineEdit::editingFinished, this, &TFrmSaldoEstoque::Edt_EmpresaExit);
    connect(MaPR_Registro, &QLineEdit::editingFinished, this, &TFrmSaldoEstoque::MaPR_RegistroExit);
    for (QLineEdit* n : {NuQtde, NuValor, edtCompraDolar, edtVendaDolar})
        connect(n, &QLineEdit::editingFinished, this, &TFrmSaldoEstoque::NuQtdeExit);
    ui::enterAvancaCampo(this);
}

// Returns true only when the code passed ValidarEmpresa and a company name was found. A blank
// field first takes the configured company, so leaving it empty is a valid way to choose that one.
bool TFrmSaldoEstoque::Edt_EmpresaExit()
{
    if (Edt_Empresa->text().trimmed().isEmpty())
        Edt_Empresa->setText(configuracaoGlobal().codigo);
    const QString codigo = CodigoEmpresaDigitado(Edt_Empresa->text());
    // The empty test comes first, so ValidarEmpresa is not called without a code. On this failure
    // the typed text stays for correction, whereas a company with no name found has its code
    // cleared below.
    if (codigo.isEmpty() || !users::frmUsuFiles().ValidarEmpresa(codigo, Edt_Empresa, false)) {
        empresa_.nome->clear();
        return false;
    }
    Edt_Empresa->setText(codigo);
    const QString nome = NomeEmpresa(codigo);
    if (nome.isEmpty()) {
        MessageService::error(PegarNomeModulo(), QStringLiteral("Empresa não Encontrado."));
        Edt_Empresa->clear();
        empresa_.nome->clear();
        Edt_Empresa->setFocus();
        return false;
    }
    empresa_.nome->setText(nome);
    return true;
}

// The key and name are reset before anything else, so an empty or unknown code leaves produto_ at
// 0 instead of the previous product. No message is shown when the lookup finds nothing.
void TFrmSaldoEstoque::MaPR_RegistroExit()
{
    produto_ = 0;
    produtoCampo_.nome->clear();
    if (MaPR_Registro->text().trimmed().isEmpty())
        return;
    MaPR_Registro->setText(codigoParaRecalculo(coluna_, MaPR_Registro->text()));
    // A column name cannot be a bound parameter, so coluna_, resolved from the configuration, is
    // placed in the text while the typed code is bound as :C.
    db::DataSet q(QStringLiteral("select first 1 PR_REGISTRO, PR_DESCRICAO from PRODUTOS where %1 = :C").arg(coluna_));
    q.setParam(QStringLiteral("C"), MaPR_Registro->text());
    q.open();
    if (q.isEmpty())
        return;
    produto_ = int(q.field(QStringLiteral("PR_REGISTRO")).asInteger());
    produtoCampo_.nome->setText(q.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed());
}

void TFrmSaldoEstoque::NuQtdeExit()
{
    // Recomputed from both fields each time, so the order in which they are filled does not
    // matter. A quantity of 3 and a value of 2,50 multiply to 7.5 before formatting.
    NuTotal->setText(db::BrazilianNumber::format(
        QVariant::fromValue(numeroDigitado(NuValor) * numeroDigitado(NuQtde)), 2, 4));
}

// Opens the panel without clearing it. A valid date and a filled company are kept, so several
// balances can be entered in a row for the same day and company; only missing ones get today's
// date and the configured company.
void TFrmSaldoEstoque::TBtnIncluirClick()
{
    Cadastro->setEnabled(true);
    BtnGravar->setEnabled(true);
    BtnCancelar->setEnabled(true);
    if (!dataDigitada(MaskEdit_Data).isValid())
        mostrarData(MaskEdit_Data, QDate::currentDate());
    if (Edt_Empresa->text().trimmed().isEmpty())
        Edt_Empresa->setText(configuracaoGlobal().codigo);
    Edt_Empresa->setFocus();
}

// Leaves the company code, the date and both dollar fields filled. The company name is cleared,
// and comes back when Edt_EmpresaExit next runs.
void TFrmSaldoEstoque::BtnCancelarClick()
{
    Cadastro->setEnabled(false);
    BtnGravar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    for (QLineEdit* e : {MaPR_Registro, NuQtde, NuValor, NuTotal})
        e->clear();
    produtoCampo_.nome->clear();
    empresa_.nome->clear();
    produto_ = 0;
}

bool TFrmSaldoEstoque::BtnGravarClick()
{
    // The result of this check is not stored when the field is left, so it is run again here and
    // decides whether saving may go on.
    if (!Edt_EmpresaExit())
        return false;
    // Refreshes produto_ from the text now in the field. A product that is not found does not stop
    // the save at this point; 0 is passed on.
    MaPR_RegistroExit();
    const QDate dia = dataDigitada(MaskEdit_Data);
    if (!dia.isValid()) {
        MessageService::error(PegarNomeModulo(), QStringLiteral("Data informada inválida!!!"));
        MaskEdit_Data->setFocus();
        return false;
    }
    SaldoInicial s;
    s.CECODEMP = Edt_Empresa->text();
    s.PR_REGISTRO = produto_;
    // Joins the typed day with the current clock time, so a balance for the 10th saved at 14:30 is
    // stamped 14:30 on the 10th.
    s.momento = QDateTime(dia, QTime::currentTime());
    s.quantidade = numeroDigitado(NuQtde);
    s.valor = numeroDigitado(NuValor);
    s.compraDolar = numeroDigitado(edtCompraDolar);
    s.vendaDolar = numeroDigitado(edtVendaDolar);
    try {
        db::UnitOfWork work;
        const RecusaSaldoInicial recusa = gravarSaldoInicial(work, s);
        // A refusal returns before the commit and leaves the typed values in place. A closed month
        // is shown as a warning, other reasons as errors.
        if (recusa) {
            if (recusa.tipo == RecusaSaldoInicial::Tipo::MesFechado)
                MessageService::warning(QStringLiteral("KvMarlo"), recusa.texto);
            else
                MessageService::error(PegarNomeModulo(), recusa.texto);
            return false;
        }
        work.commit();
    } catch (const db::DatabaseError&) {
        // After a database error the panel stays open with its values, and the focus returns to
        // the company so the user can try again.
        MessageService::error(PegarNomeModulo(), QStringLiteral("Não foi possível Gravar este registro no momento."));
        TBtnIncluirClick();
        return false;
    }
    // Reset here because BtnCancelarClick does not touch the dollar fields, and the next product
    // would otherwise inherit these prices.
    edtCompraDolar->setText(QStringLiteral("0"));
    edtVendaDolar->setText(QStringLiteral("0"));
    // The order matters: the first call empties and disables the panel, the second enables it
    // again. Reversed, the form would end up closed after each save.
    BtnCancelarClick();
    TBtnIncluirClick();
    return true;
}

}  // namespace kv::stock
