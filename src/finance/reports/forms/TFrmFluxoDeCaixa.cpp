/*
 * Shows a period's cash flow as a grid of days, with the titles behind the current day and column
 * in a second grid. BtnLocalizarClick runs the filter, fills the totals and day rows and keeps the
 * filter in ultima_; the title lookup and the printing then use that same filter. Moving to
 * another row or column of the day grid calls mostrarTitulos, which rebuilds the lower grid. The
 * data sets belong to the form while the grids show them through models, so a grid is detached
 * before its data goes away.
 */
#include "finance/reports/forms/TFrmFluxoDeCaixa.h"

#include "common/CodigoExecucao.h"
#include "common/Formatting.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "finance/bank/BankServices.h"
#include "finance/receivables/ReceivablesServices.h"
#include "finance/reports/CashFlowReport.h"
#include "finance/reports/forms/CashFlowFilterBox.h"
#include "finance/reports/forms/ReportsFormCalls.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/TConfigModulos.h"

#include <QColor>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {

// Caption of this form's messages, also passed to the filter box when it is asked for the filter.
const QString kLegendaFluxo = QStringLiteral("KVMARLO");
const QString kMascaraGradeFluxo = QStringLiteral("##,###,##0.00");
const QString kMascaraTotalFluxo = QStringLiteral("#,###,##0.00");

// The day grid's amount columns: the text field shown and the amount it pads.
const struct {
    // campo is the calculated text column added after a search, valor the numeric field it is made
    // from. The order of the entries is the order of the columns.
    const char* campo;
    const char* valor;
    const char* titulo;
} kColunasDia[] = {{"VALOR_RECEBER_FINAL", "VALOR_RECEBER", "A Receber"},
                   {"PREVISAO_RECEBER_FINAL", "PREVISAO_RECEBER", "Previsão a Receber"},
                   {"VALOR_PAGAR_FINAL", "VALOR_PAGAR", "A Pagar"},
                   {"PREVISAO_PAGAR_FINAL", "PREVISAO_PAGAR", "Previsão a Pagar"},
                   {"SUBTOTAL_FINAL", "SUBTOTAL", "SubTotal"},
                   {"SALDO_FINAL", "SALDO", "Saldo"}};

QLabel* totalFluxo(QWidget* pai, const char* nome)
{
    // The starting text stands until a search writes the formatted totals.
    auto* l = new QLabel(QStringLiteral("0,00"), pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

// The title list's rows: black on white while open (a null TI_BAIXADO is
// open), black on light blue once settled.
class TitulosFluxoModel : public db::DataSetModel {
public:
    using db::DataSetModel::DataSetModel;
    // Only the two colour roles are answered here; the others go on to the base model.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && dataSet()) {
            const int coluna = dataSet()->fieldIndex(QStringLiteral("TI_BAIXADO"));
            // A missing column reads as an empty text, so such rows come out white instead of
            // failing. The trim makes "N " count as "N".
            const QString baixado =
                coluna < 0 ? QString() : dataSet()->value(index.row(), coluna).toString().trimmed();
            return baixado.isEmpty() || baixado == QLatin1String("N") ? QColor(Qt::white)
                                                                      : QColor(194, 243, 254);
        }
        // Fixed to black so that the text stays readable on both backgrounds, whatever the
        // palette.
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        return db::DataSetModel::data(index, role);
    }
};

}  // namespace

