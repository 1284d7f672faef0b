/*
 * Searches the receivables portfolio, totals it into open and settled titles, and opens the
 * settlement, title, boleto and receipt forms for its rows. filtro turns the widgets into a
 * PortfolioFilter, and BtnLocalizarClick runs it into QuVw_Titulos and its export twin
 * qryGeraExcel. Moving through QuVw_Titulos reloads QuDetalhes by way of atualizarDetalhes.
 * CodigoCliente and RegistroContaFiltro hold the keys behind typed codes, so the exit handlers
 * must resolve a code before a search uses it. Field values are kept in an ini section between
 * openings.
 */
#include "finance/receivables/forms/TfrmConsultaCliTitulos.h"

#include "finance/receivables/forms/FormFields.h"
#include "finance/receivables/forms/SettledRowDelegate.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "common/MonthClosingChecks.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/ReceivableBatchSettlement.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/ReceivablesGrids.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/FormEntryTypes.h"
#include "ui/NumberMask.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgaCalcu.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::receivables {

namespace P = ReceivablesPortfolio;

namespace {

const QString kSecaoConsultaCliTitulos = QStringLiteral("TfrmConsultaCliTitulos");
using campos::edit;
using campos::kData;
using campos::kIni;
using campos::lerData;
using campos::pesquisa;

Decimal lerValor(const QString& texto)
{
    return campos::lerDinheiro(texto);
}

// Builds one read-only figure of the totals panel. An empty colour means white.
QLabel* rotuloConsulta(QWidget* pai, const char* nome, const QString& cor = {})
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    l->setAutoFillBackground(true);
    l->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(cor.isEmpty() ? QStringLiteral("white") : cor));
    return l;
}

