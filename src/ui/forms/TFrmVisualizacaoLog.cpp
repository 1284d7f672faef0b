/*
 * Runs a dialog that searches logged invoices, orders and operations, one tab for each. A search
 * slot gathers its tab's boxes into a LogFilters, gets a statement from ChangeLogQueries and runs
 * it through open(), which refills the data set behind the grid. For invoices and orders the
 * current header record decides which items showItems() loads, after a search and when another row
 * is picked. Client and product boxes carry their resolved record number in a dynamic property,
 * "registro", which validarCliente() and validarProduto() set and the searches read.
 */
#include "ui/forms/TFrmVisualizacaoLog.h"

#include "platform/ConversionError.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "ui/forms/MessageCaption.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kv::ui {

namespace {

// Rows of deleted operations (OD_TIPO_MOVIMENTACAO 3) painted pink, every
// row in black type.
class OperationLogModel : public db::DataSetModel {
public:
    using db::DataSetModel::DataSetModel;
    // Both colours are fixed and not taken from the palette, so the black text stays readable on
    // white and pink under a dark desktop theme.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
            if (role == Qt::ForegroundRole)
                return QColor(Qt::black);
            // The movement type is not a column of the grids, so it is read from the data set by
            // field name for the painted row. With no data set or no such field, col is -1 and the
            // row comes out white.
            const int col = dataSet() ? dataSet()->fieldIndex(QStringLiteral("OD_TIPO_MOVIMENTACAO")) : -1;
            const bool deleted = col >= 0 && dataSet()->value(index.row(), col).toInt() == 3;
            return deleted ? TFrmVisualizacaoLog::corExcluido() : QColor(Qt::white);
        }
        return db::DataSetModel::data(index, role);
    }
};

QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLineEdit* dateEdit(QWidget* parent, const char* name)
{
    auto* e = lineEdit(parent, name, 0);
    // Each 9 takes one digit and the underscore marks an unfilled place. The slashes are part of
    // the text, so an untouched box returns "//" and not an empty string.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

QTableView* grid(QWidget* parent, const char* name)
{
    auto* g = new QTableView(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

using Column = std::pair<const char*, const char*>;

// The list gives both the shown fields and their order from left to right. Its raw strings are
// copied into QStrings here, so they need to live only until this returns.
void bindGrid(QTableView* view, db::DataSetModel* model, const QList<Column>& columns)
{
    QStringList fields;
    for (const auto& [field, title] : columns) {
        fields << QString::fromLatin1(field);
        model->setTitle(QString::fromLatin1(field), QString::fromUtf8(title));
    }
    model->setColumns(fields);
    view->setModel(model);
}

// NF_REGISTRO, the key showItems() reads, is not listed: the query has to return it although no
// column shows it. PV_REGISTRO in the orders is the same case.
const QList<Column> kNotas = {{"NF_NUMERO", "NÚMERO"},
                              {"NF_SERIE", "SÉRIE"},
                              {"CL_RAZAO", "CLIENTE"},
                              {"NF_DTAEMISSAO", "DT. EMISSÃO"},
                              {"NF_VLRSUBTOTAL", "VL. SUBTOTAL"},
                              {"NF_VLRTOTALNF", "VL. NOTA"},
                              {"NF_VLRISS", "VL. ISS"},
                              {"NF_VLRIRRF", "VL. IRRF"},
                              {"NF_VLRINSS", "VL. INSS"},
                              {"NF_VLRII", "VL. II"},
                              {"NF_VLRDESCNOTA", "VL. DESCONTO"},
                              {"NF_VLRFRETE", "VL. FRETE"},
                              {"NF_VLRSEGURO", "VL. SEGURO"},
                              {"FO_DESCRICAO", "DESCRIÇÃO"},
                              {"US_NOME", "USUÁRIO"}};
const QList<Column> kItensNota = {
    {"IT_PRODUTO", "CÓDIGO"},        {"IT_DESCRICAO", "DESCRIÇÃO"},      {"IT_UNIDADE", "UNIDADE"},
    {"IT_QUANTIDADE", "QUANTIDADE"}, {"IT_VLRUNITARIO", "VL. UNITÁRIO"}, {"IT_ALQIPI", "ALQ. IPI"},
    {"IT_VLRIPI", "VL. IPI"},        {"IT_ALQICMS", "ALQ. ICMS"},        {"IT_VLRICMS", "VL. ICMS"},
    {"IT_VLROUTRAS", "VL. OUTRAS"},  {"IT_VLRTOTAL", "VL. TOTAL"},       {"IT_VLRDESCONTO", "VL. DESCONTO"}};
const QList<Column> kPedidos = {{"PV_NUMERO", "NÚMERO"},
                                {"PV_DTAEMISSAO", "DT. EMISSÃO"},
                                {"FO_DESCRICAO", "DESCRIÇÃO"},
                                {"PV_VLRFRETE", "VL. FRETE"},
                                {"PV_VLRDESCONTO", "VL. DESCONTO"},
                                {"PV_VLRSEGURO", "VL. SEGURO"},
                                {"PV_VLROUTRASDESP", "VL. OUT. DESP."},
                                {"PV_VLRTOTALNF", "VL. TOTAL"},
                                {"PV_VLRIPI", "VL. IPI"},
                                {"US_NOME", "USUÁRIO"}};
const QList<Column> kItensPedido = {{"IT_PRODUTO", "CÓDIGO"},           {"IT_DESCRICAO", "DESCRIÇÂO"},
                                    {"IT_UNIDADE", "UNIDADE"},          {"IT_QUANTIDADE", "QUANTIDADE"},
                                    {"IT_ALQIPI", "ALQ. IPI"},          {"IT_VLRIPI", "VL. IPI"},
                                    {"IT_ALQICMS", "ALQ. ICMS"},        {"IT_VLRICMS", "VL. ICMS"},
                                    {"IT_VLRUNITARIO", "VL. UNITÁRIO"}, {"IT_ALQDESCONTO", "ALQ. DESCONTO"},
                                    {"IT_VLRDESCONTO", "VL. DESCONTO"}, {"IT_VLRTOTAL", "VL. TOTAL"}};

// Builds the columns of one operation grid: the date, the logged fields with _OLD or _NEW
// appended, then the user. With after false, OD_CODIGO becomes OD_CODIGO_OLD under the title
// CÓDIGO; OD_DATA and US_NOME get no suffix.
QList<Column> operationColumns(bool after)
{
    static const QStringList base = {
        "OD_CODIGO", "OD_DESCRICAO", "CECODEMP", "NO_REGISTRO", "OD_INTEGRA", "OD_USO_CONSUMO", "CT_CODIGO",
        "OS_CODIGO", "TP_CODIGO",    "RECEITA",  "DE_CODIGO",   "RTC_CODIGO", "RTI_CODIGO"};
    // Matched to base by position: entry k here titles entry k there. A field added to base needs
    // its title at the same place, or the titles shift and the loop below reads past this array.
    static const char* titles[] = {
        "CÓDIGO",      "DESCRIÇÃO", "EMPRESA", "NATUREZA", "INT. C. RECEBER", "USO E CONSUMO", "COD. CONTA",
        "OP. ESTOQUE", "TIPO",      "RECEITA", "C. CUSTO", "RTC_CODIGO",      "RTI_CODIGO"};
    // Column holds bare pointers, so the joined names need an owner that outlives this call. Each
    // of the two static lists is filled on its first use; with local storage the returned pointers
    // would dangle.
    static QList<QByteArray> names[2];
    QList<QByteArray>& n = names[after ? 1 : 0];
    if (n.isEmpty())
        for (const QString& b : base)
            n << (b + (after ? QStringLiteral("_NEW") : QStringLiteral("_OLD"))).toLatin1();
    QList<Column> cols = {{"OD_DATA", "DATA"}};
    for (int k = 0; k < n.size(); ++k)
        cols << Column{n[k].constData(), titles[k]};
    cols << Column{"US_NOME", "USUÁRIO"};
    return cols;
}

}  // namespace

QColor TFrmVisualizacaoLog::corExcluido()
{
    return QColor(251, 215, 225);
}

// The data sets are created before the body runs, since the models take their raw pointers. The
// body keeps an order too: widgets, then bindGrid(), then the row handlers, because a view has no
// selection model to connect to until setModel() has run.
TFrmVisualizacaoLog::TFrmVisualizacaoLog(QWidget* parent)
    : QDialog(parent), notas_(std::make_unique<db::DataSet>()), itensNota_(std::make_unique<db::DataSet>()),
      pedidos_(std::make_unique<db::DataSet>()), itensPedido_(std::make_unique<db::DataSet>()),
      operacoes_(std::make_unique<db::DataSet>())
{
    setObjectName(QStringLiteral("FrmVisualizacaoLog"));
    setWindowTitle(QString::fromUtf8("Visualização de Log"));
    auto* root = new QVBoxLayout(this);
    pgLog = new QTabWidget(this);
    pgLog->setObjectName(QStringLiteral("pgLog"));
    root->addWidget(pgLog);

    // Invoices.
    auto* pNota = new QWidget;
    auto* vNota = new QVBoxLayout(pNota);
    auto* fNota = new QHBoxLayout;
    edNota = lineEdit(pNota, "edNota", 6);
    cbTipo = new QComboBox(pNota);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // The order of the entries matters: PesquisarNotas() maps positions 0, 1 and 2 to "C", "M" and
    // "S", and PesquisarProduto() tests for position 2.
    cbTipo->addItems(
        {QStringLiteral("Consolidada\t"), QStringLiteral("Mercantil"), QString::fromUtf8("Serviço")});
    cbTipo->setCurrentIndex(1);
    edDataNota = dateEdit(pNota, "edDataNota");
    edClienteNota = lineEdit(pNota, "edClienteNota", 5);
    sbClienteNota = namedButton(pNota, "sbClienteNota", QStringLiteral("F2"));
    edProdutoNota = lineEdit(pNota, "edProdutoNota", 0);
    sbProdutoNota = namedButton(pNota, "sbProdutoNota", QStringLiteral("F2"));
    btnPesquisarNota = namedButton(pNota, "btnPesquisarNota", QStringLiteral("&Pesquisar"));
    for (auto [label, w] :
         std::initializer_list<std::pair<const char*, QWidget*>>{{"Nº. Nota", edNota},
                                                                 {"Tipo", cbTipo},
                                                                 {"Data Emissão", edDataNota},
                                                                 {"Cliente", edClienteNota},
                                                                 {nullptr, sbClienteNota},
                                                                 {"Produto", edProdutoNota},
                                                                 {nullptr, sbProdutoNota}}) {
        if (label)
            fNota->addWidget(new QLabel(QString::fromUtf8(label), pNota));
        fNota->addWidget(w);
    }
    fNota->addWidget(btnPesquisarNota);
    vNota->addLayout(fNota);
    gridNotas = grid(pNota, "gridNotas");
    gridItensNota = grid(pNota, "gridItensNota");
    vNota->addWidget(gridNotas, 2);
    vNota->addWidget(gridItensNota, 1);
    // addTab() takes ownership of the page, which was created without a parent. The tab order
    // matters as well: PesquisarCliente() and PesquisarProduto() take index 1 to be the orders
    // tab.
    pgLog->addTab(pNota, QStringLiteral("Nota Saida"));

    // Orders.
    auto* pPed = new QWidget;
    auto* vPed = new QVBoxLayout(pPed);
    auto* fPed = new QHBoxLayout;
    edPedido = lineEdit(pPed, "edPedido", 6);
    edDataPedido = dateEdit(pPed, "edDataPedido");
    edClientePedido = lineEdit(pPed, "edClientePedido", 5);
    sbClientePedido = namedButton(pPed, "sbClientePedido", QStringLiteral("F2"));
    edProdutoPedido = lineEdit(pPed, "edProdutoPedido", 0);
    sbProdutoPedido = namedButton(pPed, "sbProdutoPedido", QStringLiteral("F2"));
    btnPesquisarPedido = namedButton(pPed, "btnPesquisarPedido", QStringLiteral("&Pesquisar"));
    for (auto [label, w] :
         std::initializer_list<std::pair<const char*, QWidget*>>{{"Nº. Pedido", edPedido},
                                                                 {"Data Emissão", edDataPedido},
                                                                 {"Cliente", edClientePedido},
                                                                 {nullptr, sbClientePedido},
                                                                 {"Produto", edProdutoPedido},
                                                                 {nullptr, sbProdutoPedido}}) {
        if (label)
            fPed->addWidget(new QLabel(QString::fromUtf8(label), pPed));
        fPed->addWidget(w);
    }
    fPed->addWidget(btnPesquisarPedido);
    vPed->addLayout(fPed);
    gridPedidos = grid(pPed, "gridPedidos");
    gridItensPedido = grid(pPed, "gridItensPedido");
    vPed->addWidget(gridPedidos, 2);
    vPed->addWidget(gridItensPedido, 1);
    pgLog->addTab(pPed, QStringLiteral("Pedido Vendas"));

    // Operations.
    auto* pOp = new QWidget;
    auto* vOp = new QVBoxLayout(pOp);
    auto* fOp = new QHBoxLayout;
    edCodigoOp = lineEdit(pOp, "edCodigoOp", 6);
    edDataOp = dateEdit(pOp, "edDataOp");
    btnPesquisarOp = namedButton(pOp, "btnPesquisarOp", QStringLiteral("&Pesquisar"));
    fOp->addWidget(new QLabel(QString::fromUtf8("Código"), pOp));
    fOp->addWidget(edCodigoOp);
    fOp->addWidget(new QLabel(QString::fromUtf8("DT. Operação"), pOp));
    fOp->addWidget(edDataOp);
    fOp->addWidget(btnPesquisarOp);
    auto* legenda = new QLabel(QStringLiteral("Registros Excluidos"), pOp);
    // A label does not fill its own background, so without this the palette colour set below would
    // not show. The colour comes from corExcluido(), which the row model uses too, so legend and
    // rows stay alike.
    legenda->setAutoFillBackground(true);
    QPalette pal = legenda->palette();
    pal.setColor(QPalette::Window, corExcluido());
    legenda->setPalette(pal);
    fOp->addStretch();
    fOp->addWidget(legenda);
    vOp->addLayout(fOp);
    vOp->addWidget(new QLabel(QString::fromUtf8("Valores no momento da alteração"), pOp));
    gridOpAntes = grid(pOp, "gridOpAntes");
    vOp->addWidget(gridOpAntes);
    vOp->addWidget(new QLabel(QString::fromUtf8("Valores após a alteração"), pOp));
    gridOpDepois = grid(pOp, "gridOpDepois");
    vOp->addWidget(gridOpDepois);
    pgLog->addTab(pOp, QStringLiteral("Op. Saida"));

    btnSair = namedButton(this, "btnSair", QStringLiteral("&Sair"));
    root->addWidget(btnSair, 0, Qt::AlignRight);

    bindGrid(gridNotas, new db::DataSetModel(notas_.get(), this), kNotas);
    bindGrid(gridItensNota, new db::DataSetModel(itensNota_.get(), this), kItensNota);
    bindGrid(gridPedidos, new db::DataSetModel(pedidos_.get(), this), kPedidos);
    bindGrid(gridItensPedido, new db::DataSetModel(itensPedido_.get(), this), kItensPedido);
    // Two models over the same operacoes_: one search fills both grids, and a given row is the
    // same log record in each.
    bindGrid(gridOpAntes, new OperationLogModel(operacoes_.get(), this), operationColumns(false));
    bindGrid(gridOpDepois, new OperationLogModel(operacoes_.get(), this), operationColumns(true));

    // The item grids follow the chosen header row.
    connect(gridNotas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // Rows count from 0 and records from 1, so row 4 is record 5. The record is set
                // first because showItems() reads the key from the record the data set stands on.
                notas_->setRecNo(i.row() + 1);
                showItems(*notas_, QStringLiteral("NF_REGISTRO"), *itensNota_, false);
            });
    connect(gridPedidos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                pedidos_->setRecNo(i.row() + 1);
                showItems(*pedidos_, QStringLiteral("PV_REGISTRO"), *itensPedido_, true);
            });
    connect(btnPesquisarNota, &QPushButton::clicked, this, &TFrmVisualizacaoLog::PesquisarNotas);
    connect(btnPesquisarPedido, &QPushButton::clicked, this, &TFrmVisualizacaoLog::PesquisarPedidos);
    connect(btnPesquisarOp, &QPushButton::clicked, this, &TFrmVisualizacaoLog::PesquisarOperacoes);
    connect(sbClienteNota, &QPushButton::clicked, this, &TFrmVisualizacaoLog::PesquisarCliente);
    connect(sbClientePedido, &QPushButton::clicked, this, &TFrmVisualizacaoLog::PesquisarCliente);
    connect(sbProdutoNota, &QPushButton::clicked, this, &TFrmVisualizacaoLog::PesquisarProduto);
    connect(sbProdutoPedido, &QPushButton::clicked, this, &TFrmVisualizacaoLog::PesquisarProduto);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // Typing makes the stored number stale, so it goes back to 0 until the box is validated again.
    // textEdited fires for user input and not for setText(), so the validators can rewrite the
    // text without losing the number they just stored.
    for (QLineEdit* box : {edClienteNota, edClientePedido, edProdutoNota, edProdutoPedido})
        connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty("registro", 0); });
    connect(edClienteNota, &QLineEdit::editingFinished, this, [this] { validarCliente(edClienteNota); });
    connect(edClientePedido, &QLineEdit::editingFinished, this, [this] { validarCliente(edClientePedido); });
    connect(edProdutoNota, &QLineEdit::editingFinished, this, [this] { validarProduto(edProdutoNota); });
    connect(edProdutoPedido, &QLineEdit::editingFinished, this, [this] { validarProduto(edProdutoPedido); });
    connect(edCodigoOp, &QLineEdit::editingFinished, this, [this] { validarCodigoOperacao(); });
    connect(edNota, &QLineEdit::editingFinished, this, [this] {
        if (edNota->text().trimmed().isEmpty())
            return;
        // Caught inside the handler because Qt does not support exceptions passing through a
        // signal. After a conversion error the typed text stays, since setText() is not reached.
        try {
            bool ok = false;
            const qlonglong n = edNota->text().trimmed().toLongLong(&ok);
            if (!ok)
                throw ConversionError(
                    QStringLiteral("'%1' is not a valid integer value").arg(edNota->text()));
            edNota->setText(StrZero(n, 6));
        } catch (const ConversionError& e) {
            MessageService::error(kMessageCaption, QString::fromUtf8(e.what()));
        }
    });
    resize(1000, 620);
}

