/*
 * Lists the payable titles that match a filter and starts the work done on them: settlement,
 * cheques, receipts, tax forms, bank files and export. filtro() turns the input fields into a
 * PortfolioFilter; BtnLocalizarClick opens QuVw_Titulos with it, and CalcularTotais fetches the
 * totals through a second statement. The grid's current row drives the dataset's record, and
 * linhaAtualMudou then refreshes what depends on it, down to the items and their cost-centre
 * split. The selected rows are separate from the current row and feed the batch actions. The
 * filter comes back from the INI file on the first show and is written on close, under keys that
 * end in the company code.
 */
#include "finance/payables/forms/TfrmConsultaForTitulos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "common/MonthClosingChecks.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "finance/payables/PayablesFormCalls.h"
#include "finance/payables/PayablesGrids.h"
#include "finance/payables/PaymentAuthorisation.h"
#include "finance/payables/PortfolioBatchSettlement.h"
#include "finance/payables/PortfolioDetails.h"
#include "finance/payables/PortfolioRemittance.h"
#include "finance/payables/PortfolioTaxGuides.h"
#include "finance/payables/forms/TFrmRecibosCPagar.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/NumberMask.h"
#include "ui/forms/GridExport.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfgaCalcu.h"
#include "users/TConfigModulos.h"
#include "users/forms/TFrmUsuFiles.h"
#include <QFileDialog>
#include <QShortcut>
#include <QToolButton>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kv::finance::payables {

namespace {

// INI section shared by the two document settings below and by the filter that gravarFiltro writes
// and restaurarFiltro reads.
const char* const kSecao = "TfrmConsultaForTitulos";

// The document separator and whether documents are zero-padded: settings of
// the portfolio's section ("/" and no padding by default).
QString separadorDocumento()
{
    return LerIni(QString::fromLatin1(kSecao), QStringLiteral("SeparadorDocumento"), QStringLiteral("/"),
                  QStringLiteral("KVMARLO.INI"));
}

bool preencherDocumento()
{
    // Exactly "S" means yes; a missing key reads as "N", so padding is off unless it is
    // configured.
    return LerIni(QString::fromLatin1(kSecao), QStringLiteral("PreencherDocumento"), QStringLiteral("N"),
                  QStringLiteral("KVMARLO.INI")) == QLatin1String("S");
}

// Digits-only field with a length limit. The pattern also accepts an empty text, so a blank field
// still emits editingFinished and the exit handlers have to test for blank before they pad.
QLineEdit* digitos(QWidget* pai, const char* nome, int maximo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(maximo);
    // The validator is a child of the field it checks and is deleted with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    return e;
}

QLabel* total(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

// An empty, half-typed or impossible date (31/02/2024) gives an invalid QDate rather than an
// error, so the result has to be tested with isValid().
QDate dataDigitada(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// An amount that TextoParaValor refuses by throwing becomes a default Decimal, so filtro() can be
// called while a field holds unfinished text.
Decimal valor(const QLineEdit* e)
{
    try {
        return TextoParaValor(e->text().trimmed());
    } catch (const std::exception&) {
        return Decimal();
    }
}

// Settled titles (and those without the flag) on light blue, open ones on
// white; selected rows keep the highlight.
class CorDoTitulo : public QStyledItemDelegate {
public:
    // The list is not owned here: it has to outlive the delegate. In this window the dataset
    // belongs to the dialog and the delegate to the grid.
    CorDoTitulo(const db::DataSet* lista, QObject* pai) : QStyledItemDelegate(pai), lista_(lista) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        if (!(opcao.state & QStyle::State_Selected)) {
            // The field is looked up at each paint because the list can be closed or reopened
            // between paints. A negative index counts as "not open" and gives the light blue.
            const int campo = lista_->fieldIndex(QStringLiteral("TI_BAIXADO"));
            // Reads the painted row by its number instead of moving the current record, which
            // would disturb the handlers that work on that record.
            const bool aberto =
                campo >= 0 && lista_->value(indice.row(), campo).toString() == QLatin1String("N");
            p->fillRect(opcao.rect, aberto ? QColor(Qt::white) : QColor(194, 243, 254));
        }
        // The text is drawn after the fill; the other way round the fill would cover it.
        QStyledItemDelegate::paint(p, opcao, indice);
    }

private:
    const db::DataSet* lista_;
};

}  // namespace

// The calculated field is registered before montarTela() because the grid built there has a
// VALORFINAL column bound to this dataset.
TfrmConsultaForTitulos::TfrmConsultaForTitulos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConsultaForTitulos"));
    setWindowTitle(QString::fromUtf8("Carteira de Títulos a Pagar"));
    QuVw_Titulos = new db::DataSet(this);
    QuVw_Titulos->setObjectName(QStringLiteral("QuVw_Titulos"));
    // The grid's "Valor Final": the value right-aligned in 12 characters.
    QuVw_Titulos->addCalculatedField(QStringLiteral("VALORFINAL"), [](const db::DataSet& d) -> QVariant {
        // A null amount stays null and shows as an empty cell, not as zero. An amount of 1234.5
        // formats to 8 characters and gets 4 more on the left.
        const QVariant v = d.value(QStringLiteral("TI_VLRTITULO"));
        if (v.isNull())
            return QVariant();
        return PadL(ui::formatNumber(Decimal::fromString(v.toString()), QStringLiteral("#,###,##0.00")), 12);
    });
    montarTela();
}

TfrmConsultaForTitulos::~TfrmConsultaForTitulos() = default;

QString TfrmConsultaForTitulos::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