// This is the form in which check boxes are kept in the ini file. restaurarValores ticks a box on
// "S" and unticks it on any other non-blank text.
QString simNao(const QCheckBox* c)
{
    return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

// The data sets are created in the initialiser list because montar hands their raw pointers to the
// grids, the models and the row delegate.
TfrmConsultaCliTitulos::TfrmConsultaCliTitulos(QWidget* parent)
    : QWidget(parent), QuVw_Titulos(std::make_unique<db::DataSet>()),
      QuDetalhes(std::make_unique<db::DataSet>()), qryGeraExcel(std::make_unique<db::DataSet>())
{
    setObjectName(QStringLiteral("frmConsultaCliTitulos"));
    setWindowTitle(QStringLiteral("Carteira de Títulos a Receber"));
    montar();
    // Creation: the company's titles, order "Data", due dates of today, open
    // titles only.
    MaEmpresa->setText(configuracaoEmpresa().CECODEMP);
    CoOrdem->setCurrentIndex(PortfolioFilter::Data);
    CoData->setCurrentIndex(1);
    MaDataI->setText(QDate::currentDate().toString(kData));
    MaDataF->setText(QDate::currentDate().toString(kData));
    CheckBoxAberto->setChecked(true);
    ckbDetalhes->setChecked(true);
    CoOrdemChange();
    // Applies an empty set of rights, which stands until setPermissoesBaixa is called again, for
    // instance by carregarPermissoesBaixa.
    setPermissoesBaixa({});
}

// Child widgets would otherwise be deleted by the QWidget base destructor, which runs after the
// unique_ptr members have already destroyed the data sets.
TfrmConsultaCliTitulos::~TfrmConsultaCliTitulos()
{
    // The grids go before the data sets they show.
    delete DBGrid1;
    delete dbgDetalhes;
}

QString TfrmConsultaCliTitulos::legenda() const
{
    return QStringLiteral("KvMarlo");
}

// Builds the widgets first and connects them last, since the connections and the event filter need
// the pointers set. Object names matter too: SpeedButton2Click finds the field to focus by the
// name a refusal carries.
void TfrmConsultaCliTitulos::montar()
{
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);

    auto* empresa = new QGroupBox(this);
    auto* ge = new QGridLayout(empresa);
    MaEmpresa = edit(empresa, "MaEmpresa", 4);
    MaCCusto = edit(empresa, "MaCCusto", 4);
    // The validator admits up to four digits. Padding to the full width, such as 12 to 0012, is
    // left to the exit handlers.
    for (QLineEdit* e : {MaEmpresa, MaCCusto}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), e));
        e->setFixedWidth(60);
    }
    SpEmpresa = pesquisa(empresa, "SpEmpresa");
    SpCCusto = pesquisa(empresa, "SpCCusto");
    ge->addWidget(new QLabel(QStringLiteral("Empresa"), empresa), 0, 0);
    ge->addWidget(MaEmpresa, 0, 1);
    ge->addWidget(SpEmpresa, 0, 2);
    ge->addWidget(new QLabel(QStringLiteral("C.Custo"), empresa), 1, 0);
    ge->addWidget(MaCCusto, 1, 1);
    ge->addWidget(SpCCusto, 1, 2);
    topo->addWidget(empresa);

    auto* selecao = new QGroupBox(QStringLiteral(" Seleção "), this);
    auto* gs = new QGridLayout(selecao);
    CoOrdem = new QComboBox(selecao);
    CoOrdem->setObjectName(QStringLiteral("CoOrdem"));
    // The order of these items must match the PortfolioFilter constants: the index goes straight
    // into the filter, selects the case in CoOrdemChange and is what the ini file stores.
    // Inserting an item in the middle would change the meaning of remembered values.
    CoOrdem->addItems({QStringLiteral("Data"), QStringLiteral("Documento"), QStringLiteral("Aviso Bancário"),
                       QStringLiteral("Valor"), QStringLiteral("Cliente"), QStringLiteral("Receitas"),
                       QStringLiteral("Lançamento"), QStringLiteral("Tipo"),
                       QStringLiteral("Conta Corrente")});
    gs->addWidget(CoOrdem, 0, 0, 1, 3);
    LbInicial = new QLabel(QStringLiteral("Inicial"), selecao);
    LbFinal = new QLabel(QStringLiteral("Final"), selecao);
    MaInicial = edit(selecao, "MaInicial");
    MaFinal = edit(selecao, "MaFinal", 12);
    SpBtnI = pesquisa(selecao, "SpBtnI");
    SpBtnF = pesquisa(selecao, "SpBtnF");
    NuInicial = edit(selecao, "NuInicial");
    NuFinal = edit(selecao, "NuFinal");
    // The text and amount edits share the same cells, MaInicial with NuInicial and MaFinal with
    // NuFinal. CoOrdemChange shows at most one of each pair.
    gs->addWidget(LbInicial, 1, 0);
    gs->addWidget(MaInicial, 1, 1);
    gs->addWidget(NuInicial, 1, 1);
    gs->addWidget(SpBtnI, 1, 2);
    gs->addWidget(LbFinal, 2, 0);
    gs->addWidget(MaFinal, 2, 1);
    gs->addWidget(NuFinal, 2, 1);
    gs->addWidget(SpBtnF, 2, 2);
    chkZerar = new QCheckBox(QStringLiteral("Zerar"), selecao);
    chkZerar->setObjectName(QStringLiteral("chkZerar"));
    chkContendo = new QCheckBox(QStringLiteral("Contendo"), selecao);
    chkContendo->setObjectName(QStringLiteral("chkContendo"));
    gs->addWidget(chkZerar, 3, 0);
    gs->addWidget(chkContendo, 3, 1);
    topo->addWidget(selecao);

    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* gd = new QGridLayout(datas);
    CoData = new QComboBox(datas);
    CoData->setObjectName(QStringLiteral("CoData"));
    // The index is passed on as the filter's date column, so the order is part of the contract
    // with the query. The constructor's index 1 is "Vencimento".
    CoData->addItems({QStringLiteral("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Pagamento")});
    MaDataI = edit(datas, "MaDataI");
    MaDataF = edit(datas, "MaDataF");
    for (QLineEdit* d : {MaDataI, MaDataF}) {
        d->setInputMask(QStringLiteral("99/99/9999;_"));
        d->setFixedWidth(95);
    }
    gd->addWidget(new QLabel(QStringLiteral("Ordem"), datas), 0, 0);
    gd->addWidget(CoData, 0, 1);
    gd->addWidget(MaDataI, 1, 0);
    gd->addWidget(MaDataF, 1, 1);
    topo->addWidget(datas);

    auto* opcoes = new QVBoxLayout;
    auto caixa = [&](QCheckBox*& c, const char* nome, const char* texto) {
        c = new QCheckBox(QString::fromUtf8(texto), this);
        c->setObjectName(QString::fromLatin1(nome));
        opcoes->addWidget(c);
    };
    caixa(CK_UtilizacaoSaldo, "CK_UtilizacaoSaldo", "Baixa de Antecipação a Cliente");
    caixa(CheckBoxAberto, "CheckBoxAberto", "Somente em aberto");
    caixa(ckbDetalhes, "ckbDetalhes", "Detalhes");
    caixa(CheckBoxCalculadora, "CheckBoxCalculadora", "Calculadora");
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    BtnLocalizar->setObjectName(QStringLiteral("BtnLocalizar"));
    opcoes->addWidget(BtnLocalizar);
    topo->addLayout(opcoes);
    topo->addStretch();

    DBGrid1 = new ui::TKvDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // linhasSelecionadas relies on whole-row selection: selectedRows() reports a row when all its
    // columns are selected, so selecting single cells would yield nothing.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setCodGrid(grids::kCarteira.number);
    raiz->addWidget(DBGrid1, 3);
    LbEmpresaLinha = new QLabel(this);
    LbEmpresaLinha->setObjectName(QStringLiteral("LbEmpresaLinha"));
    raiz->addWidget(LbEmpresaLinha);

    auto* baixo = new QHBoxLayout;
    dbgDetalhes = new ui::TKvDBGrid(this);
    dbgDetalhes->setObjectName(QStringLiteral("dbgDetalhes"));
    dbgDetalhes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDetalhes->setCodGrid(grids::kReceitasDoTitulo.number);
    baixo->addWidget(dbgDetalhes, 2);

    auto* painel = new QGroupBox(this);
    auto* gt = new QGridLayout(painel);
    const QString baixado = QStringLiteral("#FEF2C2");  // 16708546
    const QString total = QStringLiteral("#E6E6E6");    // 15132390
    Label_Qtde_Aberto = rotuloConsulta(painel, "Label_Qtde_Aberto");
    Label_Valor_Aberto = rotuloConsulta(painel, "Label_Valor_Aberto");
    Label_Por_Aberto = rotuloConsulta(painel, "Label_Por_Aberto");
    Label_Qtde_Baixado = rotuloConsulta(painel, "Label_Qtde_Baixado", baixado);
    Label_Valor_baixado = rotuloConsulta(painel, "Label_Valor_baixado", baixado);
    Label_Por_Baixado = rotuloConsulta(painel, "Label_Por_Baixado", baixado);
    Label_Qtde_Total = rotuloConsulta(painel, "Label_Qtde_Total", total);
    Label_Valor_Total = rotuloConsulta(painel, "Label_Valor_Total", total);
    // The total is the whole by definition, so this label is fixed text, needs no member and is
    // not touched by mostrarTotais.
    auto* cem = rotuloConsulta(painel, "Label_Por_Total", total);
    cem->setText(QStringLiteral("100,00%"));
    const QList<std::pair<QString, QList<QLabel*>>> linhas{
        {QStringLiteral("Titulos em Abertos"), {Label_Qtde_Aberto, Label_Valor_Aberto, Label_Por_Aberto}},
        {QStringLiteral("Titulos Baixados"), {Label_Qtde_Baixado, Label_Valor_baixado, Label_Por_Baixado}},
        {QStringLiteral("Total de Titulos"), {Label_Qtde_Total, Label_Valor_Total, cem}}};
    // Each entry becomes one row, with the caption in column 0 and its count, sum and percentage
    // in columns 1 to 3.
    for (int r = 0; r < linhas.size(); ++r) {
        gt->addWidget(new QLabel(linhas[r].first, painel), r, 0);
        for (int c = 0; c < 3; ++c)
            gt->addWidget(linhas[r].second[c], r, c + 1);
    }
    baixo->addWidget(painel, 1);

    auto* telas = new QGroupBox(QStringLiteral(" Telas "), this);
    auto* gtl = new QVBoxLayout(telas);
    RaTelasTitulos = new QRadioButton(QStringLiteral("Títulos"), telas);
    RaTelasTitulos->setObjectName(QStringLiteral("RaTelasTitulos"));
    RaTelasBaixa = new QRadioButton(QStringLiteral("Baixa"), telas);
    RaTelasBaixa->setObjectName(QStringLiteral("RaTelasBaixa"));
    RaTelasTitulos->setChecked(true);
    gtl->addWidget(RaTelasTitulos);
    gtl->addWidget(RaTelasBaixa);
    baixo->addWidget(telas);

    PaBaixa = new QGroupBox(this);
    PaBaixa->setObjectName(QStringLiteral("PaBaixa"));
    auto* gb = new QGridLayout(PaBaixa);
    MaDtaBaixa = edit(PaBaixa, "MaDtaBaixa");
    MaDtaBaixa->setInputMask(QStringLiteral("99/99/9999;_"));
    MaConta = edit(PaBaixa, "MaConta", 6);
    MaConta->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), MaConta));
    MaTipo = edit(PaBaixa, "MaTipo", 4);
    MaTipo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), MaTipo));
    MaNAviso = edit(PaBaixa, "MaNAviso", 12);
    SpConta = pesquisa(PaBaixa, "SpConta");
    SpTipo = pesquisa(PaBaixa, "SpTipo");
    SpeedButton2 = new QPushButton(QStringLiteral("&Baixa"), PaBaixa);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    gb->addWidget(new QLabel(QStringLiteral("Data Baixa"), PaBaixa), 0, 0);
    gb->addWidget(MaDtaBaixa, 0, 1);
    gb->addWidget(new QLabel(QStringLiteral("Nº Conta"), PaBaixa), 1, 0);
    gb->addWidget(MaConta, 1, 1);
    gb->addWidget(SpConta, 1, 2);
    gb->addWidget(new QLabel(QStringLiteral("Tipo"), PaBaixa), 2, 0);
    gb->addWidget(MaTipo, 2, 1);
    gb->addWidget(SpTipo, 2, 2);
    gb->addWidget(new QLabel(QStringLiteral("Aviso"), PaBaixa), 3, 0);
    gb->addWidget(MaNAviso, 3, 1);
    gb->addWidget(SpeedButton2, 4, 0, 1, 3);
    // Matches RaTelasTitulos being checked at the start. The panel later follows the toggled
    // signal of RaTelasBaixa, which is not emitted for a state that never changed, so the initial
    // state has to be set here.
    PaBaixa->setEnabled(false);
    baixo->addWidget(PaBaixa);
    raiz->addLayout(baixo, 1);

    auto* rodape = new QHBoxLayout;
    auto botao = [&](QPushButton*& b, const char* nome, const char* texto) {
        b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        rodape->addWidget(b);
    };
    botao(Office97Button2, "Office97Button2", "&Imprimir Boleto");
    botao(Office97Button3, "Office97Button3", "&Recibo");
    rodape->addStretch();
    botao(Office97Button1, "Office97Button1", "&Sair");
    raiz->addLayout(rodape);

    // The list's columns by default, as the user may rearrange them.
    const QList<std::pair<const char*, const char*>> colunas{{"CL_FANTASIA", "Fantasia"},
                                                             {"TI_DUPLICATA", "Documento"},
                                                             {"TI_DTAEMISSAO", "Emissão"},
                                                             {"TI_DTAVENCIMENTO", "Vencimento"},
                                                             {"TI_DTABAIXA", "Pagamento"},
                                                             {"TI_VLRTITULO", "Valor Final"},
                                                             {"TP_CODIGO", "Tipo"},
                                                             {"TI_AVISO", "Aviso"},
                                                             {"CL_CNPJ", "CNPJ"},
                                                             {"CL_CPF", "CPF"},
                                                             {"CECODEMP", "Cód.Empresa"},
                                                             {"EM_RAZAO", "Razão Empresa"},
                                                             {"DE_DESCRICAO", "Descrição do Centro de Custo"},
                                                             {"TI_VLRJUROS", "Juros"},
                                                             {"TI_VLRMULTA", "Multa"},
                                                             {"TI_VLRDESCONTO", "Desconto"},
                                                             {"TI_PORTADOR", "Portador"},
                                                             {"TI_BAIXADO", "Baixado"},
                                                             {"TP_DESCRICAO", "Descrição  Tipo"},
                                                             {"CL_RAZAO", "Cliente"},
                                                             {"CONTA", "Conta"},
                                                             {"OBSERVACAO", "Observação"},
                                                             {"TI_REGISTRO", "Lançamento"},
                                                             {"USU_LCTO", "Usuário Lançamento"},
                                                             {"USU_BAIXA", "Usuário Baixa"},
                                                             {"USU_ALTEROU", "Quem Alterou"}};
    // This list fixes the default column order, while the captions are attached by field name
    // below. A column is therefore added or moved in the one table above.
    QStringList campos;
    for (const auto& c : colunas)
        campos << QString::fromLatin1(c.first);
    db::DataSetModel* modelo = DBGrid1->setDataSet(QuVw_Titulos.get(), campos);
    // A view does not take ownership of its delegate, so the grid is made its parent. The delegate
    // also keeps the data set's pointer, one more reason for the grid to be deleted before the
    // data set.
    DBGrid1->setItemDelegate(new SettledRowDelegate(QuVw_Titulos.get(), DBGrid1));
    for (const auto& c : colunas)
        modelo->setTitle(QString::fromLatin1(c.first), QString::fromUtf8(c.second));
    // Amounts in the Brazilian way, dates as dd/mm/yyyy.
    const auto formato = [](const QString& campo, const QVariant& v) -> QString {
        // Null has to be caught first, or a missing date or amount would go through the
        // conversions below instead of showing as blank.
        if (v.isNull())
            return {};
        // The prefix covers value, interest, fine and discount in the title list, and IT_VLRTOTAL
        // is the amount of the detail grid. An amount of 1234.5 is shown as 1.234,50.
        if (campo.startsWith(QLatin1String("TI_VLR")) || campo == QLatin1String("IT_VLRTOTAL"))
            return ui::formatNumber(lerValor(v.toString()), QStringLiteral("###,###,###,##0.00"));
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
            return v.toDate().toString(kData);
        return v.toString();
    };
    modelo->setFormatter(formato);
    const QList<std::pair<const char*, const char*>> itens{{"IT_RECEITA", "Receita"},
                                                           {"IT_DESCRICAO", "Descrição"},
                                                           {"RE_LIBERACONTABILIDADE", "Libera Cont."},
                                                           {"IT_VLRTOTAL", "Valor Total"}};
    campos.clear();
    for (const auto& c : itens)
        campos << QString::fromLatin1(c.first);
    db::DataSetModel* modeloItens = dbgDetalhes->setDataSet(QuDetalhes.get(), campos);
    for (const auto& c : itens)
        modeloItens->setTitle(QString::fromLatin1(c.first), QString::fromUtf8(c.second));
    modeloItens->setFormatter(formato);
    DBGrid1->setCodUsu(users::loggedUser().id());
    dbgDetalhes->setCodUsu(users::loggedUser().id());
    // The grids' pop-ups: the column operations and the spreadsheet export.
    auto* menuLista = new QMenu(DBGrid1);
    menuLista->setObjectName(QStringLiteral("PopupLista"));
    DBGrid1->setPopupMenu(menuLista);
    DBGrid1->setAddMenu(true);
    QAction* exportar = menuLista->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    // pedirArquivoExcel returns an empty name when the user cancels, and ExportarExcel then does
    // nothing.
    connect(exportar, &QAction::triggered, this, [this] { ExportarExcel(pedirArquivoExcel()); });
    auto* menuItens = new QMenu(dbgDetalhes);
    menuItens->setObjectName(QStringLiteral("PopupDetalhes"));
    connect(menuItens->addAction(QStringLiteral("Remover")), &QAction::triggered, dbgDetalhes,
            &ui::TKvDBGrid::RemoverColuna);
    connect(menuItens->addAction(QStringLiteral("Configurar")), &QAction::triggered, dbgDetalhes,
            &ui::TKvDBGrid::ConfigurarColunas);
    connect(menuItens->addAction(QStringLiteral("Restaurar")), &QAction::triggered, dbgDetalhes,
            &ui::TKvDBGrid::RestaurarColunas);
    connect(menuItens->addAction(QStringLiteral("Exportar para Microsoft Excel...")), &QAction::triggered,
            this, [this] { ExportarExcelItens(pedirArquivoExcel()); });
    dbgDetalhes->setPopupMenu(menuItens);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmConsultaCliTitulos::BtnLocalizarClick);
    // activated is emitted for the user's choices but not for setCurrentIndex. Code that changes
    // the order itself therefore has to call CoOrdemChange.
    connect(CoOrdem, &QComboBox::activated, this, [this] { CoOrdemChange(); });
    connect(MaInicial, &QLineEdit::editingFinished, this, &TfrmConsultaCliTitulos::MaInicialExit);
    connect(MaFinal, &QLineEdit::editingFinished, this, &TfrmConsultaCliTitulos::MaFinalExit);
    // Leaving the lower amount copies it to the upper one, so typing 150,00 once searches exactly
    // that value. A range needs the upper field to be filled afterwards.
    connect(NuInicial, &QLineEdit::editingFinished, this, [this] { NuFinal->setText(NuInicial->text()); });
    connect(MaEmpresa, &QLineEdit::editingFinished, this, [this] { MaEmpresaExit(); });
    connect(MaCCusto, &QLineEdit::editingFinished, this, [this] { MaCCustoExit(); });
    connect(MaConta, &QLineEdit::editingFinished, this, [this] { MaContaExit(); });
    connect(MaTipo, &QLineEdit::editingFinished, this, [this] { MaTipoExit(); });
    connect(SpBtnI, &QToolButton::clicked, this, &TfrmConsultaCliTitulos::SpBtnIClick);
    connect(SpBtnF, &QToolButton::clicked, this, &TfrmConsultaCliTitulos::SpBtnFClick);
    // A picked company goes through the same access check as in MaEmpresaExit, because setText
    // does not trigger the exit handler. Closing the search without a choice keeps the current
    // company.
    connect(SpEmpresa, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
        if (codigo.trimmed().isEmpty())
            return;
        MaEmpresa->setText(codigo.trimmed());
        users::frmUsuFiles().ValidarEmpresa(MaEmpresa->text(), MaEmpresa, false);
    });
    connect(SpCCusto, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaDepartamento(QStringLiteral("TfrmCadDepartamentos"), codigo, QString(), registro);
        if (!codigo.trimmed().isEmpty())
            MaCCusto->setText(codigo.trimmed());
    });
    connect(SpConta, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
        if (!codigo.trimmed().isEmpty())
            MaConta->setText(codigo.trimmed());
    });
    // The picked code is run through MaTipoExit so that it is normalised and checked against the
    // company like a typed one.
    connect(SpTipo, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, MaEmpresa->text(), QString(), registro);
        if (!codigo.trimmed().isEmpty()) {
            MaTipo->setText(codigo.trimmed());
            MaTipoExit();
        }
    });
    connect(SpeedButton2, &QPushButton::clicked, this, &TfrmConsultaCliTitulos::SpeedButton2Click);
    // Inside another window, closing that window sends no close event to this widget. The close()
    // that follows makes closeEvent run, and that is where the field values are saved.
    connect(Office97Button1, &QPushButton::clicked, this, [this] {
        if (QWidget* w = window(); w && w != this)
            w->close();
        close();
    });
    connect(Office97Button2, &QPushButton::clicked, this, &TfrmConsultaCliTitulos::Office97Button2Click);
    connect(Office97Button3, &QPushButton::clicked, this, &TfrmConsultaCliTitulos::Office97Button3Click);
    connect(RaTelasBaixa, &QRadioButton::toggled, PaBaixa, &QWidget::setEnabled);
    // clicked, unlike toggled, is not emitted by setChecked. Restoring the remembered state
    // therefore does not start a search.
    connect(CheckBoxAberto, &QCheckBox::clicked, this, [this] { BtnLocalizarClick(); });
    connect(ckbDetalhes, &QCheckBox::clicked, this, &TfrmConsultaCliTitulos::ckbDetalhesClick);
    connect(CheckBoxCalculadora, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado)
            ui::TfgaCalcu::Mostrar(this);
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    // Each cursor move in the list refreshes the company line and the details, whether it comes
    // from the user or from code such as irParaUltimo.
    connect(QuVw_Titulos.get(), &db::DataSet::scrolled, this, [this] { atualizarDetalhes(); });
    // The filter serves F2 in the code fields and the mouse click that fills MaDataI with today's
    // date.
    for (QWidget* w : std::initializer_list<QWidget*>{MaEmpresa, MaCCusto, MaInicial, MaFinal, MaConta,
                                                      MaTipo, MaNAviso, MaDataI})
        w->installEventFilter(this);
    resize(1100, 720);
}