// Defined here, where DataSet.h is included: the header only forward-declares DataSet, and
// unique_ptr needs the complete type to delete it.
TFrmVisualizacaoLog::~TFrmVisualizacaoLog() = default;

// Gives an invalid QDate when the box is blank, half filled or names an impossible day such as 31
// February. No message is shown; the search receives the invalid date as it is.
QDate TFrmVisualizacaoLog::dateOf(const QLineEdit* box)
{
    return QDate::fromString(box->text(), QStringLiteral("dd/MM/yyyy"));
}

// Reuses a data set that may still hold an earlier statement, so it is closed and its text cleared
// before the new one goes in. Errors are not handled here: a DatabaseError reaches the caller.
void TFrmVisualizacaoLog::open(db::DataSet& ds, const LogStatement& st)
{
    ds.close();
    ds.sql().clear();
    ds.sql() << st.sql;
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
}

// Loads the items of the header's current record, so the caller positions the header first. key
// and pedido go together: NF_REGISTRO with false, PV_REGISTRO with true. A PV_REGISTRO of 42 runs
// itensPedido(42).
void TFrmVisualizacaoLog::showItems(db::DataSet& header, const QString& key, db::DataSet& items, bool pedido)
{
    // With no header record there is no key to read; closing the items keeps those of an earlier
    // search from staying under an empty header grid.
    if (!header.isOpen() || header.isEmpty()) {
        items.close();
        return;
    }
    const int registro = int(header.field(key).asInteger());
    open(items, pedido ? ChangeLogQueries::itensPedido(registro) : ChangeLogQueries::itensNota(registro));
}