// Runs once, from the constructor. Initial values are set first and the signals connected at the
// end, so that building the window triggers none of the handlers. Several object names matter
// beyond styling: "GrDatas" and "PnBaixa" are looked up with findChild, and four check boxes use
// theirs as INI keys.
void TfrmConsultaForTitulos::montarTela()
{
    auto* raiz = new QVBoxLayout(this);

    auto* filtros = new QHBoxLayout;
    auto* geral = new QFormLayout;
    MaEmpresa = digitos(this, "MaEmpresa", 4);
    MaCCusto = digitos(this, "MaCCusto", 4);
    MaEmpresa->setMinimumWidth(60);
    MaCCusto->setMinimumWidth(60);
    geral->addRow(QStringLiteral("Empresa"), MaEmpresa);
    geral->addRow(QStringLiteral("C.Custo"), MaCCusto);
    filtros->addLayout(geral);

    auto* selecao = new QGroupBox(QString::fromUtf8(" Seleção "), this);
    auto* ls = new QGridLayout(selecao);
    CoOrdem = new QComboBox(selecao);
    CoOrdem->setObjectName(QStringLiteral("CoOrdem"));
    // The position in this list is cast to PortfolioSelection by filtro() and saved as a number by
    // gravarFiltro. Reordering or inserting entries therefore means changing the enum too, and it
    // changes what an already saved filter selects.
    CoOrdem->addItems({QStringLiteral("Data"), QStringLiteral("Documento"), QStringLiteral("Cheque"),
                       QStringLiteral("Valor"), QStringLiteral("Fornecedor"), QStringLiteral("Despesas"),
                       QString::fromUtf8("Lançamento"), QStringLiteral("Tipo"),
                       QStringLiteral("Conta Corrente"), QStringLiteral("Bordero")});
    LbInicial = new QLabel(QStringLiteral("Inicial"), selecao);
    LbFinal = new QLabel(QStringLiteral("Final"), selecao);
    MaInicial = new QLineEdit(selecao);
    MaInicial->setObjectName(QStringLiteral("MaInicial"));
    MaFinal = new QLineEdit(selecao);
    MaFinal->setObjectName(QStringLiteral("MaFinal"));
    EdValorInicial = new QLineEdit(selecao);
    EdValorInicial->setObjectName(QStringLiteral("EdValorInicial"));
    EdValorFinal = new QLineEdit(selecao);
    EdValorFinal->setObjectName(QStringLiteral("EdValorFinal"));
    chkContendo = new QCheckBox(QStringLiteral("Contendo"), selecao);
    chkContendo->setObjectName(QStringLiteral("chkContendo"));
    chkZerar = new QCheckBox(QStringLiteral("Zerar"), selecao);
    chkZerar->setObjectName(QStringLiteral("chkZerar"));
    ls->addWidget(CoOrdem, 0, 0, 1, 2);
    ls->addWidget(chkContendo, 0, 2);
    ls->addWidget(chkZerar, 0, 3);
    ls->addWidget(LbInicial, 1, 0);
    ls->addWidget(MaInicial, 1, 1);
    // The amount field shares the grid cell of the text field, here and for the upper bound.
    // CoOrdemChange makes sure that one of the two is hidden.
    ls->addWidget(EdValorInicial, 1, 1);
    ls->addWidget(LbFinal, 1, 2);
    ls->addWidget(MaFinal, 1, 3);
    ls->addWidget(EdValorFinal, 1, 3);
    filtros->addWidget(selecao);

    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    // CoOrdemChange finds the group by this name to enable or disable the date interval.
    datas->setObjectName(QStringLiteral("GrDatas"));
    auto* ld = new QFormLayout(datas);
    CoData = new QComboBox(datas);
    CoData->setObjectName(QStringLiteral("CoData"));
    // As with CoOrdem, the position is cast to an enum (PortfolioDate) and saved as a number, so
    // the order must stay in step with it.
    CoData->addItems(
        {QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Pagamento")});
    // Starts on the due date; restaurarFiltro replaces this when a choice was saved for the
    // company.
    CoData->setCurrentIndex(1);
    MaDataI = new QLineEdit(datas);
    MaDataI->setObjectName(QStringLiteral("MaDataI"));
    // With this mask the slashes remain part of text(): an untouched date reads "//", not an empty
    // string. Testing isEmpty() on it would not detect a blank date.
    MaDataI->setInputMask(QStringLiteral("99/99/9999;_"));
    MaDataF = new QLineEdit(datas);
    MaDataF->setObjectName(QStringLiteral("MaDataF"));
    MaDataF->setInputMask(QStringLiteral("99/99/9999;_"));
    ld->addRow(QStringLiteral("Ordem"), CoData);
    ld->addRow(QStringLiteral("Inicial"), MaDataI);
    ld->addRow(QStringLiteral("Final"), MaDataF);
    filtros->addWidget(datas);

    auto* opcoes = new QVBoxLayout;
    CK_UtilizacaoSaldo = new QCheckBox(QString::fromUtf8("Baixa de Antecipação a Fornecedor"), this);
    CK_UtilizacaoSaldo->setObjectName(QStringLiteral("CK_UtilizacaoSaldo"));
    CheckBoxAberto = new QCheckBox(QStringLiteral("Somente em aberto"), this);
    CheckBoxAberto->setObjectName(QStringLiteral("CheckBoxAberto"));
    ChBoDetalhes = new QCheckBox(QStringLiteral("Detalhes"), this);
    ChBoDetalhes->setObjectName(QStringLiteral("ChBoDetalhes"));
    cbCalculadora = new QCheckBox(QStringLiteral("Calculadora"), this);
    cbCalculadora->setObjectName(QStringLiteral("cbCalculadora"));
    for (QCheckBox* c : {CK_UtilizacaoSaldo, CheckBoxAberto, ChBoDetalhes, cbCalculadora})
        opcoes->addWidget(c);
    filtros->addLayout(opcoes);

    auto* telas = new QGroupBox(QStringLiteral(" Telas "), this);
    auto* lt = new QVBoxLayout(telas);
    RaTitulos = new QRadioButton(QString::fromUtf8("Títulos"), telas);
    RaTitulos->setObjectName(QStringLiteral("RaTitulos"));
    // Checked before RaBaixa's signal is connected, so the window starts on the titles view
    // without running RaTelasClick.
    RaTitulos->setChecked(true);
    RaBaixa = new QRadioButton(QStringLiteral("Baixa"), telas);
    RaBaixa->setObjectName(QStringLiteral("RaBaixa"));
    lt->addWidget(RaTitulos);
    lt->addWidget(RaBaixa);
    filtros->addWidget(telas);

    auto* painel = new QGroupBox(QStringLiteral(" Baixa "), this);
    painel->setObjectName(QStringLiteral("PnBaixa"));
    auto* lb = new QFormLayout(painel);
    MaDtaBaixa = new QLineEdit(painel);
    MaDtaBaixa->setObjectName(QStringLiteral("MaDtaBaixa"));
    MaDtaBaixa->setInputMask(QStringLiteral("99/99/9999;_"));
    MaTipo = digitos(painel, "MaTipo", 4);
    MaConta = digitos(painel, "MaConta", 12);
    MaNCheque = new QLineEdit(painel);
    MaNCheque->setObjectName(QStringLiteral("MaNCheque"));
    MaNCheque->setMaxLength(12);
    edtReferencia = new QLineEdit(painel);
    edtReferencia->setObjectName(QStringLiteral("edtReferencia"));
    SpeedButton2 = new QPushButton(QStringLiteral("&Baixa"), painel);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QString::fromUtf8("Baixar títulos selecionados"));
    // Push buttons in a QDialog are auto-default, so Enter in an input field could press one. It
    // is switched off here and on the other push buttons of this window.
    SpeedButton2->setAutoDefault(false);
    for (QLineEdit* e : {MaDtaBaixa, MaConta, MaNCheque, edtReferencia})
        e->setMinimumWidth(110);
    MaTipo->setMinimumWidth(60);
    lb->addRow(QStringLiteral("Data Baixa"), MaDtaBaixa);
    SpTipo = new QToolButton(painel);
    SpTipo->setObjectName(QStringLiteral("SpTipo"));
    SpConta = new QToolButton(painel);
    SpConta->setObjectName(QStringLiteral("SpConta"));
    // The two search buttons do the same as F2 in the field beside them; the shortcuts are set up
    // near the end of this method.
    for (QToolButton* b : {SpTipo, SpConta}) {
        b->setText(QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Pesquisar (F2)"));
    }
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(MaTipo);
    linhaTipo->addWidget(SpTipo);
    auto* linhaConta = new QHBoxLayout;
    linhaConta->addWidget(MaConta);
    linhaConta->addWidget(SpConta);
    lb->addRow(QStringLiteral("Tipo"), linhaTipo);
    lb->addRow(QString::fromUtf8("Nº Conta"), linhaConta);
    lb->addRow(QString::fromUtf8("Nº Cheque"), MaNCheque);
    edtReferencia->setMaxLength(10);
    lblReferencia = new QLabel(QString::fromUtf8("Nº Referência (DARF)"), painel);
    lblReferencia->setObjectName(QStringLiteral("lblReferencia"));
    lblReferencia->setStyleSheet(QStringLiteral("color: maroon;"));
    edtReferencia->setStyleSheet(QStringLiteral("color: maroon;"));
    lb->addRow(lblReferencia, edtReferencia);
    lb->addRow(SpeedButton2);
    // The settlement fields stay disabled until "Baixa" is chosen; RaTelasClick toggles the whole
    // group.
    painel->setEnabled(false);
    filtros->addWidget(painel);

    auto* botoes = new QVBoxLayout;
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    BtnLocalizar->setObjectName(QStringLiteral("BtnLocalizar"));
    BtnLocalizar->setAutoDefault(false);
    Office97Button2 = new QPushButton(QString::fromUtf8("&Emissão Cheques"), this);
    Office97Button2->setObjectName(QStringLiteral("Office97Button2"));
    Office97Button2->setAutoDefault(false);
    Office97Button3 = new QPushButton(QString::fromUtf8("&Cópia de Cheque"), this);
    Office97Button3->setObjectName(QStringLiteral("Office97Button3"));
    Office97Button3->setAutoDefault(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    Office97Button4 = new QPushButton(QStringLiteral("&Recibo"), this);
    Office97Button4->setObjectName(QStringLiteral("Office97Button4"));
    Office97Button4->setAutoDefault(false);
    sb_EmiteDarf = new QPushButton(QStringLiteral("DARF"), this);
    sb_EmiteDarf->setObjectName(QStringLiteral("sb_EmiteDarf"));
    sb_EmiteDarf->setAutoDefault(false);
    sb_EmiteDarf->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    // Disabled until linhaAtualMudou finds a current title for which a tax form applies. The
    // caption is set there as well.
    sb_EmiteDarf->setEnabled(false);
    for (QPushButton* b :
         {BtnLocalizar, Office97Button2, Office97Button3, Office97Button4, sb_EmiteDarf, BtnSair})
        botoes->addWidget(b);
    filtros->addLayout(botoes);
    raiz->addLayout(filtros);

    auto* faixa = new QHBoxLayout;
    LbEmpresaAtual = new QLabel(this);
    LbEmpresaAtual->setObjectName(QStringLiteral("LbEmpresaAtual"));
    LbEmpresaAtual->setMinimumWidth(320);
    LbCentroAtual = new QLabel(this);
    LbCentroAtual->setObjectName(QStringLiteral("LbCentroAtual"));
    faixa->addWidget(LbEmpresaAtual);
    faixa->addStretch();
    faixa->addWidget(LbCentroAtual);
    raiz->addLayout(faixa);

    DBGrid1 = new ui::TKvDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    // The wait panel over the grid, hidden until the payment file is prepared.
    pnlStatus = new QFrame(DBGrid1);
    // A child of the grid and in no layout, so its position is given in the grid's own
    // coordinates; Remessa1Click centres it when the work starts.
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameShape(QFrame::Panel);
    pnlStatus->setFrameShadow(QFrame::Raised);
    pnlStatus->setLineWidth(2);
    // Without a filled background the rows of the grid would show through the panel.
    pnlStatus->setAutoFillBackground(true);
    auto* painelStatus = new QVBoxLayout(pnlStatus);
    auto* aguarde = new QLabel(QStringLiteral("AGUARDE PROCESSANDO OS DADOS"), pnlStatus);
    aguarde->setObjectName(QStringLiteral("lblAguarde"));
    aguarde->setAlignment(Qt::AlignCenter);
    QFont negrito = aguarde->font();
    negrito.setBold(true);
    aguarde->setFont(negrito);
    painelStatus->addWidget(aguarde);
    Gauge = new QProgressBar(pnlStatus);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    painelStatus->addWidget(Gauge);
    // No layout sizes the panel, so it needs a fixed size. Remessa1Click computes the centred
    // position from it.
    pnlStatus->resize(340, 80);
    pnlStatus->hide();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each click adds or removes a row without Ctrl. The selected rows are the titles of the batch
    // settlement, the cheques, the receipt and the remittance.
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Field and caption of each column, in the grid's order.
    const QList<std::pair<const char*, const char*>> colunas = {
        {"FO_FANTASIA", "Fantasia"},
        {"TI_DUPLICATA", "Documento"},
        {"TI_DTAEMISSAO", "Emissão"},
        {"TI_DTAVENCIMENTO", "Vencimento"},
        {"TI_DTABAIXA", "Pagamento"},
        {"VALORFINAL", "Valor Final"},
        {"TP_CODIGO", "Tipo"},
        {"FO_CNPJ", "C.N.P.J."},
        {"FO_CPF", "CPF"},
        {"CECODEMP", "Cód.Empresa"},
        {"DE_DESCRICAO", "Descrição do Centro de Custos"},
        {"EM_RAZAO", "Empresa"},
        {"TI_VLRJUROS", "Juros"},
        {"TI_VLRMULTA", "Multa"},
        {"TI_VLRDESCONTO", "Desconto"},
        {"TI_PORTADOR", "Portador"},
        {"TI_BAIXADO", "Baixado"},
        {"TI_CHEQUE", "Cheque"},
        {"FO_RAZAO", "Razão Social"},
        {"CONTA", "Conta"},
        {"OBSERVACAO", "Observacao"},
        {"TI_REGISTRO", "Lançamento"},
        {"USU_LCTO", "Usuário Lançamento"},
        {"USU_BAIXA", "Usuário Baixa"},
        {"USU_ALTEROU", "Quem Alterou"},
        {"TI_CODBARRA", "Cód. Barra"},
        {"FB_REGISTRO", "Ct Cedente"},
        {"TI_OBSERVACAO1", "Observação"},
        {"TP_DESCRICAO", "Descrição Tipo"},
        {"CODBORDERO", "Bordero"}};
    QStringList campos;
    for (const auto& c : colunas)
        campos << QString::fromLatin1(c.first);
    // The model takes the fields by name and in this order; the captions are then set by field
    // name, so captions cannot slip to another column when the list is changed.
    db::DataSetModel* modelo = DBGrid1->setDataSet(QuVw_Titulos, campos);
    for (const auto& c : colunas)
        modelo->setTitle(QString::fromLatin1(c.first), QString::fromUtf8(c.second));
    // The delegate reads TI_BAIXADO from the dataset itself, so the row colour does not depend on
    // which columns the grid shows.
    DBGrid1->setItemDelegate(new CorDoTitulo(QuVw_Titulos, DBGrid1));
    DBGrid1->setCodGrid(grids::kCarteira.number);
    PopupTitulos = new QMenu(DBGrid1);
    Remessa1 = PopupTitulos->addAction(QStringLiteral("Remessa de Pagamentos"));
    Remessa1->setObjectName(QStringLiteral("Remessa1"));
    LeituradeArquivoRetorno1 = PopupTitulos->addAction(QStringLiteral("Leitura de Arquivo Retorno"));
    LeituradeArquivoRetorno1->setObjectName(QStringLiteral("LeituradeArquivoRetorno1"));
    DBGrid1->setPopupMenu(PopupTitulos);
    DBGrid1->setAddMenu(true);
    ExportarTitulos1 = PopupTitulos->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    ExportarTitulos1->setObjectName(QStringLiteral("ExportarTitulos1"));
    raiz->addWidget(DBGrid1, 1);

    // The details under the list, shown with "Detalhes".
    PnlDetalhes = new QWidget(this);
    PnlDetalhes->setObjectName(QStringLiteral("PnlDetalhes"));
    auto* detalhes = new QHBoxLayout(PnlDetalhes);
    detalhes->setContentsMargins(0, 0, 0, 0);
    QuDetalhes = new db::DataSet(this);
    QuDetalhes->setObjectName(QStringLiteral("QuDetalhes"));
    qryRateio = new db::DataSet(this);
    qryRateio->setObjectName(QStringLiteral("qryRateio"));
    DBGrDetalhes = new ui::TKvDBGrid(PnlDetalhes);
    DBGrDetalhes->setObjectName(QStringLiteral("DBGrDetalhes"));
    grdCentroCusto = new ui::TKvDBGrid(PnlDetalhes);
    grdCentroCusto->setObjectName(QStringLiteral("grdCentroCusto"));
    const QList<std::pair<ui::TKvDBGrid*, QList<std::pair<const char*, const char*>>>> grades = {
        {DBGrDetalhes,
         {{"IT_RECEITA", "Despesa"},
          {"IT_DESCRICAO", "Descrição"},
          {"DS_LIBERACONTABILIDADE", "Libera Cont."},
          {"IT_VLRTOTAL", "Valor Total"}}},
        {grdCentroCusto,
         {{"DE_CODIGO", "Código"},
          {"DE_DESCRICAO", "Centro de Custo"},
          {"RCC_PERCRAT", "Percentual"},
          {"RCC_VALOR", "Valor em R$"}}}};
    for (const auto& [grade, cols] : grades) {
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QStringList nomes;
        for (const auto& c : cols)
            nomes << QString::fromLatin1(c.first);
        // Each grid has its own dataset: the items of the title in QuDetalhes and the cost-centre
        // split of the current item in qryRateio. Both are opened later, by ChBoDetalhesClick and
        // abrirRateio.
        db::DataSetModel* m = grade->setDataSet(grade == DBGrDetalhes ? QuDetalhes : qryRateio, nomes);
        for (const auto& c : cols)
            m->setTitle(QString::fromLatin1(c.first), QString::fromUtf8(c.second));
        // The expense code as 999.999; amounts and shares in their masks.
        m->setFormatter([](const QString& campo, const QVariant& v) -> QString {
            const QString nome = campo.toUpper();
            if (v.isNull())
                return {};
            if (nome == QLatin1String("IT_RECEITA")) {
                // Just a code of exactly six characters gets the dot: "101005" shows as "101.005",
                // while "1010" stays as it is.
                const QString t = v.toString().trimmed();
                return t.size() == 6 ? t.left(3) + QLatin1Char('.') + t.mid(3) : t;
            }
            // Fields without a mask here, such as codes and descriptions, are shown as plain text.
            const char* mascara = nome == QLatin1String("IT_VLRTOTAL")   ? "###,###,###,##0.00"
                                  : nome == QLatin1String("RCC_VALOR")   ? "#,##0.00"
                                  : nome == QLatin1String("RCC_PERCRAT") ? "##0.00%"
                                                                         : nullptr;
            if (!mascara)
                return v.toString();
            try {
                // The amount is rounded to four decimals before the mask cuts it to two for
                // display. The stored value is not touched.
                return ui::formatNumber(Decimal::fromString(v.toString()).rounded(4),
                                        QString::fromLatin1(mascara));
            } catch (const std::exception&) {
                // A value that is not a number is shown as it came, so a bad field does not break
                // the painting of the grid.
                return v.toString();
            }
        });
        grade->setCodGrid(grids::kDetalhes.number);
        detalhes->addWidget(grade, grade == DBGrDetalhes ? 3 : 2);
    }
    auto* popupDetalhes = new QMenu(DBGrDetalhes);
    DBGrDetalhes->setPopupMenu(popupDetalhes);
    DBGrDetalhes->setAddMenu(true);
    ExportarDetalhes1 = popupDetalhes->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    ExportarDetalhes1->setObjectName(QStringLiteral("ExportarDetalhes1"));
    PnlDetalhes->setMaximumHeight(170);
    // Starts hidden like the unticked check box; ChBoDetalhesClick shows it and loads the data.
    PnlDetalhes->setVisible(false);
    raiz->addWidget(PnlDetalhes);

    auto* cheque = new QHBoxLayout;
    CheckBox_Ativado = new QCheckBox(QStringLiteral("Totalizar Cheque"), this);
    CheckBox_Ativado->setObjectName(QStringLiteral("CheckBox_Ativado"));
    EdChequeTotal = new QLineEdit(this);
    EdChequeTotal->setObjectName(QStringLiteral("EdChequeTotal"));
    EdValorCheque = new QLineEdit(this);
    EdValorCheque->setObjectName(QStringLiteral("EdValorCheque"));
    for (QLineEdit* e : {EdChequeTotal, EdValorCheque}) {
        // The two fields are output: linhaAtualMudou fills them for the current row when
        // "Totalizar Cheque" is ticked.
        e->setReadOnly(true);
        e->setMaximumWidth(130);
    }
    cheque->addWidget(CheckBox_Ativado);
    cheque->addWidget(new QLabel(QStringLiteral("Cheque"), this));
    cheque->addWidget(EdChequeTotal);
    cheque->addWidget(new QLabel(QStringLiteral("Valor"), this));
    cheque->addWidget(EdValorCheque);
    cheque->addStretch();
    raiz->addLayout(cheque);

    auto* totais = new QGridLayout;
    totais->addWidget(new QLabel(QStringLiteral("Titulos em Abertos"), this), 0, 0);
    totais->addWidget(new QLabel(QStringLiteral("Titulos Baixados"), this), 1, 0);
    totais->addWidget(new QLabel(QStringLiteral("Total de Titulos"), this), 2, 0);
    LbQtdAberto = total(this, "LbQtdAberto");
    LbVlrAberto = total(this, "LbVlrAberto");
    LbPercAberto = total(this, "LbPercAberto");
    LbQtdBaixado = total(this, "LbQtdBaixado");
    LbVlrBaixado = total(this, "LbVlrBaixado");
    LbPercBaixado = total(this, "LbPercBaixado");
    LbQtdTotal = total(this, "LbQtdTotal");
    LbVlrTotal = total(this, "LbVlrTotal");
    LbPercTotal = total(this, "LbPercTotal");
    // Constant by definition, so CalcularTotais sets the other eight labels and leaves this one
    // alone.
    LbPercTotal->setText(QStringLiteral("100,00%"));
    const QList<QList<QLabel*>> linhas = {{LbQtdAberto, LbVlrAberto, LbPercAberto},
                                          {LbQtdBaixado, LbVlrBaixado, LbPercBaixado},
                                          {LbQtdTotal, LbVlrTotal, LbPercTotal}};
    // White and light blue are the colours CorDoTitulo gives to open and settled rows, so the
    // totals double as a key to the list. A change of colour has to be made in both places.
    const QStringList cores = {QStringLiteral("white"), QStringLiteral("rgb(194,243,254)"),
                               QStringLiteral("rgb(230,230,230)")};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            linhas[r][c]->setAutoFillBackground(true);
            linhas[r][c]->setStyleSheet(QStringLiteral("background: %1").arg(cores[r]));
            // Column 0 holds the captions, hence the shift by one.
            totais->addWidget(linhas[r][c], r, c + 1);
        }
    auto* rodape = new QHBoxLayout;
    rodape->addLayout(totais);
    rodape->addStretch();
    raiz->addLayout(rodape);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmConsultaForTitulos::BtnLocalizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(Office97Button2, &QPushButton::clicked, this, &TfrmConsultaForTitulos::Office97Button2Click);
    connect(Office97Button3, &QPushButton::clicked, this, &TfrmConsultaForTitulos::Office97Button3Click);
    // The program's own calculator, not modal, beside the list.
    connect(cbCalculadora, &QCheckBox::toggled, this, [this](bool on) {
        // A tick set while the window is hidden opens nothing, because the calculator is placed by
        // a field that has to be on the screen.
        if (on && isVisible())
            ui::TfgaCalcu::Mostrar(EdValorInicial);
    });
    // The two radio buttons exclude each other, so listening to RaBaixa alone covers the change in
    // both directions.
    connect(RaBaixa, &QRadioButton::toggled, this, &TfrmConsultaForTitulos::RaTelasClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfrmConsultaForTitulos::SpeedButton2Click);
    connect(Remessa1, &QAction::triggered, this, &TfrmConsultaForTitulos::Remessa1Click);
    connect(LeituradeArquivoRetorno1, &QAction::triggered, this,
            &TfrmConsultaForTitulos::LeituradeArquivoRetorno1Click);
    connect(CoOrdem, &QComboBox::currentIndexChanged, this, &TfrmConsultaForTitulos::CoOrdemChange);
    // A "contains" search takes a single text, so the upper bound disappears. CoOrdemChange
    // applies the same rule when it lays out the fields again.
    connect(chkContendo, &QCheckBox::toggled, this, [this](bool on) {
        MaFinal->setVisible(!on);
        LbFinal->setVisible(!on);
    });
    connect(MaInicial, &QLineEdit::editingFinished, this, &TfrmConsultaForTitulos::MaInicialExit);
    connect(MaFinal, &QLineEdit::editingFinished, this, [this] {
        // The upper document bound is padded by the same rule as the lower one in MaInicialExit.
        // If one of them were left unpadded, the two ends of the range would be written
        // differently.
        if (CoOrdem->currentIndex() == int(PortfolioSelection::Documento) && chkZerar->isChecked() &&
            !MaFinal->text().trimmed().isEmpty())
            MaFinal->setText(PayablesPortfolio::zerarDocumento(MaFinal->text(), separadorDocumento()));
    });
    // Leaving the lower amount overwrites the upper one, so a single amount is searched by typing
    // it once. For a range, the upper bound is typed after the lower one.
    connect(EdValorInicial, &QLineEdit::editingFinished, this,
            [this] { EdValorFinal->setText(EdValorInicial->text()); });
    connect(MaEmpresa, &QLineEdit::editingFinished, this, &TfrmConsultaForTitulos::MaEmpresaExit);
    connect(MaCCusto, &QLineEdit::editingFinished, this, [this] {
        // Pads to four digits, "7" to "0007". A blank field is left blank, since padding it would
        // turn "no cost centre" into "0000".
        if (!MaCCusto->text().trimmed().isEmpty())
            MaCCusto->setText(StrZero(MaCCusto->text().trimmed().toLongLong(), 4));
    });
    connect(Office97Button4, &QPushButton::clicked, this, &TfrmConsultaForTitulos::Office97Button4Click);
    connect(ChBoDetalhes, &QCheckBox::toggled, this, &TfrmConsultaForTitulos::ChBoDetalhesClick);
    for (QAction* exportar : {ExportarTitulos1, ExportarDetalhes1})
        connect(exportar, &QAction::triggered, this, [this, exportar] {
            // A cancelled dialog returns an empty name and nothing is written.
            const QString arquivo = QFileDialog::getSaveFileName(
                this, QString(), QString(), QStringLiteral("Planilha do Microsoft Excel|*.xls"));
            if (!arquivo.isEmpty())
                Exportar(exportar == ExportarTitulos1 ? DBGrid1 : DBGrDetalhes, arquivo);
        });
    connect(SpTipo, &QToolButton::clicked, this, &TfrmConsultaForTitulos::SpTipoClick);
    connect(SpConta, &QToolButton::clicked, this, &TfrmConsultaForTitulos::SpContaClick);
    connect(MaTipo, &QLineEdit::editingFinished, this, &TfrmConsultaForTitulos::MaTipoExit);
    for (const auto& [campo, pesquisa] : {std::pair{MaTipo, &TfrmConsultaForTitulos::SpTipoClick},
                                          std::pair{MaConta, &TfrmConsultaForTitulos::SpContaClick}}) {
        auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), campo);
        // The shortcut answers only while its own field has the focus. With a wider context the
        // two F2 shortcuts in this window would be ambiguous and neither would run.
        f2->setContext(Qt::WidgetShortcut);
        connect(f2, &QShortcut::activated, this, pesquisa);
    }
    // Ticking or clearing the box goes through the full refresh of the current row, which empties
    // the cheque fields and fills them again when the box is on.
    connect(CheckBox_Ativado, &QCheckBox::toggled, this, &TfrmConsultaForTitulos::linhaAtualMudou);
    // Has to come after setDataSet: a view gets a new selection model along with its model, and a
    // connection made earlier would stay on the old one.
    connect(DBGrDetalhes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Grid rows count from 0 and dataset records from 1. The record is moved before
                // abrirRateio, which reads the item's key from it.
                if (atual.isValid())
                    QuDetalhes->setRecNo(atual.row() + 1);
                abrirRateio();
            });
    connect(sb_EmiteDarf, &QPushButton::clicked, this, &TfrmConsultaForTitulos::sb_EmiteDarfClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmConsultaForTitulos::DBGrid1DblClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Puts the dataset on the clicked row before linhaAtualMudou, which reads the
                // fields of the current record.
                if (atual.isValid())
                    QuVw_Titulos->setRecNo(atual.row() + 1);
                linhaAtualMudou();
            });
    // The combo reached index 0 before its signal was connected, so the field layout for the first
    // entry is applied by hand. restaurado_ is still false here, so no input is cleared.
    CoOrdemChange();
}