// Without both rights the choice falls back to RaTelasTitulos. As the radio buttons exclude each
// other, that unchecks RaTelasBaixa and, through its toggled signal, disables PaBaixa.
void TfrmConsultaCliTitulos::setPermissoesBaixa(const users::Rights& direitos)
{
    permissoesBaixa_ = direitos;
    RaTelasBaixa->setVisible(direitos.Visible);
    RaTelasBaixa->setEnabled(direitos.Enable);
    if (!direitos.Enable || !direitos.Visible)
        RaTelasTitulos->setChecked(true);
}

// The rights belong to the settlement's menu item, not to this form. A temporary object takes over
// the current user and program and is pointed at that item, so the shared configModulos() is left
// unchanged. If loading fails, the rights set before stay in force.
void TfrmConsultaCliTitulos::carregarPermissoesBaixa()
{
    try {
        users::TConfigModulos baixa;
        baixa.Usuario = users::configModulos().Usuario;
        baixa.Programa = users::configModulos().Programa;
        baixa.NomeMenu = QStringLiteral("FrmBaixaCliente");
        baixa.NomeForm = QStringLiteral("frmBaixaCliente");
        baixa.CarregarPermissoesMenu();
        setPermissoesBaixa(baixa);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
}

// Must run before the form is shown. It sets mostrou_ so that showEvent does not restore the
// remembered values over what the caller asked for.
void TfrmConsultaCliTitulos::applyRequest(const Request& pedido)
{
    mostrou_ = true;
    // In this mode the form is a picker: nothing is searched yet, and a double click later stores
    // the title in TituloSelecionado and closes the form.
    if (pedido.localizar) {
        ModoLocalizar = true;
        restaurarValores();
        return;
    }
    // A caller's search runs with the creation defaults for what it does not
    // set; the remembered values come back afterwards without a search.
    CoOrdem->setCurrentIndex(pedido.ordem);
    CoOrdemChange();
    MaInicial->setText(pedido.reduzidoInicial);
    MaFinal->setText(pedido.reduzidoFinal);
    // The caller gives the client's key directly, so the lookup by short code in MaInicialExit is
    // not needed. An empty string stands for no client.
    CodigoCliente = pedido.cliente > 0 ? QString::number(pedido.cliente) : QString();
    MaEmpresa->setText(pedido.empresa.isEmpty() ? configuracaoEmpresa().CECODEMP : pedido.empresa);
    if (pedido.dataInicial.isValid())
        MaDataI->setText(pedido.dataInicial.toString(kData));
    if (pedido.dataFinal.isValid())
        MaDataF->setText(pedido.dataFinal.toString(kData));
    BtnLocalizarClick();
    if (pedido.irParaUltimo)
        irParaUltimo();
    // Saved because restaurarValores may replace the order and company, and the CoOrdemChange it
    // calls clears both limits.
    const QString inicial = MaInicial->text(), final_ = MaFinal->text(), empresa = MaEmpresa->text();
    const int ordem = CoOrdem->currentIndex();
    restaurarValores();
    // The list keeps the caller's result, and so do the edits that made it.
    CoOrdem->setCurrentIndex(ordem);
    // Has to come before the limits are written back, because it clears them and sets the masks
    // and visibility of the order.
    CoOrdemChange();
    MaInicial->setText(inicial);
    MaFinal->setText(final_);
    MaEmpresa->setText(empresa);
}

void TfrmConsultaCliTitulos::irParaUltimo()
{
    if (QuVw_Titulos->isOpen() && !QuVw_Titulos->isEmpty()) {
        QuVw_Titulos->last();
        // recNo counts from 1 and grid rows from 0, so record 5 is row 4.
        DBGrid1->selectRow(QuVw_Titulos->recNo() - 1);
    }
}

void TfrmConsultaCliTitulos::restaurarValores()
{
    // Each remembered value replaces what the form holds; a value never
    // remembered (or remembered blank) leaves the creation's default, so a
    // first opening searches the company's open titles due today.
    const QString e = configuracaoGlobal().codigo;
    // The key is the widget's name followed by the global code, so with code 7 the start date is
    // kept under MaDataI7. Installations with different codes can share the ini file without
    // mixing their values.
    auto ler = [&](const char* chave) {
        return LerIni(kSecaoConsultaCliTitulos, QString::fromLatin1(chave) + e, QString(), kIni);
    };
    auto texto = [&](QLineEdit* campo, const char* chave) {
        const QString v = ler(chave);
        if (!v.trimmed().isEmpty())
            campo->setText(v);
    };
    auto caixa = [&](QCheckBox* c, const char* chave) {
        const QString v = ler(chave).trimmed();
        if (!v.isEmpty())
            c->setChecked(v == QLatin1String("S"));
    };
    texto(MaDataI, "MaDataI");
    texto(MaEmpresa, "MaEmpresa");
    texto(MaCCusto, "MaCCusto");
    // The check for blank is needed because toInt turns an empty string into 0, which would
    // silently select the first order.
    if (!ler("CoOrdem").trimmed().isEmpty())
        CoOrdem->setCurrentIndex(ler("CoOrdem").toInt());
    texto(MaInicial, "MaInicial");
    texto(MaFinal, "MaFinal");
    if (!ler("CoData").trimmed().isEmpty())
        CoData->setCurrentIndex(ler("CoData").toInt());
    texto(MaDataF, "MaDataF");
    caixa(CK_UtilizacaoSaldo, "CK_UtilizacaoSaldo");
    caixa(CheckBoxAberto, "CheckBoxAberto");
    caixa(CheckBoxCalculadora, "CheckBoxCalculadora");
    caixa(ckbDetalhes, "ckbDetalhes");
    CoOrdemChange();
    // setChecked does not emit clicked, so the visibility of the detail grid has to be brought in
    // line by hand.
    ckbDetalhesClick();
}

// The counterpart of restaurarValores: both must use the same key names and the same global code,
// or a saved value will not be found again.
void TfrmConsultaCliTitulos::gravarValores()
{
    const QString e = configuracaoGlobal().codigo;
    auto gravar = [&](const char* chave, const QString& valor) {
        GravarIni(kSecaoConsultaCliTitulos, QString::fromLatin1(chave) + e, valor, kIni);
    };
    // An incomplete date is saved as blank. restaurarValores takes blank as never remembered, so
    // the next opening keeps the creation default, today's date.
    gravar("MaDataI", lerData(MaDataI).isValid() ? MaDataI->text() : QString());
    gravar("MaEmpresa", MaEmpresa->text());
    gravar("MaCCusto", MaCCusto->text());
    gravar("CoOrdem", QString::number(CoOrdem->currentIndex()));
    gravar("MaInicial", MaInicial->text());
    gravar("MaFinal", MaFinal->text());
    gravar("CoData", QString::number(CoData->currentIndex()));
    gravar("MaDataF", lerData(MaDataF).isValid() ? MaDataF->text() : QString());
    gravar("NuDataI", NuInicial->text());
    gravar("NuDataF", NuFinal->text());
    gravar("CK_UtilizacaoSaldo", simNao(CK_UtilizacaoSaldo));
    gravar("CheckBoxAberto", simNao(CheckBoxAberto));
    gravar("CheckBoxCalculadora", simNao(CheckBoxCalculadora));
    gravar("ckbDetalhes", simNao(ckbDetalhes));
}

void TfrmConsultaCliTitulos::showEvent(QShowEvent* event)
{
    // Opened from the menu: the remembered values, no search.
    if (!mostrou_) {
        mostrou_ = true;
        restaurarValores();
    }
    QWidget::showEvent(event);
}

// Saving happens here and not in the destructor, while the fields are still intact. Destroying the
// form without closing it saves nothing.
void TfrmConsultaCliTitulos::closeEvent(QCloseEvent* event)
{
    gravarValores();
    QWidget::closeEvent(event);
}

// Puts the range fields into a common state first, so that no case inherits a mask or a hidden
// field from the previous order, then adjusts them to the chosen one. The typed limits are cleared
// on the way; a caller that wants to keep them must write them again afterwards, as applyRequest
// does.
void TfrmConsultaCliTitulos::CoOrdemChange()
{
    for (QLineEdit* e : {MaInicial, MaFinal}) {
        e->clear();
        e->setInputMask(QString());
        e->setVisible(true);
        e->setEnabled(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LbInicial, LbFinal, SpBtnI, SpBtnF}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    LbInicial->setText(QStringLiteral("Inicial"));
    chkZerar->hide();
    chkContendo->hide();
    // One company flag ticks both document options. They are ticked even under other orders, where
    // they stay hidden and MaInicialExit does not consult chkZerar.
    const bool completar = configuracaoEmpresa().flag(QStringLiteral("CO_COMPL_CAMPO_DOCUMENTO"));
    chkZerar->setChecked(completar);
    chkContendo->setChecked(completar);
    NuInicial->hide();
    NuFinal->hide();
    auto esconderFinal = [&] {
        for (QWidget* w : std::initializer_list<QWidget*>{MaFinal, LbFinal, SpBtnF})
            w->hide();
    };
    switch (CoOrdem->currentIndex()) {
    // This order has no limits of its own, since the date range has its separate fields.
    case PortfolioFilter::Data:
        for (QWidget* w :
             std::initializer_list<QWidget*>{MaInicial, MaFinal, LbInicial, LbFinal, SpBtnI, SpBtnF}) {
            w->hide();
            w->setEnabled(false);
        }
        break;
    case PortfolioFilter::Documento:
        SpBtnI->hide();
        SpBtnF->hide();
        chkZerar->show();
        chkContendo->show();
        break;
    case PortfolioFilter::AvisoBancario:
    case PortfolioFilter::Lancamento:
        SpBtnI->setEnabled(false);
        SpBtnF->setEnabled(false);
        break;
    // Amounts are typed in the Nu fields, which take the place of the Ma fields in the same cells.
    case PortfolioFilter::Valor:
        MaInicial->hide();
        MaFinal->hide();
        SpBtnI->setEnabled(false);
        SpBtnF->setEnabled(false);
        NuInicial->show();
        NuFinal->show();
        break;
    // A search for one client has no upper limit. MaInicialExit still copies the code into the
    // hidden MaFinal, so both limits agree.
    case PortfolioFilter::Cliente:
        MaInicial->setInputMask(QStringLiteral(">99999;_"));
        LbInicial->setText(QStringLiteral("Cód."));
        esconderFinal();
        break;
    // The blank character here is a space and the dot is part of the mask. An untouched field
    // therefore reads as "." and not as an empty string.
    case PortfolioFilter::Receitas:
        MaInicial->setInputMask(QStringLiteral("999.999; "));
        MaFinal->setInputMask(QStringLiteral("999.999; "));
        break;
    case PortfolioFilter::Tipo:
        LbInicial->setText(QStringLiteral("Cód."));
        esconderFinal();
        break;
    case PortfolioFilter::ContaCorrente:
        esconderFinal();
        MaFinal->setEnabled(false);
        break;
    }
    if (chkContendo->isVisible() && chkContendo->isChecked()) {
        MaFinal->hide();
        LbFinal->hide();
    }
}

// Normalises the typed limit or resolves it to a key, as the order requires, and then copies it to
// MaFinal. A single code thus searches just itself, and a range is made by editing MaFinal
// afterwards.
void TfrmConsultaCliTitulos::MaInicialExit()
{
    switch (CoOrdem->currentIndex()) {
    case PortfolioFilter::Documento:
        if (chkZerar->isChecked())
            MaInicial->setText(P::zerarDocumentoInicial(
                MaInicial->text(), ReceivableTitleLookups::caracterSufixo(configuracaoEmpresa().CECODEMP)));
        break;
    case PortfolioFilter::Cliente:
        if (!MaInicial->text().trimmed().isEmpty()) {
            // The filter needs the client's key, not the short code on screen. The code is looked
            // up within the company in the field or, if that is blank, the configured one.
            CodigoCliente = P::clientePorReduzido(
                MaInicial->text().trimmed(),
                MaEmpresa->text().trimmed().isEmpty() ? configuracaoEmpresa().CECODEMP : MaEmpresa->text());
            // "0" is the lookup's answer for an unknown client. The code stays in the field, with
            // the focus, for correction.
            if (CodigoCliente == QLatin1String("0")) {
                MessageService::error(legenda(), QStringLiteral("Cliente não encontrado !"));
                MaInicial->setFocus();
            }
        }
        break;
    case PortfolioFilter::Tipo:
        if (!MaInicial->text().trimmed().isEmpty())
            MaInicial->setText(P::codigoTipo(MaInicial->text()));
        break;
    case PortfolioFilter::ContaCorrente:
        // As with clients, the filter carries the account's registry besides the typed code.
        RegistroContaFiltro = P::registroConta(MaInicial->text());
        break;
    default:
        break;
    }
    MaFinal->setText(MaInicial->text());
}

void TfrmConsultaCliTitulos::MaFinalExit()
{
    // When searching by content, the upper limit is hidden and not used, so there is nothing to
    // pad.
    if (CoOrdem->currentIndex() == PortfolioFilter::Documento && chkZerar->isChecked() &&
        !chkContendo->isChecked())
        MaFinal->setText(P::zerarDocumentoFinal(MaFinal->text()));
}

// Returns whether the company can be used. Blank is accepted and leaves the company open. The test
// for the focus on Office97Button1 lets the user leave through "&Sair" without being stopped by a
// message about a half-typed code.
bool TfrmConsultaCliTitulos::MaEmpresaExit()
{
    if (MaEmpresa->text().trimmed().isEmpty() || Office97Button1->hasFocus())
        return true;
    bool ok = false;
    const int n = MaEmpresa->text().trimmed().toInt(&ok);
    // Pads to four digits, so 12 becomes 0012. Text that is no number becomes 0000 and goes
    // through the same existence check.
    MaEmpresa->setText(QStringLiteral("%1").arg(ok ? n : 0, 4, 10, QLatin1Char('0')));
    if (!ReceivableTitleLookups::empresaExiste(MaEmpresa->text())) {
        MessageService::warning(legenda(), QStringLiteral("A Empresa Informada é invalida!!!"));
        MaEmpresa->clear();
        return false;
    }
    return users::frmUsuFiles().ValidarEmpresa(MaEmpresa->text(), MaEmpresa, false);
}

bool TfrmConsultaCliTitulos::MaCCustoExit()
{
    if (MaCCusto->text().trimmed().isEmpty())
        return true;
    bool ok = false;
    const int n = MaCCusto->text().trimmed().toInt(&ok);
    MaCCusto->setText(QStringLiteral("%1").arg(ok ? n : 0, 4, 10, QLatin1Char('0')));
    // The check takes the number while the field shows it padded: 7 is displayed as 0007 and
    // looked up as 7.
    if (!ReceivablesPortfolio::centroCustoExiste(ok ? n : 0)) {
        MessageService::warning(legenda(), QStringLiteral("Centro de custo inválido!!!"));
        MaCCusto->clear();
        return false;
    }
    return true;
}

void TfrmConsultaCliTitulos::SpBtnIClick()
{
    QString codigo, registro;
    switch (CoOrdem->currentIndex()) {
    case PortfolioFilter::Cliente:
        ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, MaEmpresa->text(), QString(),
                                    registro);
        if (codigo.trimmed().isEmpty() || codigo.trimmed() == QLatin1String("0"))
            return;
        // The search already returns the client's key, so this case finishes here instead of going
        // through the lookup in MaInicialExit.
        CodigoCliente = registro;
        MaInicial->setText(codigo.trimmed());
        MaFinal->setText(codigo.trimmed());
        return;
    case PortfolioFilter::Receitas:
        ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, MaEmpresa->text(), registro);
        break;
    case PortfolioFilter::Tipo:
        ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, MaEmpresa->text(), QString(), registro);
        break;
    case PortfolioFilter::ContaCorrente:
        RegistroContaFiltro.clear();
        ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
        break;
    default:
        return;
    }
    if (codigo.trimmed().isEmpty())
        return;
    MaInicial->setText(codigo.trimmed());
    // Run by hand because setText does not emit editingFinished. It normalises the picked code,
    // resolves an account to its registry and copies the result to MaFinal.
    MaInicialExit();
}

