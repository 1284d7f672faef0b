/*
 * Shows and edits a client's contacts in a grid with a tool panel beside it. carregar opens the
 * rows in QuContatos, and the grid's model writes typed cells into that data set, putting the
 * record into edit as needed. The two sending columns change by a click instead of by typing.
 * setEditando opens or closes the panel to changes, and linhasParaGravar ends the edit in the grid
 * before it hands the rows to the caller. The event filter on the grid gives Escape, End and Enter
 * their own meaning.
 */
#include "registries/forms/ClientContactsPanel.h"
#include "registries/forms/GridHeaders.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/TelephoneMasks.h"
#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "registries/ClientContacts.h"
#include "ui/forms/EditableDataSetModel.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace kv::registries {

namespace {

// The order is relied on elsewhere: the titles are paired with it by index, the first five are the
// typed columns, and Enter treats the last one as the end of the row.
const QStringList kColunas = {QStringLiteral("CC_NOME"),        QStringLiteral("CC_TEL"),
                              QStringLiteral("CC_RAMAL"),       QStringLiteral("CC_EMAIL"),
                              QStringLiteral("CC_DATANASC"),    QStringLiteral("CC_ENVIARBOLETO"),
                              QStringLiteral("CC_ENVIARFATURA")};

bool ehEnvio(const QString& campo)
{
    return campo == QLatin1String("CC_ENVIARBOLETO") || campo == QLatin1String("CC_ENVIARFATURA");
}

// Cells keep the typed text as it stands (phones keep their leading zeros);
// the birth date must be a date.
class ModeloContatos : public ui::EditableDataSetModel {
public:
    // Only the five typed columns go to the base class; the two sending columns are left to
    // gridContatosCellClick. All seven are set as columns by the panel's constructor.
    ModeloContatos(db::DataSet* ds, QObject* parent) : ui::EditableDataSetModel(ds, kColunas.mid(0, 5), parent) {}
    // The phone shows the mask of its length; it is typed and stored as digits.
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display role is masked, so an editor opened on the cell gets the bare digits.
        // When the mask function returns nothing, the stored text is shown as it is.
        const QVariant v = ui::EditableDataSetModel::data(index, role);
        if (role != Qt::DisplayRole || fieldNameAt(index.column()) != QLatin1String("CC_TEL"))
            return v;
        const QString mascarado = FormatarTelefoneMascara(v.toString().trimmed(), false);
        return mascarado.isEmpty() ? v : QVariant(mascarado);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Refuses other roles and cells that are not editable before the data set is touched.
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        const QString campo = fieldNameAt(index.column());
        QVariant novo = value.toString();
        if (campo == QLatin1String("CC_DATANASC")) {
            // There are three outcomes: no value means that the text is no date and the cell is
            // refused with a message; a value holding an invalid QDate clears the field; a valid
            // date is stored.
            const auto data = ClientContacts::dataNascimento(value.toString());
            if (!data) {
                MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8("Data Inválida!"));
                return false;
            }
            novo = data->isValid() ? QVariant(*data) : QVariant();
        }
        db::DataSet* ds = dataSet();
        return db::runFromUi([&] {
            // Rows count from 0 and records from 1, so row 2 is record 3. The current record is
            // brought out of its edit before the move, and only then is the target put into edit,
            // so the value lands in the row of the cell. Nothing is posted here: the record stays
            // in edit.
            if (ds->recNo() != index.row() + 1) {
                ds->checkBrowseMode();
                ds->setRecNo(index.row() + 1);
            }
            if (!ds->isEditing())
                ds->edit();
            ds->setValue(campo, novo);
        });
    }
};

}  // namespace