// Reads the rights of the current user on the menu entry "FrmBaixaFornecedor" and applies them to
// this window. If reading fails, the message is shown and the rights stay as they were.
void TfrmConsultaForTitulos::carregarDireitos()
{
    try {
        // A separate object takes the user and program from the shared configuration, so the menu
        // name set here does not replace the one the shared object carries.
        users::TConfigModulos direitos;
        direitos.Usuario = users::configModulos().Usuario;
        direitos.Programa = users::configModulos().Programa;
        direitos.NomeMenu = QStringLiteral("FrmBaixaFornecedor");
        direitos.CarregarPermissoesMenu();
        setPodeBaixar(direitos.Visible, direitos.Enable);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

// Settling needs both flags. A visible but disabled right leaves the controls on screen greyed
// out, with podeBaixar_ false, and DBGrid1DblClick then skips settlement.
void TfrmConsultaForTitulos::setPodeBaixar(bool visivel, bool habilitado)
{
    podeBaixar_ = visivel && habilitado;
    RaBaixa->setVisible(visivel);
    RaBaixa->setEnabled(habilitado);
    LeituradeArquivoRetorno1->setVisible(visivel);
    LeituradeArquivoRetorno1->setEnabled(habilitado);
}

// Takes a snapshot of the input fields without checking them; judging dates and bounds is left to
// the statement builders. The search and the totals call it separately, so both work from the same
// fields.
PortfolioFilter TfrmConsultaForTitulos::filtro() const
{
    PortfolioFilter f;
    f.empresa = MaEmpresa->text().trimmed();
    f.centroCusto = MaCCusto->text().trimmed();
    // A combo set to an index it does not have, for example from the INI file, reports -1. That
    // counts as the first entry instead of becoming an enum value that does not exist.
    f.selecao = PortfolioSelection(std::max(0, CoOrdem->currentIndex()));
    f.inicial = MaInicial->text();
    f.final = MaFinal->text();
    f.valorInicial = valor(EdValorInicial);
    f.valorFinal = valor(EdValorFinal);
    f.contendo = chkContendo->isChecked();
    f.data = PortfolioDate(std::max(0, CoData->currentIndex()));
    f.dataInicial = dataDigitada(MaDataI);
    f.dataFinal = dataDigitada(MaDataF);
    f.utilizacaoSaldo = CK_UtilizacaoSaldo->isChecked();
    f.somenteAberto = CheckBoxAberto->isChecked();
    // The supplier goes in as the key resolved by MaInicialExit, not as the code typed in
    // MaInicial; text that is not a number gives 0. The account in the next line is resolved the
    // same way.
    f.fornecedor = FornecedorEscolhido.toInt();
    f.conta = ContaEscolhida;
    return f;
}

// Pads the company to four digits ("1" becomes "0001") and has it validated. A blank field is
// accepted as it is.
void TfrmConsultaForTitulos::MaEmpresaExit()
{
    const QString t = MaEmpresa->text().trimmed();
    if (t.isEmpty())
        return;
    MaEmpresa->setText(StrZero(t.toLongLong(), 4));
    // A click on Sair takes the focus from the field and so lands here first. The check is skipped
    // in that case, so it does not stand in the way of leaving the window.
    if (BtnSair->underMouse())
        return;
    users::TFrmUsuFiles validacao;
    validacao.ValidarEmpresa(MaEmpresa->text(), MaEmpresa, false);
}

// Normalises the lower bound according to the chosen selection, and for suppliers and accounts
// also resolves the typed code to the key that filtro() passes on.
void TfrmConsultaForTitulos::MaInicialExit()
{
    const auto s = PortfolioSelection(CoOrdem->currentIndex());
    const QString t = MaInicial->text().trimmed();
    if (s == PortfolioSelection::Documento && chkZerar->isChecked() && !t.isEmpty())
        MaInicial->setText(PayablesPortfolio::zerarDocumento(MaInicial->text(), separadorDocumento()));
    if (s == PortfolioSelection::Fornecedor && !t.isEmpty()) {
        QString chave;
        ui::PegarCodigoFornecedorPorReduzido(t, QString(), chave);
        // The key "0" means that the code is unknown. The stored supplier is reset with it, the
        // focus goes back to the field, and the upper bound is not filled.
        if (chave.trimmed() == QLatin1String("0")) {
            MessageService::error(legenda(), QStringLiteral("Cliente não encontrado !"));
            FornecedorEscolhido = QStringLiteral("0");
            MaInicial->setFocus();
            return;
        }
        if (!chave.trimmed().isEmpty())
            FornecedorEscolhido = chave.trimmed();
    }
    if (s == PortfolioSelection::ContaCorrente && !t.isEmpty()) {
        // A failed lookup is treated like an unknown account: the key becomes 0 and the field
        // shows "0", so the user sees that the code was not accepted.
        try {
            ContaEscolhida = PayablesPortfolio::contaPorCodigo(t);
        } catch (const std::exception&) {
            ContaEscolhida = 0;
        }
        if (ContaEscolhida == 0)
            MaInicial->setText(QStringLiteral("0"));
    }
    // The masked field is never an empty string, as its dot remains, so codigoDespesa decides
    // whether a usable code was typed. Otherwise the field is cleared.
    if (s == PortfolioSelection::Despesas && PayablesPortfolio::codigoDespesa(MaInicial->text()).isEmpty())
        MaInicial->clear();
    // Done last, so the upper bound receives the normalised text. The range starts as a single
    // value and the user widens it by typing the upper bound afterwards.
    MaFinal->setText(MaInicial->text());
}

// Lays out the bound fields for the chosen selection: first back to one common state, then the
// differences of that selection. The result therefore does not depend on what was selected before.
void TfrmConsultaForTitulos::CoOrdemChange()
{
    using S = PortfolioSelection;
    const auto s = S(std::max(0, CoOrdem->currentIndex()));
    // After the filter has been restored, a change of selection empties the bounds, because a
    // document number makes no sense as an amount or a supplier code. Until then the fields are
    // left to restaurarFiltro.
    if (restaurado_) {
        MaInicial->clear();
        MaFinal->clear();
        EdValorInicial->clear();
        EdValorFinal->clear();
    }
    // The expense mask is removed before another selection uses the fields; left in place, it
    // would let only six digits through.
    MaInicial->setInputMask(QString());
    MaFinal->setInputMask(QString());
    // Everything is shown first, so each case below has to name just what it hides.
    for (QWidget* w : std::initializer_list<QWidget*>{LbInicial, LbFinal, MaInicial, MaFinal})
        w->setVisible(true);
    EdValorInicial->setVisible(false);
    EdValorFinal->setVisible(false);
    // This just greys the interval out for a search by entry or bordero; filtro() still passes the
    // dates that are in the fields.
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("GrDatas")))
        g->setEnabled(s != S::Lancamento && s != S::Bordero);
    const bool padding = preencherDocumento();
    chkZerar->setVisible(s == S::Documento);
    chkContendo->setVisible(s == S::Documento);
    chkZerar->setChecked(padding);
    // Outside documents the box is hidden and unticked, so contendo reaches the filter as false. A
    // change here fires the toggled handler, which shows or hides the upper bound; the switch
    // comes later so that its choice wins.
    chkContendo->setChecked(padding && s == S::Documento);
    LbInicial->setText(QStringLiteral("Inicial"));
    switch (s) {
    case S::Data:
        for (QWidget* w : std::initializer_list<QWidget*>{LbInicial, LbFinal, MaInicial, MaFinal})
            w->setVisible(false);
        break;
    case S::Valor:
        MaInicial->setVisible(false);
        MaFinal->setVisible(false);
        EdValorInicial->setVisible(true);
        EdValorFinal->setVisible(true);
        break;
    case S::Fornecedor:
    case S::ContaCorrente:
    // These three search by a single code, so the upper bound goes and the remaining label says
    // so.
    case S::Tipo:
        MaFinal->setVisible(false);
        LbFinal->setVisible(false);
        LbInicial->setText(QString::fromUtf8("Código"));
        break;
    case S::Despesas:
        // The six digits are typed in the form 999.999, the same form the details grid uses for
        // the expense code.
        MaInicial->setInputMask(QStringLiteral("999.999;_"));
        MaFinal->setInputMask(QStringLiteral("999.999;_"));
        break;
    default:
        break;
    }
    // If the box was already ticked, no toggled signal came and the loop above has shown the upper
    // bound again, so it is hidden once more. This happens when restaurarFiltro calls this method
    // right after changing the combo.
    if (chkContendo->isChecked()) {
        MaFinal->setVisible(false);
        LbFinal->setVisible(false);
    }
}