// Resolves the code in the box to a client number. The number goes into "registro" and the text
// becomes the code the lookup returned, so the user sees the code while the search gets the
// number. A blank box passes without a lookup.
bool TFrmVisualizacaoLog::validarCliente(QLineEdit* box)
{
    if (box->text().trimmed().isEmpty())
        return true;
    try {
        QString reduzido;
        const int codigo = ChangeLogQueries::clientePorReduzido(box->text(), &reduzido);
        // Stored before the test, so an unknown code leaves 0 here and not the number of an
        // earlier client.
        box->setProperty("registro", codigo);
        if (codigo == 0) {
            // Cleared before the message appears: if the message takes the focus, editingFinished
            // can fire again, and the empty box then ends that second check at once.
            box->clear();
            MessageService::warning(kMessageCaption, QString::fromUtf8("Cliente não cadastrado."));
            return false;
        }
        box->setText(reduzido);
        return true;
    } catch (const std::exception& e) {
        MessageService::error(kMessageCaption, QString::fromUtf8(e.what()));
        return false;
    }
}

// Follows validarCliente() step by step with the product lookup; 0 again means not found and
// empties the box.
bool TFrmVisualizacaoLog::validarProduto(QLineEdit* box)
{
    if (box->text().trimmed().isEmpty())
        return true;
    try {
        QString codigo;
        const int registro = ChangeLogQueries::produtoPorCodigo(box->text(), &codigo);
        box->setProperty("registro", registro);
        if (registro == 0) {
            box->clear();
            MessageService::warning(kMessageCaption, QString::fromUtf8("Produto não cadastrado."));
            return false;
        }
        box->setText(codigo);
        return true;
    } catch (const std::exception& e) {
        MessageService::error(kMessageCaption, QString::fromUtf8(e.what()));
        return false;
    }
}