TFrmFluxoDeCaixa::TFrmFluxoDeCaixa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmFluxoDeCaixa"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    // Closing the form deletes it, so it has to be created with new, and pointers to it end with
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    filtro = new CashFlowFilterBox(CashFlowFilterBox::Variante::Tela, this);
    topo->addWidget(filtro, 1);
    auto* botoes = new QVBoxLayout;
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    BtnLocalizar->setObjectName(QStringLiteral("BtnLocalizar"));
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnImprimir->setEnabled(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    botoes->addWidget(BtnLocalizar);
    botoes->addWidget(BtnImprimir);
    botoes->addStretch();
    botoes->addWidget(BtnSair);
    topo->addLayout(botoes);
    raiz->addLayout(topo);

    // Both grids get the same set-up: their own number, the current user and a popup menu. The
    // export action captures its own grid, so it writes the grid whose menu was opened.
    const auto grade = [this](const char* nome, int numero) {
        auto* g = new ui::TKvDBGrid(this);
        g->setObjectName(QLatin1String(nome));
        g->setCodGrid(numero);
        g->setCodUsu(users::configModulos().Usuario);
        auto* menu = new QMenu(g);
        g->setPopupMenu(menu);
        g->setAddMenu(true);
        menu->addAction(QStringLiteral("Exportar para Microsoft Excel..."), this, [this, g] { exportar(g); });
        return g;
    };
    DBGrid1 = grade("DBGrid1", 1140);
    DBGrid2 = grade("DBGrid2", 1141);
    // The current title white on navy.
    QPalette cores = DBGrid2->palette();
    // The palette is copied, changed and set back, so DBGrid1 keeps its usual highlight.
    cores.setColor(QPalette::Highlight, QColor(0, 0, 128));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    DBGrid2->setPalette(cores);
    raiz->addWidget(DBGrid1, 3);
    raiz->addWidget(DBGrid2, 2);
    auto* totais = new QGridLayout;
    LbTotalReceber = totalFluxo(this, "LbTotalReceber");
    LbTotalPagar = totalFluxo(this, "LbTotalPagar");
    LbPrevisaoReceber = totalFluxo(this, "LbPrevisaoReceber");
    LbPrevisaoPagar = totalFluxo(this, "LbPrevisaoPagar");
    totais->addWidget(new QLabel(QStringLiteral("Total a Receber"), this), 0, 0);
    totais->addWidget(LbTotalReceber, 0, 1);
    totais->addWidget(new QLabel(QStringLiteral("Total a Pagar"), this), 0, 2);
    totais->addWidget(LbTotalPagar, 0, 3);
    totais->addWidget(new QLabel(QString::fromUtf8("Previsão a Receber"), this), 1, 0);
    totais->addWidget(LbPrevisaoReceber, 1, 1);
    totais->addWidget(new QLabel(QString::fromUtf8("Previsão a Pagar"), this), 1, 2);
    totais->addWidget(LbPrevisaoPagar, 1, 3);
    totais->setColumnStretch(4, 1);
    raiz->addLayout(totais);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TFrmFluxoDeCaixa::BtnLocalizarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmFluxoDeCaixa::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex&) { DBGrid2DblClick(); });
    resize(1000, 720);
}

// Child widgets are deleted later, by the QWidget destructor, so the grids and the print button
// that the two helpers touch still exist here.
TFrmFluxoDeCaixa::~TFrmFluxoDeCaixa()
{
    // The grids hold models over the data sets: let go of them first.
    fecharTitulos();
    fecharDias();
}

// The grid lets go of its model before the data set behind it is freed. Printing is switched off
// with the rows, because it needs a successful search.
void TFrmFluxoDeCaixa::fecharDias()
{
    DBGrid1->setDataSetModel(nullptr);
    dias_.reset();
    BtnImprimir->setEnabled(false);
}

// Order matters: the grid points to the model and the model to the data set, so they are released
// from the outside in. Calling it with nothing open does no harm, since resetting an empty pointer
// does nothing.
void TFrmFluxoDeCaixa::fecharTitulos()
{
    DBGrid2->setDataSetModel(nullptr);
    modeloTitulos_.reset();
    titulos_.reset();
    mostrados_ = TitulosDoDia::Nenhum;
}