void TfrmConsultaCliTitulos::SpBtnFClick()
{
    QString codigo, registro;
    // Of all the orders, Receitas alone has a search for the upper limit.
    if (CoOrdem->currentIndex() == PortfolioFilter::Receitas)
        ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, MaEmpresa->text(), registro);
    else
        return;
    if (codigo.trimmed().isEmpty())
        return;
    MaFinal->setText(codigo.trimmed());
    MaFinalExit();
}

// Takes a snapshot of the screen without judging it. An unreadable date stays an invalid QDate,
// and BtnLocalizarClick passes the result to verificar before searching. The keys resolved by the
// exit handlers travel beside the typed codes, and the seller is looked up anew for the logged
// user at each call.
PortfolioFilter TfrmConsultaCliTitulos::filtro() const
{
    PortfolioFilter f;
    f.ordem = CoOrdem->currentIndex();
    f.colunaData = CoData->currentIndex();
    f.inicio = lerData(MaDataI);
    f.fim = lerData(MaDataF);
    f.inicial = MaInicial->text();
    f.final_ = MaFinal->text();
    f.valorInicial = lerValor(NuInicial->text());
    f.valorFinal = lerValor(NuFinal->text());
    f.contendo = chkContendo->isChecked();
    f.empresa = MaEmpresa->text().trimmed();
    // The user's companies are passed along with the company in the field, so that the query can
    // stay within them when that field is blank.
    const users::LoggedUser::Empresas e = users::loggedUser().empresas();
    f.todasEmpresas = e.todas;
    f.empresasUsuario = e.codigos;
    f.centroCusto = MaCCusto->text();
    f.somenteAberto = CheckBoxAberto->isChecked();
    f.utilizacaoSaldo = CK_UtilizacaoSaldo->isChecked();
    f.codigoCliente = CodigoCliente;
    f.registroConta = RegistroContaFiltro;
    f.vendedor = P::vendedorDoUsuario(users::loggedUser().id());
    return f;
}