// Runs the search in stages: company check, building the statement, opening the list, totals, then
// the current row. A failure or refusal before the list is opened leaves the previous list in
// place.
void TfrmConsultaForTitulos::BtnLocalizarClick()
{
    if (!MaEmpresa->text().trimmed().isEmpty()) {
        users::TFrmUsuFiles validacao;
        // A refused company is removed from the field, and the search goes on without it. This has
        // to happen before filtro() reads the field.
        if (!validacao.ValidarEmpresa(MaEmpresa->text(), MaEmpresa, false))
            MaEmpresa->clear();
    }
    const PortfolioFilter f = filtro();
    PortfolioStatement s;
    try {
        s = PayablesPortfolio::consultaDoUsuario(f);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    // The focus goes to the date at fault: the initial one when it is invalid, otherwise the final
    // one. With "31/02/2024" as the initial date, MaDataI gets the focus.
    if (!s.erroData.isEmpty()) {
        MessageService::error(legenda(), s.erroData);
        (f.dataInicial.isValid() ? MaDataF : MaDataI)->setFocus();
        return;
    }
    // The statement can also carry a warning instead of a query, for a filter that is not to be
    // run; the list is then not touched.
    if (!s.aviso.isEmpty()) {
        MessageService::warning(legenda(), s.aviso);
        return;
    }
    try {
        PayablesPortfolio::abrir(*QuVw_Titulos, s);
    } catch (const std::exception& e) {
        // The list is closed after a failed opening, so the grid does not offer rows of a
        // half-opened query.
        QuVw_Titulos->close();
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    CalcularTotais();
    DBGrid1->clearSelection();
    // NoUpdate makes row 0 the current row without selecting it. A selecting flag would put the
    // first title into the next batch settlement or receipt without a click by the user.
    if (!QuVw_Titulos->isEmpty())
        DBGrid1->selectionModel()->setCurrentIndex(DBGrid1->model()->index(0, 0),
                                                   QItemSelectionModel::NoUpdate);
    // Called directly as well, because an empty list brings no change of current row and the
    // labels, details and DARF button still have to be reset.
    linhaAtualMudou();
}

// The totals come from a statement of their own, built from the current fields, and not from
// adding up the loaded rows. If that statement is not usable, the labels keep their text.
void TfrmConsultaForTitulos::CalcularTotais()
{
    const PortfolioFilter f = filtro();
    PortfolioTotals t;
    try {
        const PortfolioStatement s = PayablesPortfolio::totaisDoUsuario(f);
        if (!s.ok())
            return;
        t = PayablesPortfolio::calcularTotais(s);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    LbQtdAberto->setText(PortfolioTotals::contagem(t.abertos));
    LbVlrAberto->setText(PortfolioTotals::valor(t.valorAberto));
    LbQtdBaixado->setText(PortfolioTotals::contagem(t.baixados));
    LbVlrBaixado->setText(PortfolioTotals::valor(t.valorBaixado));
    LbQtdTotal->setText(PortfolioTotals::contagem(t.total()));
    LbVlrTotal->setText(PortfolioTotals::valor(t.valorTotal()));
    // The shares are written only when there is a positive total to relate them to.
    if (t.valorTotal().sign() > 0) {
        LbPercAberto->setText(t.percentualAberto());
        LbPercBaixado->setText(t.percentualBaixado());
    }
    // Leaves the list on its first record, whichever record was current before. BtnLocalizarClick
    // then makes row 0 the grid's current row, so that both agree.
    if (QuVw_Titulos->isOpen())
        QuVw_Titulos->first();
}

// Brings everything that depends on the current title up to date. It reads the dataset's current
// record, so the record has to be moved before the call.
void TfrmConsultaForTitulos::linhaAtualMudou()
{
    // Cleared first, so the fields stay empty when the box is off, no cheque is found or the query
    // fails.
    EdChequeTotal->clear();
    EdValorCheque->clear();
    if (!QuVw_Titulos->isOpen() || QuVw_Titulos->isEmpty()) {
        LbEmpresaAtual->clear();
        LbCentroAtual->clear();
        sb_EmiteDarf->setEnabled(false);
        QuDetalhes->close();
        qryRateio->close();
        return;
    }
    // Reloads the items and the cost-centre split of the new title, or closes them when "Detalhes"
    // is off.
    ChBoDetalhesClick();
    if (CheckBox_Ativado->isChecked()) {
        try {
            // Looked up by account and cheque number together. An empty result leaves both fields
            // blank.
            const std::optional<PortfolioDetails::Cheque> c =
                PortfolioDetails::chequeTotal(QuVw_Titulos->value(QStringLiteral("CT_REGISTRO")).toInt(),
                                              QuVw_Titulos->value(QStringLiteral("TI_CHEQUE")).toString());
            if (c) {
                EdChequeTotal->setText(c->numero);
                EdValorCheque->setText(ui::formatNumber(c->valor, QStringLiteral("#,##0.00")));
            }
        } catch (const db::DatabaseError& e) {
            MessageService::error(legenda(), e.message());
        }
    }
    // Remembers the title by key rather than by row, since a new search changes the rows. Other
    // handlers find the title again by it, and in selection mode it is the result of the window.
    RegistroSelecionado = QuVw_Titulos->value(QStringLiteral("TI_REGISTRO")).toInt();
    LbEmpresaAtual->setText(QuVw_Titulos->value(QStringLiteral("CECODEMP")).toString() +
                            QStringLiteral(" - ") +
                            QuVw_Titulos->value(QStringLiteral("EM_RAZAO")).toString());
    LbCentroAtual->setText(QuVw_Titulos->value(QStringLiteral("DE_DESCRICAO")).toString());
    // The tax form of a title generated from a withheld tax.
    const PortfolioTaxGuides::Botao b =
        PortfolioTaxGuides::botao(QuVw_Titulos->value(QStringLiteral("TI_ORIGEM")).toInt(),
                                  QuVw_Titulos->value(QStringLiteral("FLG_TIPO_GUIAS")).toString(),
                                  QuVw_Titulos->value(QStringLiteral("REF_RECOLHIMENTO")).toString(),
                                  !QuVw_Titulos->value(QStringLiteral("TI_DTABAIXA")).isNull());
    // The decision rests on the title's origin, guide type and reference, and on whether it has a
    // settlement date. It also sets the captions and replaces whatever was typed in edtReferencia
    // for the previous row.
    sb_EmiteDarf->setEnabled(b.habilitado);
    sb_EmiteDarf->setText(b.legenda);
    lblReferencia->setText(b.legendaReferencia);
    edtReferencia->setText(b.referencia);
    edtReferencia->setEnabled(b.referenciaHabilitada);
    lblReferencia->setEnabled(b.referenciaHabilitada);
}

// The wait cursor is pushed on a stack and taken off again before the message, so the user answers
// with the normal cursor. The success message depends on the result; false is returned without
// one.
bool TfrmConsultaForTitulos::Exportar(ui::TKvDBGrid* grade, const QString& arquivo)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool feito = ExportarExcel(*grade, arquivo, true);
    QApplication::restoreOverrideCursor();
    if (feito)
        MessageService::information(legenda(), QString::fromUtf8("Operação Concluída!!!"));
    return feito;
}

// The company that types are checked and searched for: that of the current title, or the session's
// company when the list is closed, empty or has no company in that row.
QString TfrmConsultaForTitulos::empresaDaLista() const
{
    const QString daLinha = QuVw_Titulos->isOpen() && !QuVw_Titulos->isEmpty()
                                ? QuVw_Titulos->value(QStringLiteral("CECODEMP")).toString().trimmed()
                                : QString();
    return daLinha.isEmpty() ? configuracaoEmpresa().CECODEMP : daLinha;
}

// A blank type is accepted. Otherwise the code is normalised and must have a description for the
// list's company; if it does, the normalised code replaces the typed one, and if not, the focus
// returns to the field.
void TfrmConsultaForTitulos::MaTipoExit()
{
    if (MaTipo->text().trimmed().isEmpty())
        return;
    const QString codigo = PaymentAuthorisation::codigoTipo(MaTipo->text());
    try {
        if (!codigo.isEmpty() && !PaymentAuthorisation::descricaoTipo(codigo, empresaDaLista()).isEmpty()) {
            MaTipo->setText(codigo);
            return;
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
    MessageService::warning(legenda(), QString::fromUtf8("Tipo inválido."));
    MaTipo->setFocus();
}

void TfrmConsultaForTitulos::SpTipoClick()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresaDaLista(), QStringLiteral("N"), registro);
    // A cancelled search leaves the code empty, and the field then keeps what it had.
    if (!codigo.trimmed().isEmpty())
        MaTipo->setText(codigo.trimmed());
}

void TfrmConsultaForTitulos::SpContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (!codigo.trimmed().isEmpty())
        MaConta->setText(codigo.trimmed());
}

// Runs when the box is toggled and also whenever the current title changes. Since the box state is
// read here, linhaAtualMudou can call it without asking whether the details are shown.
void TfrmConsultaForTitulos::ChBoDetalhesClick()
{
    const bool mostrar = ChBoDetalhes->isChecked();
    PnlDetalhes->setVisible(mostrar);
    // The split belongs to an item of the title shown before, so it is closed before the items
    // change.
    qryRateio->close();
    if (!mostrar || !QuVw_Titulos->isOpen() || QuVw_Titulos->isEmpty()) {
        QuDetalhes->close();
        return;
    }
    try {
        PayablesPortfolio::abrir(
            *QuDetalhes, PortfolioDetails::itens(QuVw_Titulos->value(QStringLiteral("TI_REGISTRO")).toInt()));
        // Makes the first item current without selecting it. The row change already opens that
        // item's split through the connection made in montarTela.
        if (!QuDetalhes->isEmpty())
            DBGrDetalhes->selectionModel()->setCurrentIndex(DBGrDetalhes->model()->index(0, 0),
                                                            QItemSelectionModel::NoUpdate);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
    // Covers the cases without a row change, such as a title with no items. A second run does no
    // harm, as abrirRateio closes and reopens its query.
    abrirRateio();
}

// Shows how the current item is divided among cost centres. The company comes from the title list,
// the title and item keys from the details, so both datasets must stand on the right record.
void TfrmConsultaForTitulos::abrirRateio()
{
    qryRateio->close();
    if (!QuDetalhes->isOpen() || QuDetalhes->isEmpty())
        return;
    try {
        PayablesPortfolio::abrir(
            *qryRateio, PortfolioDetails::rateio(QuVw_Titulos->value(QStringLiteral("CECODEMP")).toString(),
                                                 QuDetalhes->value(QStringLiteral("TI_REGISTRO")).toInt(),
                                                 QuDetalhes->value(QStringLiteral("IT_REGISTRO")).toInt()));
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
}

// Prepares the tax form of the current title and shows it in the preview. Preparation has three
// outcomes here: an amount that is too small gives a message, a result other than a preview ends
// silently, and a preview is opened.
void TfrmConsultaForTitulos::sb_EmiteDarfClick()
{
    if (!QuVw_Titulos->isOpen() || QuVw_Titulos->isEmpty())
        return;
    try {
        const PortfolioTaxGuides::Preparo p = PortfolioTaxGuides::preparar(
            QuVw_Titulos->value(QStringLiteral("TI_REGISTRO")).toInt(), edtReferencia->text(),
            configuracaoEmpresa().CECODEMP, configuracaoGlobal().cnpj);
        if (p.resultado == PortfolioTaxGuides::Resultado::ValorMenor) {
            MessageService::error(PegarNomeModulo(), PortfolioTaxGuides::textoValorMenor());
            return;
        }
        if (p.resultado != PortfolioTaxGuides::Resultado::Previa)
            return;
        // The prepared guide decides which of the two layouts is used: GPS when p.gps is set, DARF
        // otherwise.
        ui::TFrmQckrptPreview previa(p.gps ? TFFRdarf_KvMar::gps(p.guia) : TFFRdarf_KvMar::darf(p.guia));
        ModalRunner::exec(previa);
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
    }
}

// Returns the rows as the grid counts them, from 0; a caller that uses setRecNo has to add 1. A
// range from row 3 to row 5 gives 3, 4, 5, and a row found in two ranges is listed once.
QList<int> TfrmConsultaForTitulos::linhasSelecionadas() const
{
    QList<int> l;
    // The selection model keeps the order the rows were selected in.
    for (const QItemSelectionRange& r : DBGrid1->selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom(); ++row)
            if (!l.contains(row))
                l << row;
    return l;
}

// A double click does one of three things, tried in this order: settle the title when "Baixa" is
// on and the user has the right, hand it back in selection mode, or open it in the title form.
void TfrmConsultaForTitulos::DBGrid1DblClick()
{
    if (!QuVw_Titulos->isOpen() || QuVw_Titulos->isEmpty())
        return;
    const int chave = QuVw_Titulos->value(QStringLiteral("TI_REGISTRO")).toInt();
    if (RaBaixa->isChecked() && podeBaixar_) {
        // A title whose due month is closed for finance is not settled here.
        const QDate vencimento = QuVw_Titulos->value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
        // The month of the due date decides, not the current month. If the check itself fails,
        // nothing is settled either.
        try {
            if (vencimento.isValid() && MesFechadoFinanceiro(vencimento.month(), vencimento.year())) {
                MessageService::warning(
                    legenda(),
                    QString::fromUtf8("Não é possível efetuar está operação, mês já está fechado."));
                return;
            }
        } catch (const db::DatabaseError& e) {
            MessageService::error(legenda(), e.message());
            return;
        }
        // The settlement form gets its fields filled from the list: key, cheque, type, account,
        // amount and history of the title.
        SettlementRequest p;
        p.AbertoPorTitulo = true;
        p.TituloRegistro = chave;
        const bool baixado =
            QuVw_Titulos->value(QStringLiteral("TI_BAIXADO")).toString() == QLatin1String("S");
        // An already settled title opens the form in mode 3, an open one in mode 1.
        p.Modo = baixado ? 3 : 1;
        p.Cheque = QuVw_Titulos->value(QStringLiteral("TI_CHEQUE")).toString().trimmed();
        p.TipoCodigo = QuVw_Titulos->value(QStringLiteral("TP_CODIGO")).toString().trimmed();
        p.Conta = QuVw_Titulos->value(QStringLiteral("CONTA")).toString().trimmed();
        // The due date is proposed as the settlement date, not today's date.
        p.DataBaixa = QuVw_Titulos->value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
        const QVariant v = QuVw_Titulos->value(QStringLiteral("TI_VLRTITULO"));
        p.ValorTitulo = v.isNull() ? Decimal() : Decimal::fromString(v.toString());
        p.TituloImposto = QuVw_Titulos->value(QStringLiteral("TI_ORIGEM")).toInt() != 0;
        p.Referencia = QuVw_Titulos->value(QStringLiteral("REF_RECOLHIMENTO")).toString().trimmed();
        const QDate emissao = QuVw_Titulos->value(QStringLiteral("TI_DTAEMISSAO")).toDate();
        // The assessment date is the last day of the month of issue: a title issued on 10/02/2024
        // gets 29/02/2024. Without a valid issue date the field stays at its default.
        if (emissao.isValid())
            p.DataApuracao = QDate(emissao.year(), emissao.month(), emissao.daysInMonth());
        const QString guia = QuVw_Titulos->value(QStringLiteral("FLG_TIPO_GUIAS")).toString().trimmed();
        p.RotuloReferencia = guia == QLatin1String("D")   ? QString::fromUtf8("Nº Referência (DARF)")
                             : guia == QLatin1String("G") ? QStringLiteral("Identificador (GPS)")
                                                          : QStringLiteral("Identificador");
        p.Historico = QuVw_Titulos->value(QStringLiteral("OBSERVACAO")).toString();
        const QString empresaRow = QuVw_Titulos->value(QStringLiteral("CECODEMP")).toString().trimmed();
        // The typed company comes first, then the company of the row, and last the session's
        // company.
        p.Empresa = !MaEmpresa->text().trimmed().isEmpty() ? MaEmpresa->text().trimmed()
                    : !empresaRow.isEmpty()                ? empresaRow
                                                           : configuracaoEmpresa().CECODEMP;
        std::optional<SettlementResult> r;
        try {
            r = ui::openForm(this, formcalls::kBaixaFornecedor, p);
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
        }
        // The list is searched again only when the form returned a result; after a cancel or an
        // error the rows are still current.
        if (r)
            BtnLocalizarClick();
        // The search leaves the list on its first record, so the title is found again by its key,
        // which stays valid when the rows have moved.
        QuVw_Titulos->locate(QStringLiteral("TI_REGISTRO"), chave);
        return;
    }
    // Selection mode answers through RegistroSelecionado. closeEvent closes the list, so the key
    // in the member is what is left to read afterwards.
    if (ModoSelecao) {
        RegistroSelecionado = chave;
        close();
        return;
    }
    ui::RegisterForms::Context contexto;
    // The title form gets the list itself and thus the record on which it stands.
    contexto.list = QuVw_Titulos;
    try {
        ui::RegisterForms::open(QStringLiteral("frmPagarTit"), QStringLiteral("frmPagarTit"), contexto);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmConsultaForTitulos::Office97Button2Click()
{
    const QList<int> linhas = linhasSelecionadas();
    // The limit is checked before anything is read or moved; exactly 50 titles are still accepted.
    if (linhas.size() > 50) {
        MessageService::warning(
            legenda(),
            QStringLiteral("Não é possível selecionar mais de 50 titulos para pagamento com cheque"));
        return;
    }
    bank::ChequeIssueRequest p;
    // Moves the current record from title to title and leaves the list on the last one. The type
    // and p.titulo below are taken from that last title.
    for (int row : linhas) {
        QuVw_Titulos->setRecNo(row + 1);
        p.titulos << QuVw_Titulos->value(QStringLiteral("TI_REGISTRO")).toInt();
    }
    if (!p.titulos.isEmpty()) {
        p.titulo = p.titulos.last();
        // The type is proposed only when the title really refers to one, that is, when its key is
        // 1 or higher.
        if (QuVw_Titulos->value(QStringLiteral("TP_REGISTRO")).toInt() >= 1) {
            p.tipoCodigo = QuVw_Titulos->value(QStringLiteral("TP_CODIGO")).toString().trimmed();
            p.tipoRegistro = QuVw_Titulos->value(QStringLiteral("TP_REGISTRO")).toInt();
        }
    }
    const int atual = RegistroSelecionado;
    try {
        ui::openForm(this, formcalls::kSelecaoCheque, p);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    if (QuVw_Titulos->isOpen()) {
        // Outside the try block, so the list is read again after an error or a cancel too, as the
        // cheque form may have changed titles by then.
        QuVw_Titulos->refresh();
        QuVw_Titulos->locate(QStringLiteral("TI_REGISTRO"), atual);
        CalcularTotais();
    }
}

void TfrmConsultaForTitulos::Office97Button3Click()
{
    try {
        // The request is empty: the cheque to copy is chosen in the form that opens, not taken
        // from the list.
        ui::openForm(this, formcalls::kSelecaoCopia, bank::ChequeCopyRequest{});
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmConsultaForTitulos::Office97Button4Click()
{
    const QList<int> linhas = linhasSelecionadas();
    QList<int> titulos;
    for (int row : linhas) {
        QuVw_Titulos->setRecNo(row + 1);
        titulos << QuVw_Titulos->value(QStringLiteral("TI_REGISTRO")).toInt();
    }
    try {
        // One receipt covers a single supplier. No selection and titles without a common CFCODIGO
        // are refused with the same message.
        if (titulos.isEmpty() ||
            receivables::ValorComumTitulos(titulos, QStringLiteral("CFCODIGO"), false).isEmpty()) {
            MessageService::information(
                legenda(), QString::fromUtf8("Não é possível emitir recibo único para fornecedores "
                                             "diferentes ou\rnão foi selecionado nenhum título na grade."));
            return;
        }
        TFrmRecibosCPagar recibos(this);
        // The form is a local variable; with delete-on-close Qt would try to free an object that
        // lives on the stack.
        recibos.setAttribute(Qt::WA_DeleteOnClose, false);
        const int atual = RegistroSelecionado;
        // Collecting the keys moved the list, so the title in RegistroSelecionado is found again.
        // If it is already settled, the receipt must not settle it again and the automatic
        // settlement is unticked.
        QuVw_Titulos->locate(QStringLiteral("TI_REGISTRO"), atual);
        if (QuVw_Titulos->value(QStringLiteral("TI_BAIXADO")).toString().trimmed() == QLatin1String("S"))
            recibos.ChBoBaixaAutomatica->setChecked(false);
        // The titles are added through the form's own button, so they pass through the same
        // handling as ones typed by hand. The company and entry number must be in the fields
        // before the click.
        for (int row : linhas) {
            QuVw_Titulos->setRecNo(row + 1);
            recibos.maEmpCab->setText(QuVw_Titulos->value(QStringLiteral("CECODEMP")).toString().trimmed());
            recibos.EdNumLancamento->setText(QuVw_Titulos->value(QStringLiteral("TI_REGISTRO")).toString());
            recibos.BtnAdiciona->click();
        }
        // From the last title selected.
        if (!QuVw_Titulos->value(QStringLiteral("TP_CODIGO")).isNull() &&
            QuVw_Titulos->value(QStringLiteral("TP_REGISTRO")).toInt() >= 1) {
            recibos.EdTipo->setText(QuVw_Titulos->value(QStringLiteral("TP_CODIGO")).toString().trimmed());
            recibos.tipoRegistro = QuVw_Titulos->value(QStringLiteral("TP_REGISTRO")).toInt();
            recibos.VerificarEmpresaTitulos();
        }
        // The account, the cheque and the company are copied only when the title has them, so the
        // form's own values are not overwritten with blanks.
        if (QuVw_Titulos->value(QStringLiteral("CT_REGISTRO")).toInt() > 0)
            recibos.EdConta->setText(QuVw_Titulos->value(QStringLiteral("CONTA")).toString().trimmed());
        if (!QuVw_Titulos->value(QStringLiteral("TI_CHEQUE")).toString().trimmed().isEmpty())
            recibos.EdAviso->setText(QuVw_Titulos->value(QStringLiteral("TI_CHEQUE")).toString().trimmed());
        if (!QuVw_Titulos->value(QStringLiteral("CECODEMP")).toString().trimmed().isEmpty())
            recibos.MostrarEmpresaCabecalho();
        ModalRunner::exec(recibos);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmConsultaForTitulos::Remessa1Click()
{
    const QList<int> linhas = linhasSelecionadas();
    // A set gives a quick membership test while montar goes through the list; the order of
    // selection is needed only for the account below.
    const QSet<int> selecionadas(linhas.cbegin(), linhas.cend());
    int conta = 0;
    if (QuVw_Titulos->isOpen() && !QuVw_Titulos->isEmpty()) {
        // The account comes from the last selected title, or from the current one when nothing is
        // selected.
        if (!linhas.isEmpty())
            QuVw_Titulos->setRecNo(linhas.last() + 1);
        conta = QuVw_Titulos->value(QStringLiteral("CT_REGISTRO")).toInt();
    }
    // The panel stands over the middle of the list while the titles are gone through.
    const auto andamento = [this](int atual, int total) {
        // A negative position announces the start: the gauge is set up and the panel shown. Later
        // calls pass a position from 0, so 10 titles use the range 0 to 9; with no titles the
        // upper end is kept at 0.
        if (atual < 0) {
            Gauge->setRange(0, std::max(0, total - 1));
            Gauge->setValue(0);
            pnlStatus->move((DBGrid1->width() - pnlStatus->width()) / 2,
                            (DBGrid1->height() - pnlStatus->height()) / 2);
            pnlStatus->show();
            pnlStatus->raise();
        } else {
            Gauge->setValue(atual);
        }
        // Paints at once. The loop that calls this does not return to the event loop, so an
        // ordinary update would appear only after the work is over.
        pnlStatus->repaint();
    };
    // Hides the panel on leaving the method, also when montar throws; otherwise the grid would
    // stay covered.
    struct Esconder {
        QFrame* painel;
        ~Esconder() { painel->hide(); }
    } esconder{pnlStatus};
    try {
        const auto pedido = PortfolioRemittance::montar(*QuVw_Titulos, selecionadas, conta, MaDataI->text(),
                                                        MaDataF->text(), andamento);
        // Hidden before the remittance form opens, because the guard above acts only at the end of
        // the method and the panel would show behind the form until then.
        pnlStatus->hide();
        if (QuVw_Titulos->isOpen() && !QuVw_Titulos->isEmpty())
            ui::openForm(this, formcalls::kRemessaTitPagar, pedido);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    // Searches again whether the form was confirmed, cancelled or failed, so that changes made by
    // the remittance appear in the list.
    if (QuVw_Titulos->isOpen())
        BtnLocalizarClick();
}

void TfrmConsultaForTitulos::LeituradeArquivoRetorno1Click()
{
    try {
        ui::openForm(this, formcalls::kRetornoTitPagar, ReturnFileRequest{});
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

QString TfrmConsultaForTitulos::arquivoIni() const
{
    return QStringLiteral("KVMARLO.INI");
}

// Loads the filter saved for the current company. The selection has to be set before the bounds,
// because CoOrdemChange sets the masks and the visible fields for them.
void TfrmConsultaForTitulos::restaurarFiltro()
{
    const QString emp = configuracaoEmpresa().CECODEMP;
    const QString ini = arquivoIni();
    const QString secao = QString::fromLatin1(kSecao);
    // The company code is part of the key: for company 0001 the initial date is stored as
    // "MaDataI0001". A key never written gives an empty text.
    auto ler = [&](const QString& nome) { return LerIni(secao, nome + emp, QString(), ini); };
    MaDataI->setText(ler(QStringLiteral("MaDataI")));
    MaEmpresa->setText(ler(QStringLiteral("MaEmpresa")));
    MaCCusto->setText(ler(QStringLiteral("MaCCusto")));
    const QString ordem = ler(QStringLiteral("CoOrdem"));
    if (!ordem.trimmed().isEmpty())
        CoOrdem->setCurrentIndex(ordem.toInt());
    // Needed even after setCurrentIndex, which emits no signal when the saved index is the one
    // already shown.
    CoOrdemChange();
    MaInicial->setText(ler(QStringLiteral("MaInicial")));
    MaFinal->setText(ler(QStringLiteral("MaFinal")));
    const QString dataOrdem = ler(QStringLiteral("CoData"));
    if (!dataOrdem.trimmed().isEmpty())
        CoData->setCurrentIndex(dataOrdem.toInt());
    MaDataF->setText(ler(QStringLiteral("MaDataF")));
    // The object name is the INI key, so renaming one of these boxes loses its saved state.
    // Anything other than "S" unticks the box.
    for (QCheckBox* c : {CK_UtilizacaoSaldo, CheckBoxAberto, cbCalculadora, ChBoDetalhes})
        c->setChecked(ler(c->objectName()) == QLatin1String("S"));
    // From here on a change of selection clears the bounds, and later shows leave the filter
    // alone.
    restaurado_ = true;
}

// The counterpart of restaurarFiltro: names, company suffix and the list of check boxes have to
// match there. The two amount bounds are not saved.
void TfrmConsultaForTitulos::gravarFiltro()
{
    const QString emp = configuracaoEmpresa().CECODEMP;
    const QString ini = arquivoIni();
    const QString secao = QString::fromLatin1(kSecao);
    auto gravar = [&](const QString& nome, const QString& valor) {
        GravarIni(secao, nome + emp, valor, ini);
    };
    gravar(QStringLiteral("MaDataI"), MaDataI->text());
    gravar(QStringLiteral("MaEmpresa"), MaEmpresa->text());
    gravar(QStringLiteral("MaCCusto"), MaCCusto->text());
    gravar(QStringLiteral("CoOrdem"), QString::number(CoOrdem->currentIndex()));
    gravar(QStringLiteral("MaInicial"), MaInicial->text());
    gravar(QStringLiteral("MaFinal"), MaFinal->text());
    gravar(QStringLiteral("CoData"), QString::number(CoData->currentIndex()));
    gravar(QStringLiteral("MaDataF"), MaDataF->text());
    for (QCheckBox* c : {CK_UtilizacaoSaldo, CheckBoxAberto, cbCalculadora, ChBoDetalhes})
        gravar(c->objectName(), BooleanoParaSN(c->isChecked()));
}

void TfrmConsultaForTitulos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show loads the saved filter; when the window is shown again, the fields keep
    // what the user left in them.
    if (!restaurado_) {
        restaurarFiltro();
        if (cbCalculadora->isChecked())
            ui::TfgaCalcu::Mostrar(EdValorInicial);
    }
}

void TfrmConsultaForTitulos::closeEvent(QCloseEvent* e)
{
    // Saved on each close event, so the last closed window determines the filter that is restored
    // for this company.
    gravarFiltro();
    QuVw_Titulos->close();
    QDialog::closeEvent(e);
}

void TfrmConsultaForTitulos::RaTelasClick()
{
    if (auto* p = findChild<QGroupBox*>(QStringLiteral("PnBaixa")))
        p->setEnabled(RaBaixa->isChecked());
}

// Settles the selected titles in one go with the date, type, account and cheque from the panel.
// The user confirms the number of titles first; then come the field check, the account's company
// and the cheque date, and nothing is settled until these have passed.
void TfrmConsultaForTitulos::SpeedButton2Click()
{
    using B = PortfolioBatchSettlement;
    const QList<int> linhas = linhasSelecionadas();
    B::Pedido p;
    // Reads the keys by row number and leaves the current record where it is, unlike the loops
    // that use setRecNo.
    for (int row : linhas)
        p.titulos
            << QuVw_Titulos->value(row, QuVw_Titulos->fieldIndex(QStringLiteral("TI_REGISTRO"))).toInt();
    const QString pergunta =
        QString::fromUtf8("Existe(m) %1 título(s) selecionado(s).\n\rDeseja baixar todos os "
                          "títulos selecionados?")
            .arg(linhas.size());
    if (MessageService::question(legenda(), pergunta) != MessageButton::Yes)
        return;
    p.dataBaixa = dataDigitada(MaDtaBaixa);
    p.conta = MaConta->text().trimmed();
    p.cheque = MaNCheque->text().trimmed();
    p.referencia = edtReferencia->text();
    p.empresa = configuracaoEmpresa().CECODEMP;
    try {
        // A refusal text means that a field is missing or wrong. The account gets the focus when
        // it is blank and the date is valid; otherwise the date does.
        if (const QString recusa = B::verificarCampos(p); !recusa.isEmpty()) {
            MessageService::warning(legenda(), recusa);
            (p.conta.isEmpty() && p.dataBaixa.isValid() ? MaConta : MaDtaBaixa)->setFocus();
            return;
        }
        // An account of another company is not forbidden, but it needs a second confirmation. The
        // question is asked only in that case, since the second half of the condition is then
        // evaluated.
        if (!B::contaDaEmpresa(p.conta, p.empresa) &&
            MessageService::question(legenda(), B::textoContaDeOutraEmpresa()) != MessageButton::Yes)
            return;
        // A returned date conflicts with the one typed for this cheque. It is written into the
        // field and the method stops, so the user sees the new date and has to start the
        // settlement again.
        if (const auto usada = B::dataDoCheque(p)) {
            MessageService::information(
                legenda(), QString::fromUtf8("A DATA DE BAIXA para o aviso nº %1 é inválida.").arg(p.cheque));
            MaDtaBaixa->setText(usada->toString(QStringLiteral("dd/MM/yyyy")));
            MaDtaBaixa->setFocus();
            return;
        }
        p.tipoRegistro = B::tipoPorCodigo(MaTipo->text(), p.empresa);
        // Warnings come back with the result instead of as an exception, so they are shown one
        // after another and the method carries on to the final message and the new search.
        const B::Resultado r = B::baixar(p);
        for (const QString& aviso : r.avisos)
            MessageService::error(QString::fromUtf8("Atenção"), aviso);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8("Ocorreu o seguinte erro:\n\r") +
                                             receivables::textoDoErro(e));
        return;
    }
    MessageService::information(legenda(), QString::fromUtf8("Títulos baixados."));
    // Runs the search again so that the settled titles show their new state, or drop out of a list
    // limited to open ones.
    BtnLocalizarClick();
}

}  // namespace kv::finance::payables
