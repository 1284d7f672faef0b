/*
 * Edits one existing group: its bound fields, its member list and its rights on the menu items.
 * Showing the form reloads the group row, the members, the tree and the rights rows for CodGrupo.
 * Selecting a tree node finds its rights row by the key kept in the node, and clicking a rights
 * box writes to that row; selectedRights_ links the two and is 0 while the boxes stand for no row.
 * Edits stay in the data sets and the list widget until Gravar() hands them to
 * GroupProperties::save() in one unit of work.
 */
#include "users/forms/TFrmPropriedadesGrupo.h"

#include "ui_TFrmPropriedadesGrupo.h"

#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "db/UnitOfWork.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "users/Captions.h"
#include "users/GroupProperties.h"
#include "users/GroupRightsFlags.h"
#include "users/MenuRightsSync.h"
#include "users/ObjectIcons.h"
#include "users/ProgramaAtual.h"
#include "users/RightsBoxLayout.h"
#include "users/forms/EnterMovesFocus.h"
#include "users/forms/RightsTree.h"

#include <QApplication>
#include <QDate>
#include <QListWidget>
#include <QShowEvent>
#include <algorithm>

namespace kv::users {

namespace {

// Column form of a check box. showRights() reads it back by comparing with "S", so "N", NULL and
// blank are all shown as unchecked.
QString flag(bool on)
{
    return on ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

TFrmPropriedadesGrupo::TFrmPropriedadesGrupo(QWidget* parent)
    : QDialog(parent), Sistema(programaAtual()), ui_(std::make_unique<Ui::TFrmPropriedadesGrupo>())
{
    ui_->setupUi(this);
    data_ = std::make_unique<GroupProperties>(this);
    // boxes_ and boxColumns_ are paired by index, and applyLayout() uses the same index for
    // captions, enabled states and widths, so a change of order must be made in all of them. Index
    // 2, for example, is ChBoIncluir and GI_INCLUIR.
    boxes_ = {ui_->ChBoVisivel, ui_->ChBoHabilitado, ui_->ChBoIncluir,     ui_->ChBoEditar,
              ui_->ChBoExcluir, ui_->ChBoLocalizar,  ui_->ChBoVisualizaLog};
    boxColumns_ = {QStringLiteral("GI_VISIBLE"),     QStringLiteral("GI_ENABLE"),
                   QStringLiteral("GI_INCLUIR"),     QStringLiteral("GI_EDITAR"),
                   QStringLiteral("GI_EXCLUIR"),     QStringLiteral("GI_LOCALIZAR"),
                   QStringLiteral("GI_VISUALIZALOG")};

    // These are plain pointers to data sets held by data_, so data_ has to exist first, and the
    // binders below need them set.
    QuGrupo = data_->QuGrupo;
    QuUsuariosGrupos = data_->QuUsuariosGrupos;
    QuMenuAlteracao = data_->QuMenuAlteracao;

    new db::FieldBinder(QuGrupo, QStringLiteral("GU_NOME"), ui_->EdNome);
    new db::FieldBinder(QuGrupo, QStringLiteral("GU_PRIORIDADE"), ui_->EdPrioridade);
    new db::FieldBinder(QuGrupo, QStringLiteral("GU_DESCRICAO"), ui_->EdDescricao);
    new db::FieldBinder(QuGrupo, QStringLiteral("GU_AUTORIZACLIENTE"), ui_->ChBoAutorizaCliente);
    new db::FieldBinder(QuGrupo, QStringLiteral("GU_NAOEDITARNFNUMERO"), ui_->ChBoNaoEditarNF);

    ui_->LiViMembros->setIconSize(QSize(19, 19));
    ui_->BtnRemover->setEnabled(false);
    ui_->BtnAplicar->setEnabled(false);

    connect(ui_->TrViMenu, &QTreeWidget::currentItemChanged, this, &TFrmPropriedadesGrupo::TrViMenuChange);
    // clicked is emitted for the user's clicks and not for setChecked(), so showRights() can fill
    // the boxes without writing back to the row. `i` is captured by value because the loop
    // variable is gone when a click arrives.
    for (int i = 0; i < kRightsCount; ++i)
        connect(boxes_[i], &QCheckBox::clicked, this, [this, i] { RightsBoxClick(i); });
    // textEdited, unlike textChanged, stays silent when the program sets the text, so loading a
    // group does not count as a change.
    connect(ui_->EdDescricao, &QLineEdit::textEdited, this, &TFrmPropriedadesGrupo::EdDescricaoChange);
    connect(ui_->ChBoAutorizaCliente, &QCheckBox::clicked, this,
            &TFrmPropriedadesGrupo::ChBoAutorizaClienteClick);
    connect(ui_->LiViMembros, &QListWidget::itemSelectionChanged, this,
            &TFrmPropriedadesGrupo::LiViMembrosClick);
    connect(ui_->BtnAdicionar, &QPushButton::clicked, this, &TFrmPropriedadesGrupo::BtnAdicionarClick);
    connect(ui_->BtnRemover, &QPushButton::clicked, this, &TFrmPropriedadesGrupo::BtnRemoverClick);
    connect(ui_->BtnOK, &QPushButton::clicked, this, &TFrmPropriedadesGrupo::BtnOKClick);
    connect(ui_->BtnAplicar, &QPushButton::clicked, this, &TFrmPropriedadesGrupo::BtnAplicarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TFrmPropriedadesGrupo::BtnCancelarClick);
    connect(ui_->BtnAtualizarMenus, &QPushButton::clicked, this,
            &TFrmPropriedadesGrupo::BtnAtualizarMenusClick);
    connect(ui_->BtnReconstruirMenus, &QPushButton::clicked, this,
            &TFrmPropriedadesGrupo::BtnReconstruirMenusClick);
    EnterMovesFocus::install(*this);
}

TFrmPropriedadesGrupo::~TFrmPropriedadesGrupo() = default;

void TFrmPropriedadesGrupo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Reloading then would throw away unsaved edits.
    if (!event->spontaneous())
        db::runFromUi([this] { FormShow(); });
}

void TFrmPropriedadesGrupo::FormShow()
{
    ui_->PageControl1->setCurrentWidget(ui_->TsGeral);
    QuGrupo->close();
    QuGrupo->open();
    // When the key is not found the row is not put into edit mode and the title stays as it was,
    // while the members, tree and rights are still loaded for CodGrupo.
    if (QuGrupo->locate(QStringLiteral("GU_REGISTRO"), CodGrupo)) {
        QuGrupo->edit();
        ui_->EdDescricao->setFocus();
        setWindowTitle(QStringLiteral("Propriedadades de ") +
                       QuGrupo->value(QStringLiteral("GU_NOME")).toString());
    }
    CarregarMembros();
    MontarArvore();
    // Closing first makes open() run the query again with this group's key instead of keeping the
    // rows of the group shown before.
    QuMenuAlteracao->close();
    QuMenuAlteracao->setParam(QStringLiteral("Grupo"), CodGrupo);
    QuMenuAlteracao->open();
    // Reset after the loading steps, so the form starts with nothing to apply.
    ui_->BtnAplicar->setEnabled(false);
}

void TFrmPropriedadesGrupo::CarregarMembros()
{
    ui_->LiViMembros->clear();
    db::DataSet quGrupoUsuarios;
    quGrupoUsuarios.sql() =
        QStringList{QStringLiteral("select ug.*, u.*, g.* from usuariosgrupos ug"),
                    QStringLiteral("join usuarios u on (u.US_REGISTRO = ug.US_REGISTRO)"),
                    QStringLiteral("join GrupoUsuarios g on (g.GU_REGISTRO = ug.GU_REGISTRO)"),
                    QStringLiteral("where ug.GU_registro = :Grupo"), QStringLiteral("order by u.US_NOME")};
    quGrupoUsuarios.setParam(QStringLiteral("Grupo"), CodGrupo);
    quGrupoUsuarios.open();
    // Taken once before the loop, so the members' icons are judged against the same day even if
    // midnight passes meanwhile.
    const QDate today = QDate::currentDate();
    for (quGrupoUsuarios.first(); !quGrupoUsuarios.eof(); quGrupoUsuarios.next()) {
        const ObjectImage image =
            userImage(quGrupoUsuarios.value(QStringLiteral("US_DESATIVADA")).toString(),
                      quGrupoUsuarios.value(QStringLiteral("US_DATAEXPIRAR")).toString(), today);
        // The item's key is US_REGISTRO as text; Gravar() later collects these keys as the
        // membership to store.
        ui_->LiViMembros->addItem(TFrmSelObjetos::makeItem(
            {quGrupoUsuarios.value(QStringLiteral("US_NOME")).toString(),
             quGrupoUsuarios.value(QStringLiteral("US_REGISTRO")).toString(), image}));
    }
}

void TFrmPropriedadesGrupo::MontarArvore()
{
    buildRightsTree(*ui_->TrViMenu, loadRightsTreeRows(CodGrupo, Sistema));
}

void TFrmPropriedadesGrupo::applyLayout(const RightsBoxLayout& layout)
{
    for (int i = 0; i < kRightsCount; ++i) {
        boxes_[i]->setText(layout.captions[i]);
        boxes_[i]->setEnabled(layout.enabled[i]);
        // The widths are a floor: a caption longer than the width in this
        // font is still shown whole.
        boxes_[i]->setMinimumWidth(layout.widths[i]);
    }
}

void TFrmPropriedadesGrupo::showRights(bool fromRow)
{
    for (int i = 0; i < kRightsCount; ++i) {
        // With `fromRow` false the && stops before value() is called, so clearing the boxes needs
        // neither an open query nor a located row.
        const bool on = fromRow && QuMenuAlteracao->value(boxColumns_[i]).toString() == QLatin1String("S");
        boxes_[i]->setChecked(on);
    }
}

void TFrmPropriedadesGrupo::TrViMenuChange()
{
    db::runFromUi([this] {
        // Zeroed before anything else: if a later step fails or the node has no rights row,
        // RightsBoxClick() ignores clicks instead of writing to the previously selected row.
        selectedRights_ = 0;
        applyLayout(RightsBoxLayout::defaults());
        // The previous node's edits are posted to the data set's pending updates before locate()
        // moves to another row.
        if (QuMenuAlteracao->isEditing())
            QuMenuAlteracao->post();

        QTreeWidgetItem* node = ui_->TrViMenu->currentItem();
        // A node without a parent is a root of the tree and gets key 0, as does having no current
        // node at all. Key 0 leads to the default layout with the boxes unchecked.
        const int key = node && node->parent() ? node->data(0, kRightsKeyRole).toInt() : 0;
        // The query may still be closed here, since the tree can change its current item while
        // FormShow() builds it, before the rights are opened.
        if (key == 0 || !QuMenuAlteracao->isOpen() ||
            !QuMenuAlteracao->locate(QStringLiteral("GI_REGISTRO"), key)) {
            showRights(false);
            return;
        }
        // Set only once the row has been found, so a nonzero value means that QuMenuAlteracao
        // stands on the row the boxes show.
        selectedRights_ = key;
        applyLayout(
            RightsBoxLayout::forItem(node->data(0, kMenuKindRole).toInt(),
                                     QuMenuAlteracao->value(QStringLiteral("ME_NOME_FORM")).toString()));
        QuMenuAlteracao->edit();
        showRights(true);
        ui_->ChBoVisivel->setFocus();
    });
}

void TFrmPropriedadesGrupo::RightsBoxClick(int index)
{
    // No rights row belongs to the boxes, so there is nothing to store and the form does not
    // become changed.
    if (selectedRights_ == 0)
        return;
    db::runFromUi([&] {
        // The row may have left edit mode since it was selected, for instance because
        // BtnAtualizarMenusClick() posted it.
        if (!QuMenuAlteracao->isEditing())
            QuMenuAlteracao->edit();
        QuMenuAlteracao->setValue(boxColumns_[index], flag(boxes_[index]->isChecked()));
    });
    changed();
}

void TFrmPropriedadesGrupo::changed()
{
    ui_->BtnAplicar->setEnabled(true);
}

void TFrmPropriedadesGrupo::EdDescricaoChange()
{
    changed();
}

void TFrmPropriedadesGrupo::ChBoAutorizaClienteClick()
{
    changed();
}

// ---- members ----

int TFrmPropriedadesGrupo::addMembers(const QList<ObjectItem>& picked)
{
    // Entries already listed are skipped and not counted: picking three users of whom one is
    // listed gives 2. With 0 added, the apply button keeps its state.
    const int added = TFrmSelObjetos::appendMissing(*ui_->LiViMembros, picked);
    if (added > 0)
        changed();
    return added;
}

QList<ObjectItem> TFrmPropriedadesGrupo::members() const
{
    return TFrmSelObjetos::itemsOf(*ui_->LiViMembros);
}

void TFrmPropriedadesGrupo::LiViMembrosClick()
{
    ui_->BtnRemover->setEnabled(!ui_->LiViMembros->selectedItems().isEmpty());
}

void TFrmPropriedadesGrupo::BtnAdicionarClick()
{
    TFrmSelObjetos picker(this);
    picker.SelecionarGrupos = false;
    // Two conditions are needed: the picker ran without a database error, and the user confirmed
    // it instead of closing it.
    if (db::runFromUi([&] { picker.Executar(); }) && picker.Confirmado)
        addMembers(picker.Selecionados());
}

void TFrmPropriedadesGrupo::BtnRemoverClick()
{
    const QList<QListWidgetItem*> selected = ui_->LiViMembros->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting a QListWidgetItem also takes it out of its list widget. One member goes per click,
    // the first of the selection; the database is not touched until saving.
    delete selected.first();
    changed();
    if (ui_->LiViMembros->count() == 0)
        ui_->BtnRemover->setEnabled(false);
}

// ---- saving ----

bool TFrmPropriedadesGrupo::Gravar(bool fromOk)
{
    QStringList membros;
    for (const ObjectItem& member : members())
        membros << member.key;
    try {
        db::UnitOfWork work;
        // The membership is passed as the full list of keys now shown, not as additions and
        // removals.
        data_->save(work, CodGrupo, membros, selectedRights_);
        work.commit();
        return true;
    } catch (const std::exception& e) {
        // Nothing reached the database; the edits stay in the form to be
        // corrected and saved again.
        if (QuGrupo->isOpen() && !QuGrupo->isEditing() && !QuGrupo->isEmpty())
            db::runFromUi([this] { QuGrupo->edit(); });
        // An abort ends the save without a further message box; other exceptions get the text that
        // fits the button pressed.
        if (!dynamic_cast<const db::Abort*>(&e))
            MessageService::error(
                userManagerCaption(),
                fromOk ? QString::fromUtf8("Não foi possível Gravar este registro no momento.")
                       : QString::fromUtf8("Não foi possível alterar este usuário no momento."));
        return false;
    }
}

void TFrmPropriedadesGrupo::BtnOKClick()
{
    if (Gravar(true))
        accept();
}

void TFrmPropriedadesGrupo::BtnAplicarClick()
{
    if (!Gravar(false))
        return;
    db::runFromUi([this] {
        // Returns the group row to edit mode so the bound boxes go on accepting changes after the
        // save.
        QuGrupo->edit();
        // The propagation changed rows the data set still holds as fetched.
        QuMenuAlteracao->refresh();
        // Called directly because the current node has not changed and the tree sends no signal.
        // It locates the node's row again after the refresh and fills the boxes from it.
        TrViMenuChange();
    });
    ui_->BtnAplicar->setEnabled(false);
}

void TFrmPropriedadesGrupo::BtnCancelarClick()
{
    // cancel() ends the edit in progress, then cancelUpdates() drops rows already posted but not
    // saved. The member list needs no undo, as the next showing reloads it.
    if (QuGrupo->isEditing())
        QuGrupo->cancel();
    QuGrupo->cancelUpdates();
    if (QuMenuAlteracao->isEditing())
        QuMenuAlteracao->cancel();
    QuMenuAlteracao->cancelUpdates();
    reject();
}

// ---- catalogue ----

void TFrmPropriedadesGrupo::BtnAtualizarMenusClick()
{
    {
        // The inner block ends the wait cursor before the reload below. The result of runFromUi()
        // is not tested, so the reload also runs after a failed update.
        WaitCursor wait;
        db::runFromUi([this] { atualizarMenus(CodGrupo); });
    }
    db::runFromUi([this] {
        // Rows added or changed by the walk are read again unless there are
        // rights edits still to be saved, which would be lost.
        if (QuMenuAlteracao->isEditing())
            QuMenuAlteracao->post();
        if (!QuMenuAlteracao->updatesPending())
            QuMenuAlteracao->refresh();
        // Rebuilt in both cases, since the tree reads its own rows through loadRightsTreeRows()
        // and does not depend on the refresh above.
        MontarArvore();
    });
}

void TFrmPropriedadesGrupo::BtnReconstruirMenusClick()
{
    db::runFromUi([] {
        db::DataSet catalogue;
        catalogue.sql() =
            QStringList{QStringLiteral("select * from menus"), QStringLiteral("order by ME_REGISTRO")};
        catalogue.open();
        for (catalogue.first(); !catalogue.eof(); catalogue.next()) {
        }
    });
}

}  // namespace kv::users