// Accepts a blank code and rewrites a numeric one to width 4. It runs when the box is left and
// again before a search, so the search gets the formatted text even if the box still has the
// focus.
bool TFrmVisualizacaoLog::validarCodigoOperacao()
{
    const QString t = edCodigoOp->text().trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok) {
        MessageService::warning(QStringLiteral("Kvmarlo"), QString::fromUtf8("Código invávlido."));
        edCodigoOp->setFocus();
        return false;
    }
    edCodigoOp->setText(StrZero(n, 4));
    return true;
}

void TFrmVisualizacaoLog::PesquisarNotas()
{
    LogFilters f;
    f.numero = edNota->text();
    static const char* tipos[] = {"C", "M", "S"};
    // currentIndex() is -1 when nothing is selected; the clamp keeps the access inside the array,
    // so -1 reads "C" and 2 reads "S".
    f.tipo = QString::fromLatin1(tipos[qBound(0, cbTipo->currentIndex(), 2)]);
    f.data = dateOf(edDataNota);
    f.cliente = edClienteNota->property("registro").toInt();
    f.produto = edProdutoNota->property("registro").toInt();
    try {
        open(*notas_, ChangeLogQueries::notas(f));
        // Called directly, so that the items match the new header record even if the reload
        // signals no row change.
        showItems(*notas_, QStringLiteral("NF_REGISTRO"), *itensNota_, false);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kMessageCaption, QString::fromUtf8(e.what()));
    }
}

