/*
 * Runs the dialog that creates user groups, one after another, until it is closed. Executar()
 * opens the datasets and appends an empty group row, which the bound widgets fill while the
 * members are kept in the list widget. BtnCriarClick() checks the name, has GroupCreation write
 * everything in one unit of work, and then reloads and starts the next row. The group list and
 * menu catalogue belong to the caller, but the dialog opens the group list on entry and closes it
 * in done().
 */
#include "users/forms/TFrmCadGrupo.h"

#include "ui_TFrmCadGrupo.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "db/UnitOfWork.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "users/Captions.h"
#include "users/GroupCreation.h"
#include "users/ObjectIcons.h"
#include "users/forms/EnterMovesFocus.h"

#include <QRadioButton>

#include <exception>

namespace kv::users {

TFrmCadGrupo::TFrmCadGrupo(db::DataSet& listaGrupos, db::DataSet& catalogoMenus, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmCadGrupo>()), listaGrupos_(listaGrupos),
      catalogoMenus_(catalogoMenus), quGrupo_(new db::DataSet(this)), quMembros_(new db::DataSet(this)),
      quItens_(new db::DataSet(this)),
      creation_(std::make_unique<GroupCreation>(*quGrupo_, *quMembros_, *quItens_))
{
    ui_->setupUi(this);
    ui_->LvMembros->setIconSize(QSize(19, 19));
    // The progress label and gauge are shown only while a group is being created.
    ui_->LbGerando->setVisible(false);
    ui_->Gauge->setVisible(false);

    creation_->prepare();

    new db::FieldBinder(quGrupo_, QStringLiteral("GU_NOME"), ui_->EdNome);
    new db::FieldBinder(quGrupo_, QStringLiteral("GU_DESCRICAO"), ui_->EdDescricao);
    new db::FieldBinder(quGrupo_, QStringLiteral("GU_AUTORIZACLIENTE"), ui_->CkAutorizaCliente);
    new db::FieldBinder(quGrupo_, QStringLiteral("GU_NAOEDITARNFNUMERO"), ui_->CkNaoEditarNF);

    const QList<QRadioButton*> prioridades{ui_->RbPrioridade1, ui_->RbPrioridade2, ui_->RbPrioridade3};
    for (int i = 0; i < prioridades.size(); ++i) {
        // The radio buttons have no FieldBinder, so clicks write the field here: index 0 stores 1,
        // index 2 stores 3. clicked is not emitted by setChecked(), so mostrarPrioridade() does
        // not cause a write back.
        connect(prioridades[i], &QRadioButton::clicked, this, [this, i] {
            db::runFromUi([this, i] {
                if (!quGrupo_->isEditing())
                    quGrupo_->edit();
                quGrupo_->setValue(QStringLiteral("GU_PRIORIDADE"), i + 1);
            });
        });
    }
    // The other direction: a change of state or data in the group row updates the radio buttons.
    connect(quGrupo_, &db::DataSet::stateChanged, this, &TFrmCadGrupo::mostrarPrioridade);
    connect(quGrupo_, &db::DataSet::dataChanged, this, &TFrmCadGrupo::mostrarPrioridade);

    // Must follow setupUi(), which creates the inputs to be watched.
    EnterMovesFocus::install(*this);
    // Both start disabled because their signals fire only on a change of text or selection.
    ui_->BtnCriar->setEnabled(false);
    ui_->BtnRemover->setEnabled(false);
    connect(ui_->EdNome, &QLineEdit::textChanged, this, &TFrmCadGrupo::EdNomeChange);
    connect(ui_->LvMembros, &QListWidget::itemSelectionChanged, this, &TFrmCadGrupo::LvMembrosClick);
    connect(ui_->BtnAdicionar, &QPushButton::clicked, this, &TFrmCadGrupo::BtnAdicionarClick);
    connect(ui_->BtnRemover, &QPushButton::clicked, this, &TFrmCadGrupo::BtnRemoverClick);
    connect(ui_->BtnCriar, &QPushButton::clicked, this, &TFrmCadGrupo::BtnCriarClick);
    connect(ui_->BtnFechar, &QPushButton::clicked, this, &TFrmCadGrupo::BtnFecharClick);
}

TFrmCadGrupo::~TFrmCadGrupo() = default;

int TFrmCadGrupo::Executar()
{
    // Called directly rather than on a show event, so an error while opening reaches the caller
    // before the dialog appears.
    FormShow();
    return ModalRunner::exec(*this);
}

void TFrmCadGrupo::FormShow()
{
    listaGrupos_.open();
    quGrupo_->open();
    novoRegistro();
}

void TFrmCadGrupo::novoRegistro()
{
    quGrupo_->append();
    // Called explicitly because textChanged stays silent if the edit was already empty.
    EdNomeChange();
    ui_->EdNome->setFocus();
}

void TFrmCadGrupo::mostrarPrioridade()
{
    // Can be reached through the signals while the dataset is closed or has no row, when there is
    // no field to read.
    if (!quGrupo_->isOpen() || quGrupo_->isEmpty())
        return;
    const int prioridade = quGrupo_->field(QStringLiteral("GU_PRIORIDADE")).asInteger();
    ui_->RbPrioridade1->setChecked(prioridade == 1);
    ui_->RbPrioridade2->setChecked(prioridade == 2);
    ui_->RbPrioridade3->setChecked(prioridade == 3);
}

// The list widget is the only store of the chosen members; the items are rebuilt from it on each
// call.
QList<ObjectItem> TFrmCadGrupo::Membros() const
{
    QList<ObjectItem> items;
    for (int i = 0; i < ui_->LvMembros->count(); ++i)
        items << TFrmSelObjetos::itemOf(*ui_->LvMembros->item(i));
    return items;
}

void TFrmCadGrupo::EdNomeChange()
{
    // A name made only of spaces counts as empty, matching the trimmed name that BtnCriarClick()
    // uses.
    ui_->BtnCriar->setEnabled(!ui_->EdNome->text().trimmed().isEmpty());
}

void TFrmCadGrupo::LvMembrosClick()
{
    ui_->BtnRemover->setEnabled(!ui_->LvMembros->selectedItems().isEmpty());
}

void TFrmCadGrupo::BtnAdicionarClick()
{
    TFrmSelObjetos picker(this);
    picker.SelecionarGrupos = false;
    // Leaves the member list unchanged if the picker fails or is closed without confirmation.
    if (!db::runFromUi([&] { picker.Executar(); }) || !picker.Confirmado)
        return;
    const QList<ObjectItem> listed = Membros();
    for (const ObjectItem& item : picker.Selecionados()) {
        // A member counts as present only if caption and key both match, so two users with the
        // same caption but different keys can both be listed.
        const bool present = std::any_of(listed.begin(), listed.end(), [&](const ObjectItem& member) {
            return member.caption == item.caption && member.key == item.key;
        });
        if (!present)
            ui_->LvMembros->addItem(TFrmSelObjetos::makeItem(item));
    }
}

void TFrmCadGrupo::BtnRemoverClick()
{
    const QList<QListWidgetItem*> selected = ui_->LvMembros->selectedItems();
    // Deleting a QListWidgetItem also takes it out of its list. Only the first selected item is
    // removed.
    if (!selected.isEmpty())
        delete selected.first();
    ui_->LvMembros->clearSelection();
    ui_->BtnRemover->setEnabled(false);
}

void TFrmCadGrupo::BtnCriarClick()
{
    const QString nome = ui_->EdNome->text().trimmed();

    bool existe = false;
    if (!db::runFromUi([&] {
            db::LocateOptions options;
            // Names that differ only in case collide: "vendas" is refused if "VENDAS" exists. The
            // check runs before the unit of work is opened, and if the lookup fails nothing is
            // created.
            options.caseInsensitive = true;
            existe = listaGrupos_.locate(QStringLiteral("GU_NOME"), nome, options);
        }))
        return;
    if (existe) {
        MessageService::error(users::userManagerCaption(),
                              QString::fromUtf8("Não foi possível criar o grupo ") + nome +
                                  QStringLiteral(":\n\nO grupo já existe."));
        return;
    }

    QList<int> membros;
    for (const ObjectItem& member : Membros())
        membros << member.key.toInt();
    ui_->LbGerando->setVisible(true);
    ui_->Gauge->setVisible(true);
    // Painted at once, because the creation below runs in this same thread and holds up the event
    // loop.
    ui_->LbGerando->repaint();
    // No percentage equals -1, so the first report repaints even at 0.
    int percentualMostrado = -1;
    const auto progresso = [&](int feitos, int total) {
        // The report with feitos 0 sets the gauge's range, so it has to come before the others.
        if (feitos == 0) {
            ui_->Gauge->setMinimum(0);
            ui_->Gauge->setMaximum(total);
        }
        ui_->Gauge->setValue(feitos);
        // Repainting each step would cost more than the walk on a large catalogue.
        const int percentual = total > 0 ? feitos * 100 / total : 100;
        if (percentual != percentualMostrado) {
            percentualMostrado = percentual;
            ui_->Gauge->repaint();
        }
    };
    // The unit lives inside the try block, so it is already destroyed when the handler runs.
    try {
        db::UnitOfWork work;
        CodGrupo = creation_->create(work, nome, membros, catalogoMenus_, progresso);
        work.commit();
    } catch (const std::exception&) {
        // The unit rolled back: nothing of the group was written. The
        // pending row keeps the typed values and the member list stays.
        creation_->discardChildren();
        // The progress display is taken down before the message, and the early return leaves the
        // form ready for another attempt.
        ui_->LbGerando->setVisible(false);
        ui_->Gauge->setVisible(false);
        MessageService::error(users::userManagerCaption(),
                              QString::fromUtf8("Não foi possível Gravar este registro no momento."));
        return;
    }
    ui_->LbGerando->setVisible(false);
    ui_->Gauge->setVisible(false);
    ui_->LvMembros->clear();
    ui_->BtnRemover->setEnabled(false);

    // The group is already committed here, so a failure while reloading does not undo it.
    // Reopening the list lets the next duplicate check find the new group, and a fresh row is
    // started for it.
    db::runFromUi([this] {
        listaGrupos_.close();
        listaGrupos_.open();
        quGrupo_->close();
        quGrupo_->open();
        novoRegistro();
    });
}

void TFrmCadGrupo::BtnFecharClick()
{
    reject();
}

// accept() and reject() both end in done(), so this cleanup runs whichever way the dialog is
// closed.
void TFrmCadGrupo::done(int result)
{
    if (quGrupo_->isOpen()) {
        // The unposted row is cancelled first, then the cached changes, and only then is the
        // dataset closed. The check skips all this if FormShow() never got the dataset open.
        quGrupo_->cancel();
        quGrupo_->cancelUpdates();
        quGrupo_->close();
    }
    creation_->discardChildren();
    listaGrupos_.close();
    QDialog::done(result);
}

}  // namespace kv::users
