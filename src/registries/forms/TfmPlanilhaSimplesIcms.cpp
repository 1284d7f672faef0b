/*
 * Edits the rows of one dataset in a window with a grid to choose the row, bound edits below it
 * and two groups of buttons. Showing the window loads the rights and reopens the dataset; from
 * then on the dataset's signals drive the screen, stateChanged leading to estado, row moves and
 * data changes to mostrarCodigo. Insert and edit put the dataset in its editing state, which turns
 * the tool bar off and the save and cancel buttons on until the edit ends. Deleting reopens the
 * dataset afterwards, whether or not it worked.
 */
#include "registries/forms/TfmPlanilhaSimplesIcms.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/CodeTableQueries.h"
#include "registries/IcmsRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "registries/forms/OwnRights.h"
#include "registries/forms/SaveButtons.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

// The tool bar becomes the parent and deletes the button, so the form's pointer to it must not be
// deleted by hand.
QToolButton* ferramenta(QToolBar* barra, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    barra->addWidget(b);
    return b;
}

QLineEdit* edit(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

}  // namespace

TfmPlanilhaSimplesIcms::TfmPlanilhaSimplesIcms(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // showEvent loads the rights under this name, so a change here changes which rights apply.
    setObjectName(QStringLiteral("fmPlanilhaSimplesIcms"));
    // Closing destroys the form: it has to be created with new, and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Planilha do Simples Icms"));
    cdsPlanilha = criarQuPlanilhaSimples(this);
    // Set before the first open. TBtnIncluirClick takes the next key from this same dataset's
    // database.
    cdsPlanilha->setConnectionName(QString::fromLatin1(db::kSecondConnection));

    auto* layout = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    TBtnIncluir = ferramenta(barra, "TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = ferramenta(barra, "TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = ferramenta(barra, "TBtnExcluir", QStringLiteral("E&xcluir"));
    TBtnLocalizar = ferramenta(barra, "TBtnLocalizar", QStringLiteral(" &Localizar "));
    layout->addWidget(barra);

    DBGrid = new QTableView(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    auto* modelo = new db::DataSetModel(cdsPlanilha, DBGrid);
    modelo->setColumns({QStringLiteral("PSI_REGISTRO"), QStringLiteral("PSI_FAIXA_DE"),
                        QStringLiteral("PSI_FAIXA_ATE"), QStringLiteral("PSI_ALIQ_ICMS")});
    modelo->setTitle(QStringLiteral("PSI_REGISTRO"), QString::fromUtf8("Código"));
    modelo->setTitle(QStringLiteral("PSI_FAIXA_DE"), QStringLiteral("De"));
    modelo->setTitle(QStringLiteral("PSI_FAIXA_ATE"), QString::fromUtf8("Até"));
    modelo->setTitle(QStringLiteral("PSI_ALIQ_ICMS"), QStringLiteral("ICMS"));
    // Null shows as blank, the key goes through codigoFaixa and the other columns are Brazilian
    // numbers with two decimals: 1234.5 reads 1.234,50 and a rate of 4 reads 4,00%.
    modelo->setFormatter([](const QString& campo, const QVariant& valor) -> QString {
        if (valor.isNull())
            return {};
        if (campo.compare(QLatin1String("PSI_REGISTRO"), Qt::CaseInsensitive) == 0)
            return IcmsRules::codigoFaixa(valor.toInt());
        QString texto = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
        if (campo.compare(QLatin1String("PSI_ALIQ_ICMS"), Qt::CaseInsensitive) == 0)
            texto += QLatin1Char('%');
        return texto;
    });
    DBGrid->setModel(modelo);
    // setModel gives the view a new selection model, so the binding has to come after it.
    modelo->bindSelection(DBGrid->selectionModel());
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid serves to choose a row; values are typed in the edits below it.
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid, 1);

    auto* form = new QFormLayout;
    DBEdCodigo = edit(this, "DBEdCodigo");
    // This edit has no FieldBinder. mostrarCodigo fills it with the formatted key, and text typed
    // here would not reach the dataset.
    DBEdCodigo->setReadOnly(true);
    DBEdDe = edit(this, "DBEdDe");
    DBEdAte = edit(this, "DBEdAte");
    DBEdIcms = edit(this, "DBEdIcms");
    form->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    form->addRow(QStringLiteral("De"), DBEdDe);
    form->addRow(QString::fromUtf8("Até"), DBEdAte);
    form->addRow(QStringLiteral("ICMS"), DBEdIcms);
    layout->addLayout(form);
    new db::FieldBinder(cdsPlanilha, QStringLiteral("PSI_FAIXA_DE"), DBEdDe);
    new db::FieldBinder(cdsPlanilha, QStringLiteral("PSI_FAIXA_ATE"), DBEdAte);
    new db::FieldBinder(cdsPlanilha, QStringLiteral("PSI_ALIQ_ICMS"), DBEdIcms);

    const SaveButtons botoes = adicionarBotoesGravar(this, layout);
    BtnGravar = botoes.gravar;
    BtnCancelar = botoes.cancelar;
    BtnSair = botoes.sair;

    connect(TBtnIncluir, &QToolButton::clicked, this, &TfmPlanilhaSimplesIcms::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfmPlanilhaSimplesIcms::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfmPlanilhaSimplesIcms::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfmPlanilhaSimplesIcms::TBtnLocalizarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfmPlanilhaSimplesIcms::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmPlanilhaSimplesIcms::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(cdsPlanilha, &db::DataSet::stateChanged, this, &TfmPlanilhaSimplesIcms::estado);
    connect(cdsPlanilha, &db::DataSet::scrolled, this, &TfmPlanilhaSimplesIcms::mostrarCodigo);
    connect(cdsPlanilha, &db::DataSet::dataChanged, this, &TfmPlanilhaSimplesIcms::mostrarCodigo);
    // Run once by hand, so the buttons match the rights and the dataset before any signal arrives.
    estado();
    resize(560, 440);
}

TfmPlanilhaSimplesIcms::~TfmPlanilhaSimplesIcms()
{
    // The edits and buttons still exist at this point, so a signal sent by the close can still run
    // estado; they are deleted later, by the QWidget destructor.
    cdsPlanilha->close();
}

QString TfmPlanilhaSimplesIcms::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

// From this call on showEvent keeps the given rights and no longer loads them. estado runs at
// once, so a form already on screen follows them too.
void TfmPlanilhaSimplesIcms::setDireitos(const users::Rights& direitos)
{
    direitosFixos_ = true;
    direitos_ = direitos;
    estado();
}

void TfmPlanilhaSimplesIcms::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The rights have to be in place before abrir, which ends in estado, where they are read.
    if (!direitosFixos_)
        direitos_ = direitosDoForm(objectName());
    abrir();
}

void TfmPlanilhaSimplesIcms::abrir()
{
    db::runFromUi([this] {
        // Closing first makes open read the rows again, which is how the grid drops a deleted
        // band.
        cdsPlanilha->close();
        cdsPlanilha->open();
    });
    estado();
}

void TfmPlanilhaSimplesIcms::mostrarCodigo()
{
    // A closed or empty dataset, or a null key, clears the edit, so the code of an earlier row
    // does not stay on screen.
    const bool temRegistro = cdsPlanilha->isOpen() && !cdsPlanilha->isEmpty();
    const QVariant chave = temRegistro ? cdsPlanilha->value(QStringLiteral("PSI_REGISTRO")) : QVariant();
    DBEdCodigo->setText(chave.isNull() ? QString() : IcmsRules::codigoFaixa(chave.toInt()));
}

void TfmPlanilhaSimplesIcms::estado()
{
    // Editing counts as having a record, so DBEdDe is usable while the first band of an empty
    // sheet is being typed.
    const bool temRegistros = cdsPlanilha->isOpen() && (!cdsPlanilha->isEmpty() || cdsPlanilha->isEditing());
    DBEdDe->setEnabled(temRegistros);
    const bool editando = cdsPlanilha->isEditing();
    // A granted right is not enough while a row is being edited: the edit must be saved or
    // cancelled before another one starts.
    TBtnIncluir->setEnabled(!editando && direitos_.Incluir);
    TBtnEditar->setEnabled(!editando && direitos_.Editar);
    TBtnExcluir->setEnabled(!editando && direitos_.Excluir);
    TBtnLocalizar->setEnabled(!editando && direitos_.Localizar);
    BtnGravar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    mostrarCodigo();
}

void TfmPlanilhaSimplesIcms::focarFaixa()
{
    // A disabled widget cannot take the focus. With no record DBEdDe is off and the focus goes to
    // DBEdAte, which estado does not disable.
    if (DBEdDe->isEnabled())
        DBEdDe->setFocus();
    else
        DBEdAte->setFocus();
}

void TfmPlanilhaSimplesIcms::TBtnIncluirClick()
{
    // The slot is public and can be called without its button, so the right is tested here as
    // well.
    if (!direitos_.Incluir)
        return;
    db::runFromUi([this] {
        if (!cdsPlanilha->isOpen())
            cdsPlanilha->open();
        // The key is drawn before append: if that fails, the exception leaves the block and no
        // unfinished row has been opened.
        const int chave = IcmsRules::proximaFaixa(cdsPlanilha->database());
        cdsPlanilha->append();
        cdsPlanilha->setValue(QStringLiteral("PSI_REGISTRO"), chave);
    });
    estado();
    focarFaixa();
}

void TfmPlanilhaSimplesIcms::TBtnEditarClick()
{
    // With no row to edit the click does nothing and shows no message.
    if (!cdsPlanilha->isOpen() || cdsPlanilha->isEmpty())
        return;
    db::runFromUi([this] { cdsPlanilha->edit(); });
    focarFaixa();
}

void TfmPlanilhaSimplesIcms::BtnGravarClick()
{
    if (!cdsPlanilha->isEditing())
        return;
    try {
        // Both steps share one try, so a failure in either gives the same message; the text of the
        // exception itself is not shown.
        cdsPlanilha->post();
        cdsPlanilha->applyUpdates();
    } catch (const std::exception&) {
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível Gravar este registro no momento."));
    }
}

void TfmPlanilhaSimplesIcms::BtnCancelarClick()
{
    db::runFromUi([this] {
        // The open edit is cancelled first. cancelUpdates runs in both cases, so it also covers
        // changes that were posted but not yet applied.
        if (cdsPlanilha->isEditing())
            cdsPlanilha->cancel();
        cdsPlanilha->cancelUpdates();
    });
    focarFaixa();
}

void TfmPlanilhaSimplesIcms::TBtnExcluirClick()
{
    // A row still being edited is not deleted; the edit has to end first.
    if (!cdsPlanilha->isOpen() || cdsPlanilha->isEmpty() || cdsPlanilha->isEditing())
        return;
    // No is the preselected button, and any answer other than Yes keeps the row.
    if (MessageService::question(legenda(), QStringLiteral("Deseja realmente excluir este registro?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::No) != MessageButton::Yes)
        return;
    try {
        ui::RegistryRecord::excluir(*cdsPlanilha);
    } catch (const std::exception&) {
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível Excluir este registro no momento."));
    }
    // Runs after a failure too, so the grid shows what the database really holds.
    abrir();
}

void TfmPlanilhaSimplesIcms::TBtnLocalizarClick()
{
    const int chave = ui::RegistryRecord::chaveInteira(PesquisaSimplesIcms());
    // Zero or less is taken as no band chosen, and the current row stays where it is.
    if (chave <= 0)
        return;
    db::runFromUi([&] { cdsPlanilha->locate(QStringLiteral("PSI_REGISTRO"), chave); });
    focarFaixa();
}

}  // namespace kv::registries