ClientContactsPanel::ClientContactsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaContatos"));
    // Created first, because the model, the tool panel and the new record handler below all work
    // on this one data set.
    QuContatos = ClientContacts::criarQuContatos(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    gridContatos = new ui::TKvDBGrid(this);
    gridContatos->setObjectName(QStringLiteral("gridContatos"));
    auto* modelo = new ModeloContatos(QuContatos, gridContatos);
    // The columns come before the titles, which are set by field name, and both before the grid
    // takes the model.
    modelo->setColumns(kColunas);
    const QStringList titulos = {
        QStringLiteral("Nome"),         QStringLiteral("Telefone"),        QStringLiteral("Ramal"),
        QStringLiteral("e-mail"),       QStringLiteral("Data Nascimento"), QStringLiteral("Enviar Boleto"),
        QStringLiteral("Enviar Fatura")};
    for (int i = 0; i < kColunas.size(); ++i)
        modelo->setTitle(kColunas.at(i), titulos.at(i));
    gridContatos->setDataSetModel(modelo);
    gridContatos->setCodGrid(68);
    gridContatos->setCodUsu(users::configModulos().Usuario);
    caberTitulos(gridContatos);
    gridContatos->setAddMenu(true);
    gridContatos->setMinimumHeight(110);
    // The grid's focus and keys are handled in this panel's eventFilter.
    gridContatos->installEventFilter(this);
    connect(gridContatos, &QAbstractItemView::clicked, this, &ClientContactsPanel::gridContatosCellClick);
    layout->addWidget(gridContatos, 1);

    pfContatos = new ui::TKvPanelFerramentas(this);
    pfContatos->setObjectName(QStringLiteral("pfContatos"));
    pfContatos->setDisposicao(ui::TDisposicao::dpVertical);
    pfContatos->setBotoesVisiveis(ui::TBotoesVisiveis(ui::bvIncluir | ui::bvEditar | ui::bvExcluir));
    pfContatos->setDelimitacao(ui::TPermissao(ui::peIncluir | ui::peEditar | ui::peExcluir));
    pfContatos->setDataSource(QuContatos);
    layout->addWidget(pfContatos);

    // A new contact belongs to the key in hand; the phone is kept without
    // its mask while typed.
    QuContatos->onNewRecord = [this](db::DataSet& ds) { ClientContacts::novoContato(ds, chaveNova_); };
    // Starts read-only, until the owner calls setEditando(true).
    setEditando(false);
}

void ClientContactsPanel::carregar(int cliente)
{
    db::runFromUi([&] { ClientContacts::abrir(*QuContatos, cliente); });
}

// The tool panel and the grid's triggers must change together, or one of them would still allow
// changes. The flag is kept because Enter on the last column asks for it before appending a row.
void ClientContactsPanel::setEditando(bool editando)
{
    editando_ = editando;
    pfContatos->setEnabled(editando);
    // NoEditTriggers stops the user from opening a cell, but does not stop setData called from
    // code.
    gridContatos->setEditTriggers(editando
                                      ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
}

// Runs the exit step first, since the caller may ask for the rows while a contact is still being
// edited and the grid has not lost the focus.
QList<QVariantMap> ClientContactsPanel::linhasParaGravar()
{
    gridContatosExit();
    return ClientContacts::linhas(*QuContatos);
}

// A click flips a sending column only when its record is already in edit and is the current one;
// row 0 must be record 1. On another row or outside an edit the click changes no value.
void ClientContactsPanel::gridContatosCellClick(const QModelIndex& index)
{
    if (!index.isValid() || !QuContatos->isEditing())
        return;
    const QString campo = gridContatos->dataSetModel()->fieldNameAt(index.column());
    if (!ehEnvio(campo) || QuContatos->recNo() != index.row() + 1)
        return;
    QuContatos->setValue(campo, ClientContacts::alternarEnvio(QuContatos->value(campo).toString()));
}

// Reached by losing the focus, by Enter at the end of the grid and by linhasParaGravar, so a
// contact left in edit is treated alike on each path.
void ClientContactsPanel::gridContatosExit()
{
    ClientContacts::aoSairDaGrade(*QuContatos);
}

bool ClientContactsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridContatos) {
        // Opening a cell editor also takes the focus from the grid, but the editor is a child of
        // the grid, so this is not an exit. With no focus widget at all, isAncestorOf gives false
        // and the exit step runs.
        if (event->type() == QEvent::FocusOut && !gridContatos->isAncestorOf(QApplication::focusWidget()))
            gridContatosExit();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Consumed only while a contact is in edit; otherwise Escape goes on to its usual
            // handling.
            if (key == Qt::Key_Escape && QuContatos->isEditing()) {
                QuContatos->cancel();
                return true;
            }
            if (key == Qt::Key_End) {
                emit proximaPagina();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const QModelIndex atual = gridContatos->currentIndex();
                // With seven columns this is 6: from columns 0 to 5 Enter moves one to the right,
                // and from column 6 it ends the row.
                const int ultima = int(kColunas.size()) - 1;
                if (atual.column() < ultima) {
                    // The name is required before another row is added, so Enter on a blank
                    // contact leaves the grid instead of piling up empty rows.
                    gridContatos->setCurrentIndex(atual.sibling(atual.row(), atual.column() + 1));
                } else if (editando_ &&
                           !QuContatos->value(QStringLiteral("CC_NOME")).toString().trimmed().isEmpty()) {
                    db::runFromUi([this] { QuContatos->append(); });
                    // The cursor goes to the first column of the new row; record 4 is row 3 of the
                    // model.
                    gridContatos->setCurrentIndex(gridContatos->model()->index(QuContatos->recNo() - 1, 0));
                } else {
                    // The contact in edit is dealt with before the focus moves on to the field
                    // after the panel.
                    gridContatosExit();
                    kv::ui::avancarCampo(this);
                }
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::registries