void TfrmConsultaCliTitulos::BtnLocalizarClick()
{
    try {
        // Repeated here because a search can also start from applyRequest or a check box, where
        // the company field's exit handler has not necessarily run.
        if (!MaEmpresa->text().trimmed().isEmpty() &&
            !users::frmUsuFiles().ValidarEmpresa(MaEmpresa->text(), MaEmpresa, false))
            return;
        PortfolioFilter f = filtro();
        const QString recusa = P::verificar(f);
        // verificar may rewrite the limits of these two orders in f. They are shown again even on
        // a refusal, so the user sees the values that were judged.
        if (f.ordem == PortfolioFilter::Receitas || f.ordem == PortfolioFilter::Lancamento) {
            MaInicial->setText(f.inicial);
            MaFinal->setText(f.final_);
        }
        if (!recusa.isEmpty()) {
            // The wording decides the treatment: texts beginning with "Informe" are requests for
            // input and come as a warning, the others as an error with the focus on a date.
            // Rewording a message in verificar can therefore change its handling here.
            if (recusa.startsWith(QStringLiteral("Informe"))) {
                MessageService::warning(legenda(), recusa);
            } else {
                MessageService::error(legenda(), recusa);
                (f.inicio.isValid() ? MaDataF : MaDataI)->setFocus();
            }
            return;
        }
        const PortfolioStatement s = P::lista(f);
        // Both sets run the same statement with the same parameters. The export works on
        // qryGeraExcel and so does not disturb the cursor that the grid and the detail lines
        // follow.
        for (db::DataSet* d : {QuVw_Titulos.get(), qryGeraExcel.get()}) {
            d->close();
            d->setSql(s.sql);
            for (auto it = s.valores.begin(); it != s.valores.end(); ++it)
                d->setParam(it.key(), it.value());
            d->open();
        }
        // The totals come from a call of their own with the same filter, not from adding up the
        // rows in the grid.
        totais_ = P::calcularTotais(f);
        QuVw_Titulos->first();
        mostrarTotais();
        // Called explicitly so that an empty result also clears the company line and closes the
        // details of the previous search.
        atualizarDetalhes();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
}

// Re-reads the list after the settlement dialog and returns to the title that was treated. With
// zero or less the cursor stays where refresh leaves it. Unlike BtnLocalizarClick it keeps the
// statement already set.
void TfrmConsultaCliTitulos::abrirLista(int posicionarEm)
{
    QuVw_Titulos->refresh();
    if (posicionarEm > 0)
        QuVw_Titulos->locate(QStringLiteral("TI_REGISTRO"), posicionarEm);
    totais_ = P::calcularTotais(filtro());
    mostrarTotais();
}

void TfrmConsultaCliTitulos::mostrarTotais()
{
    const PortfolioTotals& t = totais_;
    const QString dinheiro = QStringLiteral("#,###,##0.00");
    // Counts with thousands separators, as the sums.
    const auto contagem = [](qint64 n) {
        return ui::formatNumber(Decimal::fromString(QString::number(n)), QStringLiteral("#,###,##"));
    };
    Label_Qtde_Aberto->setText(contagem(t.qtdeAberto));
    Label_Qtde_Baixado->setText(contagem(t.qtdeBaixado));
    Label_Qtde_Total->setText(contagem(t.qtdeTotal()));
    Label_Valor_Aberto->setText(ui::formatNumber(t.valorAberto, dinheiro));
    Label_Valor_baixado->setText(ui::formatNumber(t.valorBaixado, dinheiro));
    Label_Valor_Total->setText(ui::formatNumber(t.valorTotal(), dinheiro));
    // The percentages divide by the total, so it must be positive. With 250,00 open and 750,00
    // settled, the open share is 250 * 100 / 1000, shown as 25,00%, and the settled one 75,00%.
    if (t.valorTotal().sign() > 0) {
        const Decimal cem = Decimal::fromString(QStringLiteral("100"));
        Label_Por_Aberto->setText(
            ui::formatNumber((t.valorAberto * cem).divided(t.valorTotal(), 4), dinheiro) + QLatin1Char('%'));
        Label_Por_Baixado->setText(
            ui::formatNumber((t.valorBaixado * cem).divided(t.valorTotal(), 4), dinheiro) + QLatin1Char('%'));
    }
}

// Runs at each cursor move. The company line is written before the details are considered, so it
// stays current even while ckbDetalhes is unticked.
void TfrmConsultaCliTitulos::atualizarDetalhes()
{
    if (QuVw_Titulos->isOpen() && !QuVw_Titulos->isEmpty()) {
        const int registro = int(QuVw_Titulos->field(QStringLiteral("TI_REGISTRO")).asInteger());
        const QString linha =
            QuVw_Titulos->field(QStringLiteral("EM_RAZAO")).asString().trimmed() + QStringLiteral(" (") +
            QuVw_Titulos->field(QStringLiteral("CECODEMP")).asString() + QStringLiteral(")  ") +
            QuVw_Titulos->field(QStringLiteral("DE_DESCRICAO")).asString().trimmed();
        LbEmpresaLinha->setText(linha);
        if (!ckbDetalhes->isChecked())
            return;
        // The title whose lines are loaded is remembered in a dynamic property of the data set. A
        // repeated signal for the same title then costs no new query.
        if (QuDetalhes->isOpen() && QuDetalhes->property("titulo").toInt() == registro)
            return;
        QuDetalhes->close();
        QuDetalhes->setSql(ReceivablesPortfolio::linhasDoTitulo());
        QuDetalhes->setParam(QStringLiteral("Titulo"), registro);
        QuDetalhes->open();
        QuDetalhes->setProperty("titulo", registro);
    } else {
        LbEmpresaLinha->clear();
        QuDetalhes->close();
    }
}

void TfrmConsultaCliTitulos::ckbDetalhesClick()
{
    // Resets the remembered title so that ticking the box reads the lines again, even when the
    // cursor has not moved in the meantime.
    QuDetalhes->setProperty("titulo", 0);
    atualizarDetalhes();
    dbgDetalhes->setVisible(ckbDetalhes->isChecked());
}

// The result holds row indexes into QuVw_Titulos, read with value(row, field) without moving the
// cursor. They are valid until the list is searched again, and their order is the selection
// model's.
QList<int> TfrmConsultaCliTitulos::linhasSelecionadas() const
{
    QList<int> linhas;
    // A view has no selection model until it is given a model.
    if (!DBGrid1->selectionModel())
        return linhas;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
        linhas << i.row();
    return linhas;
}

// The double click has three outcomes: in ModoLocalizar it returns the title to the opener, with
// RaTelasBaixa and the right to settle it opens the settlement form, and otherwise the title's own
// form.
void TfrmConsultaCliTitulos::DBGrid1DblClick()
{
    db::DataSet& l = *QuVw_Titulos;
    if (!l.isOpen() || l.isEmpty())
        return;
    const int registro = int(l.field(QStringLiteral("TI_REGISTRO")).asInteger());
    if (ModoLocalizar) {
        // Stored before the click on "&Sair", because that closes the form.
        TituloSelecionado = registro;
        Office97Button1->click();
        return;
    }
    if (RaTelasBaixa->isChecked() && permissoesBaixa_.Enable) {
        const QDate vencimento = l.field(QStringLiteral("TI_DTAVENCIMENTO")).value().toDate();
        try {
            // The month of the due date decides, not that of the settlement: a title due on 15/03
            // is refused once March is closed. If the check itself fails, the operation stops as
            // well.
            if (vencimento.isValid() && MesFechadoFinanceiro(vencimento.month(), vencimento.year())) {
                MessageService::warning(
                    legenda(), QStringLiteral("Não é possível efetuar esta operação, mês já está fechado."));
                return;
            }
        } catch (const std::exception& e) {
            MessageService::error(legenda(), textoDoErro(e));
            return;
        }
        const int contaLinha = int(l.field(QStringLiteral("CT_CODIGO")).asInteger());
        const QDate data = lerData(MaDtaBaixa);
        ClientSettlementRequest p;
        p.registro = registro;
        p.aviso = l.field(QStringLiteral("TI_AVISO")).asString();
        // The row's account comes first and MaConta fills in when there is none. For an open title
        // MaConta then takes precedence below: with 12 in the row and 30 typed, an open title goes
        // with 30 and a settled one with 12.
        p.codigoConta = contaLinha != 0 ? contaLinha : MaConta->text().toInt();
        p.empresa = l.field(QStringLiteral("CECODEMP")).asString();
        if (l.field(QStringLiteral("TI_BAIXADO")).asString() != QLatin1String("S")) {
            p.modo = 1;
            if (!MaNAviso->text().trimmed().isEmpty())
                p.aviso = MaNAviso->text();
            p.codigoTipo = MaTipo->text().trimmed().isEmpty()
                               ? l.field(QStringLiteral("TP_CODIGO")).asString()
                               : MaTipo->text();
            if (!MaConta->text().trimmed().isEmpty())
                p.codigoConta = MaConta->text().toInt();
        } else {
            // For a settled title the row's own type and notice are shown, and what is typed in
            // PaBaixa for new settlements is ignored.
            p.modo = 3;
            p.codigoTipo = l.field(QStringLiteral("TP_CODIGO")).asString();
        }
        // The field carries the proposed settlement date. The settlement form writes it into
        // MaBaixa, so the date typed in PaBaixa is preferred and the due date is the fallback.
        p.vencimento = data.isValid() ? data : vencimento;
        p.valorTitulo = l.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
        p.historico = l.field(QStringLiteral("OBSERVACAO")).asString();
        try {
            ui::openForm<ClientSettlementRequest, ClientSettlementResult>(
                this, QStringLiteral("TfrmBaixaCliente"), p);
        } catch (const std::exception& e) {
            MessageService::error(legenda(), textoDoErro(e));
        }
        // Done whatever the outcome, since the dialog's result is not examined here. A settlement
        // or a cancellation both change the row and the totals.
        abrirLista(registro);
        return;
    }
    ReceivableTitleRequest p;
    p.registro = registro;
    p.empresa = l.field(QStringLiteral("CECODEMP")).asString();
    p.semLocalizar = true;
    try {
        ui::openForm<ReceivableTitleRequest, ReceivableTitleResult>(this, QStringLiteral("TfrmReceberTit"),
                                                                    p);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
}

// Checks the user's access first and the account's existence second. A failed access check counts
// as a refusal. A forbidden code is erased, whereas an unknown one stays in the field to be
// corrected.
bool TfrmConsultaCliTitulos::MaContaExit()
{
    if (MaConta->text().trimmed().isEmpty())
        return true;
    bool permitida = false;
    try {
        permitida = users::frmUsuFiles().ValidarConta(MaConta->text().trimmed());
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
    if (!permitida) {
        MaConta->clear();
        MaConta->setFocus();
        return false;
    }
    if (P::registroConta(MaConta->text()).isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("Conta Inválida."));
        MaConta->setFocus();
        return false;
    }
    return true;
}

bool TfrmConsultaCliTitulos::MaTipoExit()
{
    if (MaTipo->text().trimmed().isEmpty())
        return true;
    // Normalised before the lookup, so the field shows the very code that is checked and later
    // sent with the settlement.
    MaTipo->setText(P::codigoTipo(MaTipo->text()));
    const QString empresa =
        MaEmpresa->text().trimmed().isEmpty() ? configuracaoEmpresa().CECODEMP : MaEmpresa->text();
    if (!ReceivableTitleLookups::tipoPorCodigo(MaTipo->text(), empresa)) {
        MessageService::warning(legenda(), QStringLiteral("Tipo inválido."));
        MaTipo->setFocus();
        return false;
    }
    return true;
}

void TfrmConsultaCliTitulos::SpeedButton2Click()
{
    // F2 in MaNAviso also leads here without passing through the button, so the screen choice and
    // the right are tested again.
    if (!RaTelasBaixa->isChecked() || !permissoesBaixa_.Enable)
        return;
    const QList<int> linhas = linhasSelecionadas();
    if (MessageService::question(legenda(), QStringLiteral("Existe(m) %1 título(s) selecionado(s).\n\r"
                                                           "Deseja baixar todos os titulos selecionados?")
                                                .arg(linhas.size())) != MessageButton::Yes)
        return;
    BatchSettlementRequest p;
    p.data = lerData(MaDtaBaixa);
    p.conta = MaConta->text();
    p.tipo = MaTipo->text();
    p.aviso = MaNAviso->text();
    const db::DataSet& l = *QuVw_Titulos;
    for (int r : linhas) {
        auto valor = [&](const char* campo) { return l.value(r, l.fieldIndex(QString::fromLatin1(campo))); };
        // A row counts as settled when three things agree: a positive settled amount, the "S" mark
        // and a valid settlement date. A row marked "S" with 0,00 settled is sent as open. The
        // flag goes with each title, so that verificar can judge the selection.
        const bool baixado = lerValor(valor("TI_VLRBAIXADO").toString()).sign() > 0 &&
                             valor("TI_BAIXADO").toString() == QLatin1String("S") &&
                             valor("TI_DTABAIXA").toDate().isValid();
        p.titulos << BatchSettlementRequest::Linha{valor("TI_REGISTRO").toInt(), baixado};
    }
    try {
        // Nothing has been written at this point. The refusal may bring a date to put in
        // MaDtaBaixa and the name of the field to focus.
        if (const auto recusa = ReceivableBatchSettlement::verificar(p)) {
            if (recusa->aviso)
                MessageService::warning(legenda(), recusa->texto);
            else
                MessageService::information(legenda(), recusa->texto);
            if (recusa->dataForcada.isValid())
                MaDtaBaixa->setText(recusa->dataForcada.toString(kData));
            // Found by object name, so the names given in montar must agree with those the check
            // returns. An unknown name moves no focus.
            if (auto* campo = findChild<QWidget*>(recusa->campo))
                campo->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList avisos;
    // The error is noted and not reported inside the handler, so that the wait cursor is removed
    // first. Each override must be matched by one restore, or the application keeps the wait
    // cursor.
    bool falhou = false;
    try {
        avisos = ReceivableBatchSettlement::baixar(p, users::loggedUser().id());
    } catch (const std::exception&) {
        falhou = true;
    }
    QApplication::restoreOverrideCursor();
    if (falhou) {
        MessageService::error(legenda(), QStringLiteral("Não foi possível atualizar os dados!"));
        return;
    }
    // Messages returned for the batch do not make it a failure: they are shown one by one before
    // the closing message.
    for (const QString& a : avisos)
        MessageService::error(legenda(), a);
    MessageService::information(legenda(), QStringLiteral("Títulos baixados."));
    // A full search, and not abrirLista, because qryGeraExcel has to show the settlements as well.
    BtnLocalizarClick();
}

void TfrmConsultaCliTitulos::Office97Button2Click()
{
    const db::DataSet& l = *QuVw_Titulos;
    const QList<int> linhas = linhasSelecionadas();
    if (!l.isOpen() || l.isEmpty() || linhas.isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("Nenhum título selecionado."));
        return;
    }
    BoletoPrintRequest p;
    // One selected title fills the request from its data. With several selected, the request goes
    // out with its default values and the boleto form is opened without a given title.
    if (linhas.size() == 1) {
        // The row under the cursor, whichever is selected.
        if (l.field(QStringLiteral("CT_CONTA")).asString().trimmed().isEmpty()) {
            MessageService::warning(
                legenda(), QStringLiteral("Não é possível imprimir um boleto com a Conta em Branco."));
            return;
        }
        p.umTitulo = true;
        p.registroTitulo = int(l.field(QStringLiteral("TI_REGISTRO")).asInteger());
        p.empresa = l.field(QStringLiteral("CECODEMP")).asString();
        p.clienteReduzido = l.field(QStringLiteral("CL_REDUZIDO")).asString();
        p.clienteFantasia = l.field(QStringLiteral("CL_FANTASIA")).asString();
        p.contaCodigo = l.field(QStringLiteral("CT_CODIGO")).asString();
        p.codigoBanco = l.field(QStringLiteral("BC_CODIGO")).asString().trimmed();
        p.vencimento = l.field(QStringLiteral("TI_DTAVENCIMENTO")).value().toDate();
        // False for the five bank codes listed and true for the others: 341 gives false, 237 gives
        // true. The code is compared as text, which is why it is trimmed above.
        p.carregarConfiguracao =
            !QStringList{QStringLiteral("353"), QStringLiteral("409"), QStringLiteral("33"),
                         QStringLiteral("356"), QStringLiteral("341")}
                 .contains(p.codigoBanco);
    }
    try {
        ui::openForm<BoletoPrintRequest, BoletoPrintResult>(this, QStringLiteral("TFRMPrintBoleto"), p);
    } catch (const ui::FormEntryMismatch&) {
        // The boleto form does not take the portfolio's request yet.
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
}

void TfrmConsultaCliTitulos::Office97Button3Click()
{
    const db::DataSet& l = *QuVw_Titulos;
    QList<int> titulos;
    for (int r : linhasSelecionadas())
        titulos << l.value(r, l.fieldIndex(QStringLiteral("TI_REGISTRO"))).toInt();
    QString comum;
    try {
        // A single receipt needs one client, so the titles must share the same CFCODIGO. An empty
        // selection gives the same empty result as differing clients, and the message below
        // therefore names both causes.
        comum = titulos.isEmpty() ? QString() : ValorComumTitulos(titulos, QStringLiteral("CFCODIGO"), true);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
        return;
    }
    if (comum.isEmpty()) {
        MessageService::warning(
            legenda(), QStringLiteral("Não é possível emitir recibo único para clientes diferentes ou\r"
                                      "você não marcou nenhum título na grade."));
        return;
    }
    ReceiptPrintRequest p;
    // The titles come from the selection, while company, type, account and notice are read from
    // the row under the cursor.
    p.empresaCabecalho = l.field(QStringLiteral("CECODEMP")).asString();
    p.titulos = titulos;
    p.tipo = l.field(QStringLiteral("TP_CODIGO")).asString();
    p.conta = l.field(QStringLiteral("CT_CODIGO")).asString();
    p.aviso = l.field(QStringLiteral("TI_AVISO")).asString();
    try {
        ui::openForm<ReceiptPrintRequest, ReceiptPrintResult>(this, QStringLiteral("TFrmRecibosCReceber"), p);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
}

void TfrmConsultaCliTitulos::ExportarExcel(const QString& arquivo)
{
    // An empty name means that the file dialog was cancelled, and a closed set that no search has
    // been run yet.
    if (arquivo.isEmpty() || !qryGeraExcel->isOpen())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The namespace is required: inside the class the member of the same name hides the free
    // function.
    const bool ok = kv::ExportarExcel(*qryGeraExcel, arquivo, true);
    QApplication::restoreOverrideCursor();
    if (ok)
        MessageService::information(legenda(), QStringLiteral("Operação Concluída!!!"));
}

// Exports the lines of the title under the cursor, straight from the set the detail grid shows.
// Nothing is exported while no details are loaded.
void TfrmConsultaCliTitulos::ExportarExcelItens(const QString& arquivo)
{
    if (arquivo.isEmpty() || !QuDetalhes->isOpen())
        return;
    if (kv::ExportarExcel(*QuDetalhes, arquivo, true))
        MessageService::information(legenda(), QStringLiteral("Operação Concluída!!!"));
}

QString TfrmConsultaCliTitulos::pedirArquivoExcel()
{
    QFileDialog dialogo(this, QStringLiteral("Exportar para Microsoft Excel"), QString(),
                        QStringLiteral("Planilhas (*.xlsx)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an extension, so "carteira" is saved as carteira.xlsx.
    dialogo.setDefaultSuffix(QStringLiteral("xlsx"));
    if (ModalRunner::exec(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}

bool TfrmConsultaCliTitulos::eventFilter(QObject* watched, QEvent* event)
{
    // A click fills in today's date when the field is blank. The slashes are part of the mask and
    // must be removed before testing for blank. A partly typed date is left for the user to
    // finish.
    if (event->type() == QEvent::MouseButtonPress && watched == MaDataI && !lerData(MaDataI).isValid() &&
        MaDataI->text().remove(QLatin1Char('/')).trimmed().isEmpty())
        MaDataI->setText(QDate::currentDate().toString(kData));
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        const int ordem = CoOrdem->currentIndex();
        // These four orders have a search behind their limits. For the others F2 in MaInicial or
        // MaFinal is passed on as an ordinary key.
        const bool comPesquisa = ordem == PortfolioFilter::Cliente || ordem == PortfolioFilter::Receitas ||
                                 ordem == PortfolioFilter::Tipo || ordem == PortfolioFilter::ContaCorrente;
        if (watched == MaEmpresa)
            SpEmpresa->click();
        else if (watched == MaCCusto)
            SpCCusto->click();
        else if (watched == MaInicial && comPesquisa)
            SpBtnIClick();
        else if (watched == MaFinal && comPesquisa)
            SpBtnFClick();
        else if (watched == MaConta)
            SpConta->click();
        else if (watched == MaTipo)
            SpTipo->click();
        else if (watched == MaNAviso)
            SpeedButton2Click();
        else
            return QWidget::eventFilter(watched, event);
        // The key has been handled, so it must not reach the edit as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmConsultaCliTitulos::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter move to the next field, as in a form. The title grid is left
    // out, so there the key goes on to the default handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !DBGrid1->hasFocus()) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kv::finance::receivables
