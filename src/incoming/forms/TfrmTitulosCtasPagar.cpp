/*
 * Shows the payable titles of one invoice in a modal grid and lets the user sort them or open one.
 * The static entry point builds the dialog on the stack, loads the dataset and only then runs the
 * dialog, so an invoice without titles puts no window on screen. The grid reads the dataset
 * through a model that adds colours and text formats, while the sort and double-click slots work
 * on the dataset itself. The sort direction is one text shared by all columns, and a load clears
 * it.
 */
#include "incoming/forms/TfrmTitulosCtasPagar.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/Field.h"
#include "incoming/TitulosNotaEntrada.h"
#include "incoming/IncomingFormCalls.h"
#include "platform/ConversionError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/NumberMask.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/TKvDBGrid.h"

#include <QColor>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

const QColor kBaixado(194, 243, 254);

// The titles, settled ones on light blue.
class ModeloTitulos : public db::DataSetModel {
public:
    using db::DataSetModel::DataSetModel;
    // Both colour roles are answered here, so a row's text is black on white or blue whatever the
    // palette. An empty answer leaves the view its own default colours.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
            const db::DataSet* d = dataSet();
            // Looked up at each call, so a reloaded dataset needs no refresh here; -1 covers a
            // missing dataset as well as a missing field.
            const int baixado = d ? d->fieldIndex(QStringLiteral("TI_BAIXADO")) : -1;
            if (baixado < 0 || !index.isValid() || index.row() >= d->recordCount())
                return {};
            if (role == Qt::ForegroundRole)
                return QColor(Qt::black);
            return TituloBaixado(d->value(index.row(), baixado).toString()) ? kBaixado : QColor(Qt::white);
        }
        return db::DataSetModel::data(index, role);
    }
};

QString formatarColunaTitulo(const QString& campo, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (campo.compare(QLatin1String("TI_VLRTITULO"), Qt::CaseInsensitive) == 0) {
        // An amount that does not convert falls through the empty catch to the plain text below,
        // so it shows as stored instead of breaking the paint.
        try {
            return ui::formatNumber(Decimal::fromString(db::Field::toText(v)), QStringLiteral("#,##0.00"));
        } catch (const ConversionError&) {
        }
    }
    return db::Field::toText(v);
}

}  // namespace

TfrmTitulosCtasPagar::TfrmTitulosCtasPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTitulosCtasPagar"));
    setWindowTitle(QStringLiteral("Títulos Contas à Pagar"));
    resize(760, 320);
    auto* raiz = new QVBoxLayout(this);
    cdsTitulos = new db::DataSet(this);
    cdsTitulos->setObjectName(QStringLiteral("cdsTitulos"));
    DBGrid1 = new ui::TKvDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    auto* modelo = new ModeloTitulos(cdsTitulos, this);
    DBGrid1->setDataSetModel(modelo);
    const std::pair<const char*, const char*> colunas[] = {
        {"TI_DUPLICATA", "Duplicata"}, {"TI_DTAEMISSAO", "Data Emissão"},
        {"CT_CONTA", "C/Corrente"},    {"TI_DTAVENCIMENTO", "Data Vencimento"},
        {"TI_VLRTITULO", "Valor"},     {"TI_DTABAIXA", "Data Pagto"},
        {"TI_REGISTRO", "Lançamento"}};
    QStringList campos;
    for (const auto& [campo, titulo] : colunas) {
        campos << QString::fromLatin1(campo);
        modelo->setTitle(campos.last(), QString::fromUtf8(titulo));
    }
    modelo->setColumns(campos);
    modelo->setFormatter(formatarColunaTitulo);
    raiz->addWidget(DBGrid1, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    // In a dialog Qt makes push buttons auto-default, and Enter would then press this one and
    // close the window.
    btnSair->setAutoDefault(false);
    rodape->addWidget(btnSair);
    raiz->addLayout(rodape);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(DBGrid1, &ui::TKvDBGrid::titleClicked, this, &TfrmTitulosCtasPagar::DBGrid1TitleClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmTitulosCtasPagar::DBGrid1DblClick);
}

TfrmTitulosCtasPagar::~TfrmTitulosCtasPagar()
{
    // Has to happen in this destructor: the base classes delete the child widgets later, when
    // ordenado_ is already gone and a slot must no longer run.
    ui::detachChildSignals(this);
}

bool TfrmTitulosCtasPagar::carregar(int nfRegistro)
{
    AbrirTitulosNota(*cdsTitulos, nfRegistro);
    // Fresh rows come in their own order, so the next title click counts as the first and sorts
    // descending.
    ordenado_.clear();
    return !cdsTitulos->isEmpty();
}

bool TfrmTitulosCtasPagar::Mostrar(QWidget* parent, int nfRegistro)
{
    TfrmTitulosCtasPagar form(parent);
    try {
        if (!form.carregar(nfRegistro))
            return false;
    } catch (const db::DatabaseError& e) {
        // False stands for a failed read as well as for no titles; only the failure shows a
        // message.
        MessageService::error(PegarNomeModulo(), e.message());
        return false;
    }
    ModalRunner::exec(form);
    return true;
}

void TfrmTitulosCtasPagar::DBGrid1TitleClick(int indice)
{
    if (!cdsTitulos->isOpen() || cdsTitulos->isEmpty())
        return;
    const QString campo = DBGrid1->fieldNameAt(indice);
    if (campo.isEmpty())
        return;
    // Any title first sorts highest first; the next click, on any title, lowest first.
    const bool descendente = ordenado_ != QLatin1String("Desc");
    // The second argument means ascending, hence the negation. Three clicks give descending,
    // ascending, descending, while the state goes from empty to "Desc", empty and "Desc" again.
    cdsTitulos->sortBy(campo, !descendente);
    ordenado_ = descendente ? QStringLiteral("Desc") : QString();
}

void TfrmTitulosCtasPagar::DBGrid1DblClick()
{
    if (!cdsTitulos->isOpen() || cdsTitulos->isEmpty())
        return;
    finance::bank::PayableTitleShowRequest pedido;
    // The request is filled from the dataset's current record, not from the clicked index, which
    // this slot does not take.
    pedido.registro = cdsTitulos->field(QStringLiteral("TI_REGISTRO")).asInteger();
    pedido.empresa = cdsTitulos->field(QStringLiteral("CECODEMP")).asString().trimmed();
    ui::openForm(this, kPagarTit, pedido);
}

}  // namespace kv::incoming