void TFrmFluxoDeCaixa::BtnLocalizarClick()
{
    // Both grids are emptied before the filter is read, so the early returns below leave no rows
    // from the search before.
    fecharTitulos();
    fecharDias();
    const std::optional<CashFlowFilter> f = filtro->filtro(kLegendaFluxo);
    if (!f)
        return;
    // Held locally until the run is known to have rows; dias_ stays null on the early returns,
    // which also keeps mostrarTitulos from doing anything.
    std::unique_ptr<db::DataSet> dias;
    try {
        const CashFlowTotals t = CashFlowRun::executar(*f, CodigoExecucao());
        LbTotalReceber->setText(ui::formatNumber(t.receber, kMascaraTotalFluxo));
        LbPrevisaoReceber->setText(ui::formatNumber(t.previsaoReceber, kMascaraTotalFluxo));
        LbTotalPagar->setText(ui::formatNumber(t.pagar, kMascaraTotalFluxo));
        LbPrevisaoPagar->setText(ui::formatNumber(t.previsaoPagar, kMascaraTotalFluxo));
        dias = CashFlowRun::linhas(CodigoExecucao());
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaFluxo, e.message());
        return;
    }
    if (dias->isEmpty()) {
        MessageService::error(kLegendaFluxo, QString::fromUtf8("Não Há Dados Neste Período"));
        return;
    }
    // Stored only after a run with rows. mostrarTitulos and BtnImprimirClick read this copy, so
    // later edits in the filter box do not change which titles are looked up.
    ultima_ = f;
    for (const auto& c : kColunasDia) {
        // Copied into the calculation by value, because the data set calls it long after this loop
        // has ended.
        const QString valor = QLatin1String(c.valor);
        dias->addCalculatedField(QLatin1String(c.campo), [valor](const db::DataSet& d) -> QVariant {
            return PadL(ui::formatNumber(d.field(valor).asDecimal(), kMascaraGradeFluxo), 15);
        });
    }
    // Moving the unique_ptr leaves the data set at the same address. The calculated fields are
    // added before the grid is given the columns that name them.
    dias_ = std::move(dias);
    QStringList campos{QStringLiteral("DATA"), QStringLiteral("DIADASEMANA")};
    for (const auto& c : kColunasDia)
        campos << QLatin1String(c.campo);
    db::DataSetModel* modelo = DBGrid1->setDataSet(dias_.get(), campos);
    modelo->setTitle(QStringLiteral("DATA"), QStringLiteral("Data"));
    modelo->setTitle(QStringLiteral("DIADASEMANA"), QStringLiteral("Dia"));
    for (const auto& c : kColunasDia)
        modelo->setTitle(QLatin1String(c.campo), QString::fromUtf8(c.titulo));
    // Wide enough for the titles ("Previsão a Receber") and the padded amounts.
    DBGrid1->resizeColumnsToContents();
    // A change of row arrives through the data set, a change of column through the selection
    // model. Qt views get a new selection model with a new model, so this connecting has to follow
    // setDataSet and be repeated for each search.
    connect(dias_.get(), &db::DataSet::scrolled, this, &TFrmFluxoDeCaixa::mostrarTitulos);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { mostrarTitulos(); });
    BtnImprimir->setEnabled(true);
}

void TFrmFluxoDeCaixa::mostrarTitulos()
{
    // The old titles go first, so the returns below leave the lower grid empty rather than showing
    // another day's titles.
    fecharTitulos();
    if (!dias_ || dias_->isEmpty() || !ultima_)
        return;
    // With no current cell the field name is empty. A column for which doCampo gives Nenhum has no
    // titles to show.
    const QModelIndex atual = DBGrid1->currentIndex();
    const TitulosDoDia tipo = CashFlowTitles::doCampo(
        atual.isValid() ? DBGrid1->dataSetModel()->fieldNameAt(atual.column()) : QString());
    if (tipo == TitulosDoDia::Nenhum)
        return;
    // The day comes from the current record of dias_, the column's kind from tipo, and the
    // remaining conditions from the last search.
    titulos_ = CashFlowTitles::titulos(tipo, dias_->field(QStringLiteral("DATA")).asDate(), *ultima_);
    mostrados_ = tipo;
    titulos_->addCalculatedField(QStringLiteral("ValorFinal"), [](const db::DataSet& d) -> QVariant {
        return PadL(ui::formatNumber(d.field(QStringLiteral("TI_VLRTITULO")).asDecimal(), kMascaraGradeFluxo),
                    20);
    });
    // Payable titles name a supplier field and a cheque, receivable ones a client field and a
    // notice; the other columns are shared.
    const bool pagar = CashFlowTitles::pagar(tipo);
    const QString fantasia = pagar ? QStringLiteral("FO_FANTASIA") : QStringLiteral("CL_FANTASIA");
    const QString aviso = pagar ? QStringLiteral("TI_CHEQUE") : QStringLiteral("TI_AVISO");
    // Built by hand instead of through setDataSet, because the rows need the colours of
    // TitulosFluxoModel. The form owns this model, so fecharTitulos has to free it.
    modeloTitulos_ = std::make_unique<TitulosFluxoModel>(titulos_.get());
    db::DataSetModel* m = modeloTitulos_.get();
    m->setColumns({fantasia, QStringLiteral("TI_DUPLICATA"), QStringLiteral("TI_DTAEMISSAO"),
                   QStringLiteral("TI_DTAVENCIMENTO"), QStringLiteral("TI_DTABAIXA"),
                   QStringLiteral("TP_CODIGO"), aviso, QStringLiteral("ValorFinal"),
                   QStringLiteral("CECODEMP")});
    m->setTitle(fantasia, QStringLiteral("Fantasia"));
    m->setTitle(QStringLiteral("TI_DUPLICATA"), QStringLiteral("Documento"));
    m->setTitle(QStringLiteral("TI_DTAEMISSAO"), QString::fromUtf8("Emissão"));
    m->setTitle(QStringLiteral("TI_DTAVENCIMENTO"), QStringLiteral("Vencimento"));
    m->setTitle(QStringLiteral("TI_DTABAIXA"), QStringLiteral("Pagamento"));
    m->setTitle(QStringLiteral("TP_CODIGO"), QStringLiteral("Tipo"));
    m->setTitle(aviso, pagar ? QStringLiteral("Cheque") : QStringLiteral("Aviso"));
    m->setTitle(QStringLiteral("ValorFinal"), QStringLiteral("Valor"));
    m->setTitle(QStringLiteral("CECODEMP"), QStringLiteral("Emp"));
    DBGrid2->setDataSetModel(m);
}