void TFrmVisualizacaoLog::PesquisarPedidos()
{
    LogFilters f;
    f.numero = edPedido->text();
    f.data = dateOf(edDataPedido);
    // The filter is set only if the box holds text. qMax lifts an unresolved 0 to 1, so text in
    // the box sends a number of at least 1: 0 gives 1, 37 gives 37.
    if (!edClientePedido->text().trimmed().isEmpty())
        f.cliente = qMax(1, edClientePedido->property("registro").toInt());
    if (!edProdutoPedido->text().trimmed().isEmpty())
        f.produto = qMax(1, edProdutoPedido->property("registro").toInt());
    try {
        open(*pedidos_, ChangeLogQueries::pedidos(f));
        showItems(*pedidos_, QStringLiteral("PV_REGISTRO"), *itensPedido_, true);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kMessageCaption, QString::fromUtf8(e.what()));
    }
}

// A failed code check ends the search with the grids unchanged. There is no item step: a record
// holds both its old and its new values, so one open() refills both grids.
void TFrmVisualizacaoLog::PesquisarOperacoes()
{
    if (!validarCodigoOperacao())
        return;
    LogFilters f;
    f.numero = edCodigoOp->text().trimmed();
    f.data = dateOf(edDataOp);
    try {
        open(*operacoes_, ChangeLogQueries::operacoes(f));
        if (operacoes_->isEmpty())
            MessageService::information(kMessageCaption, QStringLiteral("Nenhum registro encontrado."));
    } catch (const db::DatabaseError& e) {
        MessageService::error(kMessageCaption, QString::fromUtf8(e.what()));
    }
}

// Both client buttons land here, and the open tab, not the sender, decides which box is filled. If
// codigo is still empty after the search, the box keeps what it had.
void TFrmVisualizacaoLog::PesquisarCliente()
{
    QLineEdit* box = pgLog->currentIndex() == 1 ? edClientePedido : edClienteNota;
    QString codigo, registro;
    PesquisaClienteReduzido(QString(), codigo, QString(), QString(), registro);
    if (codigo.trimmed().isEmpty())
        return;
    box->setText(codigo);
    // setText() fires neither textEdited nor editingFinished, so without this call "registro"
    // would still belong to the previous text.
    validarCliente(box);
}

// Chooses the box as PesquisarCliente() does, but also hands the search a type: "S" when the third
// entry of cbTipo is selected, otherwise "P".
void TFrmVisualizacaoLog::PesquisarProduto()
{
    QLineEdit* box = pgLog->currentIndex() == 1 ? edProdutoPedido : edProdutoNota;
    const QString tipo = cbTipo->currentIndex() == 2 ? QStringLiteral("S") : QStringLiteral("P");
    QString codigo, registro;
    PesquisaServico(QString(), codigo, tipo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    box->setText(codigo);
    validarProduto(box);
}

}  // namespace kv::ui