void TFrmFluxoDeCaixa::DBGrid2DblClick()
{
    // The title is read from the current record of titulos_, not from the clicked index, so the
    // grid and the data set must stand on the same row.
    if (!titulos_ || titulos_->isEmpty())
        return;
    const int registro = int(titulos_->field(QStringLiteral("TI_REGISTRO")).asInteger());
    const QString empresa = titulos_->field(QStringLiteral("CECODEMP")).asString();
    // mostrados_ remembers which kind the list was loaded with and so decides which form can open
    // the record.
    if (CashFlowTitles::pagar(mostrados_))
        ui::openForm(this, kPagarTitFluxo, bank::PayableTitleShowRequest{registro, empresa});
    else {
        receivables::ReceivableTitleRequest pedido;
        pedido.registro = registro;
        pedido.empresa = empresa;
        ui::openForm(this, kReceberTitFluxo, pedido);
    }
}

void TFrmFluxoDeCaixa::BtnImprimirClick()
{
    if (!ultima_)
        return;
    CashFlowPrintHeader c = cabecalhoFluxoAtual();
    c.inicial = filtro->MaDataI->text();
    c.final = filtro->MaDataF->text();
    c.ordem = CashFlowCodes::textoData(ultima_->data);
    c.situacao = CashFlowCodes::textoSituacao(ultima_->situacao);
    c.legendaSaldo = QStringLiteral("Saldo ") + filtro->MaDtaSaldo->text();
    c.saldoInicial = ultima_->saldoInicial;
    // Stays empty when there are no rows to print, which is told apart from a database error by
    // the message.
    std::optional<ui::ReportDocument> doc;
    try {
        doc = imprimirFluxoDeCaixa(*ultima_, CodigoExecucao(), c);
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaFluxo, e.message());
        return;
    }
    if (!doc) {
        MessageService::error(kLegendaFluxo, QString::fromUtf8("Não Há Dados Neste Período"));
        return;
    }
    if (destino)
        destino(*doc);
    else
        ui::TFrmQckrptPreview::MostrarRelatorio(*doc);
}

void TFrmFluxoDeCaixa::exportar(ui::TKvDBGrid* grade, QString arquivo)
{
    if (!grade->dataSetModel() || !grade->dataSet() || !grade->dataSet()->isOpen())
        return;
    if (arquivo.isEmpty()) {
        arquivo = QFileDialog::getSaveFileName(this, QString(), QString(),
                                               QStringLiteral("Planilha do Microsoft Excel (*.xls)"));
        // An empty name after the dialog means it was cancelled.
        if (arquivo.isEmpty())
            return;
    }
    // Takes off one extension, in upper or lower case: "Caixa.XLS" becomes "Caixa". The break
    // keeps a second ending, so "a.xls.xlsx" becomes "a.xls".
    for (const char* fim : {".xlsx", ".xls"})
        if (arquivo.endsWith(QLatin1String(fim), Qt::CaseInsensitive)) {
            arquivo.chop(int(qstrlen(fim)));
            break;
        }
    // Loads the remaining rows first, so the export is not limited to those the grid has fetched
    // so far.
    grade->dataSet()->fetchAll();
    ExportarExcel(*grade->dataSetModel(), arquivo, true);
}

}  // namespace kv::finance::reports
