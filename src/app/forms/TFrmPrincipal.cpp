/*
 * Builds the user manager's window and keeps its tree, pages, lists and menu entries in step. The
 * tree's current node picks the page and the caption of the "new" entry, while a list's selection
 * shows or hides the entries that act on a row. Those actions read the row's key from a hidden
 * column and pass it to a callable from userAdminForms() or to the delete code. Creating and
 * deleting are followed by a fresh read of the list from the database. The access test runs from
 * the event loop after the window is shown, and closes it on refusal.
 */
#include "app/forms/TFrmPrincipal.h"

#include "ui_TFrmPrincipal.h"

#include "app/AccountIcon.h"
#include "app/SupervisorAccess.h"
#include "app/UserAdminDelete.h"
#include "app/UserAdminForms.h"
#include "app/UserAdminLists.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "users/Captions.h"
#include "users/LoginService.h"
#include "users/TConfigModulos.h"
#include "users/TDaMoGer.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include "ui/forms/FormTeardown.h"

namespace kv::app {

namespace {

QString nodeRoot()
{
    return QStringLiteral("Grupos e usuários");
}
// The same text labels the tree node and the row on the default page, and selectTreeNode()
// compares against it; a double-click on that row finds the node only while all of them take it
// from here.
QString nodeGrupos()
{
    return QStringLiteral("Grupos");
}
QString nodeUsuarios()
{
    return QStringLiteral("Usuários");
}
// This caption doubles as state: TreeView1Change() puts it on Novo1, and Novo1Click() compares the
// entry's text with it to decide which dialog to open. The same holds for novoUsuario().
QString novoGrupo()
{
    return QStringLiteral("&Novo Grupo");
}
QString novoUsuario()
{
    return QStringLiteral("&Novo Usuário");
}

// The hidden column that holds each row's key.
constexpr int kUserIdColumn = 3;
// Group rows are name, description, key, one column fewer than user rows, so the key sits at 2
// instead of 3. Both constants must follow the column order used in FillUsers() and FillGroups().
constexpr int kGroupIdColumn = 2;
constexpr int kPanelWidths[2] = {180, 500};
// Where a list's pop-up opens, from the click, in the window's content panel.
const QPoint kPopupOffset(194, 30);

// Calling an empty std::function throws, so a dialog that was not registered is skipped silently.
void run(const std::function<void()>& form)
{
    if (form)
        form();
}

void run(const std::function<void(int)>& form, int key)
{
    if (form)
        form(key);
}

// isAncestorOf() is false for the widget itself, hence the separate equality test. A null widget,
// as when nothing had the focus before, is inside nothing.
bool isInside(const QWidget* widget, const QWidget* container)
{
    return widget && (widget == container || container->isAncestorOf(widget));
}

}  // namespace

TFrmPrincipal::TFrmPrincipal(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TFrmPrincipal>())
{
    ui->setupUi(this);

    for (QAction* separator : {ui->N1, ui->N2, ui->N3})
        separator->setSeparator(true);

    ui->TbExcluir->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->TbMenus->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    for (int i = 0; i < 2; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setFixedWidth(kPanelWidths[i]);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        ui->StatusBar1->addWidget(panels_[i]);
    }

    // The tree: one root and its two children, always expanded.
    auto* root = new QTreeWidgetItem(ui->TreeView1, {nodeRoot()});
    root->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    nodeGrupos_ = new QTreeWidgetItem(root, {nodeGrupos()});
    nodeGrupos_->setIcon(0, groupIcon());
    nodeUsuarios_ = new QTreeWidgetItem(root, {nodeUsuarios()});
    nodeUsuarios_->setIcon(0, accountIcon(AccountState::Active));
    ui->TreeView1->expandAll();
    ui->Splitter1->setSizes({180, 580});
    ui->Splitter1->setStretchFactor(1, 1);

    auto* defaultGrupos = new QTreeWidgetItem(ui->LvDefault, {nodeGrupos()});
    defaultGrupos->setIcon(0, groupIcon());
    auto* defaultUsuarios = new QTreeWidgetItem(ui->LvDefault, {nodeUsuarios()});
    defaultUsuarios->setIcon(0, accountIcon(AccountState::Active));

    // Hidden columns keep their text, which is where selectedId() reads the key.
    ui->LvUsuarios->setColumnHidden(kUserIdColumn, true);
    ui->LvGrupos->setColumnHidden(kGroupIdColumn, true);
    ui->LvUsuarios->setColumnWidth(0, 140);
    ui->LvUsuarios->setColumnWidth(1, 220);
    ui->LvGrupos->setColumnWidth(0, 180);
    for (QTreeWidget* list : {ui->LvDefault, ui->LvUsuarios, ui->LvGrupos}) {
        // A header emits sectionClicked only for clickable sections, and the sort slots depend on
        // that signal.
        list->header()->setSectionsClickable(true);
        list->header()->setSortIndicatorShown(false);
        // Mouse events of an item view arrive at its viewport, so the filter has to sit there. It
        // also sees double-clicks on empty space, which itemDoubleClicked would not report.
        list->viewport()->installEventFilter(this);
    }

    // The pop-up menus, "&Propriedades" the default entry of each.
    popupUsuarios_ = new QMenu(this);
    popupUsuarios_->setObjectName(QStringLiteral("PopupUsuarios"));
    popupUsuarios_->addActions({ui->NovoUsuario1, ui->DefinirSenha2, ui->Excluir1, ui->Propriedades3});
    popupUsuarios_->setDefaultAction(ui->Propriedades3);
    popupGrupos_ = new QMenu(this);
    popupGrupos_->setObjectName(QStringLiteral("PopupGrupos"));
    popupGrupos_->addActions({ui->NovoGrupo1, ui->AdicionaraoGrupo1, ui->Excluir2, ui->Propriedades4});
    popupGrupos_->setDefaultAction(ui->Propriedades4);

    // Connected after the tree and the fixed rows are built, so that adding them does not run the
    // slots.
    connect(ui->TreeView1, &QTreeWidget::currentItemChanged, this, &TFrmPrincipal::TreeView1Change);
    connect(ui->LvUsuarios, &QTreeWidget::itemSelectionChanged, this, &TFrmPrincipal::LvUsuariosSelectItem);
    connect(ui->LvGrupos, &QTreeWidget::itemSelectionChanged, this, &TFrmPrincipal::LvGruposSelectItem);
    connect(ui->LvDefault->header(), &QHeaderView::sectionClicked, this,
            &TFrmPrincipal::LvDefaultColumnClick);
    connect(ui->LvUsuarios->header(), &QHeaderView::sectionClicked, this,
            &TFrmPrincipal::LvUsuariosColumnClick);
    connect(ui->LvGrupos->header(), &QHeaderView::sectionClicked, this, &TFrmPrincipal::LvGruposColumnClick);
    connect(ui->LvUsuarios, &QWidget::customContextMenuRequested, this,
            &TFrmPrincipal::LvUsuariosContextPopup);
    connect(ui->LvGrupos, &QWidget::customContextMenuRequested, this, &TFrmPrincipal::LvGruposContextPopup);

    connect(ui->Novo1, &QAction::triggered, this, &TFrmPrincipal::Novo1Click);
    connect(ui->NovoUsuario1, &QAction::triggered, this, &TFrmPrincipal::NovoUsuario1Click);
    connect(ui->NovoGrupo1, &QAction::triggered, this, &TFrmPrincipal::NovoGrupo1Click);
    connect(ui->Propriedades1, &QAction::triggered, this, &TFrmPrincipal::Propriedades1Click);
    connect(ui->Propriedades3, &QAction::triggered, this, &TFrmPrincipal::Propriedades1Click);
    connect(ui->DefinirSenha1, &QAction::triggered, this, &TFrmPrincipal::DefinirSenha1Click);
    connect(ui->DefinirSenha2, &QAction::triggered, this, &TFrmPrincipal::DefinirSenha1Click);
    connect(ui->Propriedades2, &QAction::triggered, this, &TFrmPrincipal::Propriedades2Click);
    connect(ui->Propriedades4, &QAction::triggered, this, &TFrmPrincipal::Propriedades2Click);
    connect(ui->AdicionaraoGrupo1, &QAction::triggered, this, &TFrmPrincipal::AdicionaraoGrupo1Click);
    // All five delete actions share one slot, which tells users from groups by the open page, not
    // by the action that fired.
    for (QAction* remove :
         {ui->ExcluirUsuario1, ui->ExcluirGrupo1, ui->Excluir1, ui->Excluir2, ui->TbExcluir})
        connect(remove, &QAction::triggered, this, &TFrmPrincipal::Excluir1Click);
    connect(ui->TbMenus, &QAction::triggered, this, &TFrmPrincipal::TbMenusClick);
    connect(ui->Sair1, &QAction::triggered, this, &TFrmPrincipal::Sair1Click);
    // This signal covers the whole application, so the slot has to filter out other windows
    // itself.
    connect(qApp, &QApplication::focusChanged, this, &TFrmPrincipal::onFocusChanged);

    // Comes last because it writes to the status panels and fills the lists created above.
    FormCreate();
}

TFrmPrincipal::~TFrmPrincipal()
{
    // The body runs before ui is released and before the base class deletes the child widgets. A
    // signal raised during that deletion must not reach the slots here, since they use ui.
    kv::ui::detachChildSignals(this);
}

void TFrmPrincipal::FormCreate()
{
    ui->Notebook1->setCurrentIndex(PageDefault);
    ui->Novo1->setVisible(false);
    ui->N1->setVisible(false);
    hideItemEntries();

    FillGroups();
    FillUsers();

    // Only the first seven characters are kept: a file called example.exe would show as EXAMPLE.
    if (statusPanel(0).trimmed().isEmpty())
        setStatusPanel(0, QFileInfo(executablePath()).fileName().toUpper().left(7));
    // Without the users' data module, the main connection's database name is shown instead.
    if (statusPanel(1).trimmed().isEmpty())
        setStatusPanel(1, users::daMoGer()
                              ? users::daMoGer()->DaKorvane.paramValue(QStringLiteral("SERVER NAME"))
                              : db::connection().databaseName());
}

void TFrmPrincipal::setStatusPanel(int index, const QString& text)
{
    // An index other than 0 or 1 is ignored here, and reads as an empty string in statusPanel().
    if (index >= 0 && index < 2)
        panels_[index]->setText(text);
}

QString TFrmPrincipal::statusPanel(int index) const
{
    return index >= 0 && index < 2 ? panels_[index]->text() : QString();
}

TFrmPrincipal::Page TFrmPrincipal::currentPage() const
{
    return static_cast<Page>(ui->Notebook1->currentIndex());
}

void TFrmPrincipal::FillUsers()
{
    // Clearing comes before the read, so a failed query leaves an empty list behind the error box,
    // not outdated rows. It also drops the selection, and with it the entries that act on a
    // selected user.
    ui->LvUsuarios->clear();
    try {
        for (const UserListRow& row : readUserList(QDate::currentDate())) {
            // The key must be the fourth text, to land in kUserIdColumn.
            auto* item = new QTreeWidgetItem(ui->LvUsuarios, {row.usNome, row.usNomeCompleto, row.usDescricao,
                                                              QString::number(row.usRegistro)});
            item->setIcon(0, accountIcon(row.state));
            item->setData(0, Qt::UserRole, static_cast<int>(row.state));
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(users::userManagerCaption(), e.message());
    }
}

void TFrmPrincipal::FillGroups()
{
    ui->LvGrupos->clear();
    try {
        for (const GroupListRow& row : readGroupList()) {
            auto* item = new QTreeWidgetItem(ui->LvGrupos,
                                             {row.guNome, row.guDescricao, QString::number(row.guRegistro)});
            item->setIcon(0, groupIcon());
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(users::userManagerCaption(), e.message());
    }
}

// --- pages and the visibility of the entries ---------------------------------

void TFrmPrincipal::showPage(Page page)
{
    // Must be tested before the page is switched. Choosing the page that is already open leaves
    // the entries as they are.
    if (ui->Notebook1->currentIndex() != page)
        hideItemEntries();
    ui->Notebook1->setCurrentIndex(page);
}

void TFrmPrincipal::setUserEntriesVisible(bool visible)
{
    // The separator goes with its entries, so that no stray line remains in the menu.
    for (QAction* action : {ui->Propriedades1, ui->DefinirSenha1, ui->ExcluirUsuario1, ui->N2})
        action->setVisible(visible);
}

void TFrmPrincipal::setGroupEntriesVisible(bool visible)
{
    for (QAction* action : {ui->Propriedades2, ui->ExcluirGrupo1, ui->N3})
        action->setVisible(visible);
}

void TFrmPrincipal::hideItemEntries()
{
    setUserEntriesVisible(false);
    setGroupEntriesVisible(false);
    ui->TbExcluir->setVisible(false);
}

void TFrmPrincipal::TreeView1Change()
{
    const QTreeWidgetItem* node = ui->TreeView1->currentItem();
    // The root, or no current node at all, falls through to the default page.
    if (node == nodeGrupos_ || node == nodeUsuarios_) {
        const bool grupos = node == nodeGrupos_;
        showPage(grupos ? PageGrupos : PageUsuarios);
        ui->Novo1->setText(grupos ? novoGrupo() : novoUsuario());
        ui->Novo1->setVisible(true);
        ui->N1->setVisible(true);
        return;
    }
    showPage(PageDefault);
    ui->Novo1->setVisible(false);
    ui->N1->setVisible(false);
    // Repeated here because showPage() hides the entries only when the page really changes.
    hideItemEntries();
}

// Only moves the tree's current node; the resulting signal makes TreeView1Change() switch the
// page. Any other text does nothing.
void TFrmPrincipal::selectTreeNode(const QString& text)
{
    if (text == nodeGrupos())
        ui->TreeView1->setCurrentItem(nodeGrupos_);
    else if (text == nodeUsuarios())
        ui->TreeView1->setCurrentItem(nodeUsuarios_);
}

void TFrmPrincipal::LvDefaultDblClick()
{
    const QList<QTreeWidgetItem*> selected = ui->LvDefault->selectedItems();
    if (!selected.isEmpty())
        selectTreeNode(selected.first()->text(0));
}

void TFrmPrincipal::LvUsuariosSelectItem()
{
    const bool any = !ui->LvUsuarios->selectedItems().isEmpty();
    // The delete button serves both lists, so each selection handler sets it, and also hides the
    // other list's entries so that only one kind is on offer.
    ui->TbExcluir->setVisible(any);
    setUserEntriesVisible(any);
    setGroupEntriesVisible(false);
}

void TFrmPrincipal::LvGruposSelectItem()
{
    const bool any = !ui->LvGrupos->selectedItems().isEmpty();
    ui->TbExcluir->setVisible(any);
    setGroupEntriesVisible(any);
    setUserEntriesVisible(false);
}

void TFrmPrincipal::onFocusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of this window leaves a list; a box or
    // a menu taking the keyboard for a moment does not.
    if (!now || now->window() != this)
        return;
    // Moves between parts of the same list, such as the list and a child widget, do not count as
    // leaving it.
    if (isInside(old, ui->LvUsuarios) && !isInside(now, ui->LvUsuarios)) {
        setUserEntriesVisible(false);
        ui->TbExcluir->setVisible(false);
    }
    if (isInside(old, ui->LvGrupos) && !isInside(now, ui->LvGrupos)) {
        setGroupEntriesVisible(false);
        ui->TbExcluir->setVisible(false);
    }
}

bool TFrmPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == ui->LvDefault->viewport())
            LvDefaultDblClick();
        else if (watched == ui->LvUsuarios->viewport())
            LvUsuariosDblClick();
        else if (watched == ui->LvGrupos->viewport())
            LvGruposDblClick();
    }
    // The double-click is not swallowed: the list still handles it once the slot has returned.
    return QMainWindow::eventFilter(watched, event);
}

// With a menu bar 22 pixels high, a click at (10, 40) in the list opens the menu at (204, 92) in
// the window. popup() returns at once, without waiting for a choice.
void TFrmPrincipal::popupAt(QMenu& menu, const QPoint& listPos)
{
    // The content panel starts below the menu bar.
    menu.popup(mapToGlobal(QPoint(0, menuBar()->height()) + listPos + kPopupOffset));
}

void TFrmPrincipal::LvUsuariosContextPopup(const QPoint& pos)
{
    // The selection is tested, not the position, so a right-click on empty space still opens the
    // menu while a row is selected.
    if (!ui->LvUsuarios->selectedItems().isEmpty())
        popupAt(*popupUsuarios_, pos);
}

void TFrmPrincipal::LvGruposContextPopup(const QPoint& pos)
{
    if (!ui->LvGrupos->selectedItems().isEmpty())
        popupAt(*popupGrupos_, pos);
}

// --- sorting -------------------------------------------------------------------

void TFrmPrincipal::LvDefaultColumnClick(int column)
{
    // One sort_ serves the three lists: after an ascending sort of this list by column 0, the next
    // click on column 0 of the users sorts descending.
    sort_.sort(*ui->LvDefault, column);
}

void TFrmPrincipal::LvUsuariosColumnClick(int column)
{
    sort_.sort(*ui->LvUsuarios, column);
}

void TFrmPrincipal::LvGruposColumnClick(int column)
{
    sort_.sort(*ui->LvGrupos, column);
}

// --- the dialogs -----------------------------------------------------------------

int TFrmPrincipal::selectedId(const QTreeWidget& list, int idColumn)
{
    // The first selected row in the list's order, as the list reports "the selected row".
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        if (item->isSelected())
            return item->text(idColumn).toInt();
    }
    // Callers take 0 as "nothing selected", so a usable key is never 0. toInt() also gives 0 for
    // text that is not a number.
    return 0;
}

void TFrmPrincipal::Novo1Click()
{
    if (ui->Novo1->text() == novoGrupo())
        NovoGrupo1Click();
    else if (ui->Novo1->text() == novoUsuario())
        NovoUsuario1Click();
}

void TFrmPrincipal::NovoUsuario1Click()
{
    // The callable reports no result, so the list is read again even if the user cancelled.
    run(userAdminForms().newUser);
    FillUsers();
}

void TFrmPrincipal::NovoGrupo1Click()
{
    run(userAdminForms().newGroup);
    FillGroups();
}

void TFrmPrincipal::LvUsuariosDblClick()
{
    // Exactly one selected row opens its properties. With none or several selected, the
    // double-click creates a user instead.
    if (ui->LvUsuarios->selectedItems().size() == 1)
        run(userAdminForms().userProperties, selectedId(*ui->LvUsuarios, kUserIdColumn));
    else
        NovoUsuario1Click();
}

void TFrmPrincipal::LvGruposDblClick()
{
    if (ui->LvGrupos->selectedItems().size() == 1)
        run(userAdminForms().groupProperties, selectedId(*ui->LvGrupos, kGroupIdColumn));
    else
        NovoGrupo1Click();
}

void TFrmPrincipal::Propriedades1Click()
{
    if (ui->LvUsuarios->selectedItems().size() == 1)
        run(userAdminForms().userProperties, selectedId(*ui->LvUsuarios, kUserIdColumn));
}

void TFrmPrincipal::DefinirSenha1Click()
{
    // With several rows selected, the topmost one is used, unlike Propriedades1Click(), which then
    // does nothing.
    if (const int id = selectedId(*ui->LvUsuarios, kUserIdColumn))
        run(userAdminForms().setPassword, id);
}

void TFrmPrincipal::Propriedades2Click()
{
    if (ui->LvGrupos->selectedItems().size() == 1)
        run(userAdminForms().groupProperties, selectedId(*ui->LvGrupos, kGroupIdColumn));
}

void TFrmPrincipal::AdicionaraoGrupo1Click()
{
    // Opens the same dialog as the group's properties, under the same condition of exactly one
    // selected row.
    Propriedades2Click();
}

void TFrmPrincipal::TbMenusClick()
{
    run(userAdminForms().menuCatalogue);
}

void TFrmPrincipal::Sair1Click()
{
    close();
}

// --- delete ----------------------------------------------------------------------

void TFrmPrincipal::Excluir1Click()
{
    const Page page = currentPage();
    if (page == PageDefault)
        return;
    const bool usuarios = page == PageUsuarios;
    QTreeWidget* list = usuarios ? ui->LvUsuarios : ui->LvGrupos;
    const int idColumn = usuarios ? kUserIdColumn : kGroupIdColumn;
    // Only one row is deleted per call, the topmost selected one, even if the selection holds
    // more.
    const int id = selectedId(*list, idColumn);
    if (id == 0)
        return;
    QString name;
    // selectedId() returns just the key, so the row is looked up again to name it in the question.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(idColumn).toInt() == id)
            name = list->topLevelItem(i)->text(0);

    const QString question =
        usuarios ? UserAdminDelete::userQuestion(name) : UserAdminDelete::groupQuestion(name);
    if (MessageService::question(users::userManagerQuestionCaption(), question) == MessageButton::Yes) {
        try {
            // If the delete throws, commit() is not reached, and the unit of work is destroyed
            // before the handler below shows its box.
            db::UnitOfWork work;
            if (usuarios)
                UserAdminDelete::deleteUser(work, id);
            else
                UserAdminDelete::deleteGroup(work, id);
            work.commit();
        } catch (const db::DatabaseError& e) {
            MessageService::error(users::userManagerCaption(), (usuarios ? UserAdminDelete::userFailure()
                                                                         : UserAdminDelete::groupFailure()) +
                                                                   u'\n' + e.message());
        }
    }
    // Reached after a refusal or a failure as well, so the list again shows what the database
    // holds.
    if (usuarios)
        FillUsers();
    else
        FillGroups();
}

// --- the access test -----------------------------------------------------------

void TFrmPrincipal::showEvent(QShowEvent* event)
{
    // Restoring a minimised window arrives as a spontaneous event and does not repeat the access
    // test; a show() from the program does.
    QMainWindow::showEvent(event);
    // Once the window is on screen, so that closing it ends a running loop.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &TFrmPrincipal::FormShow);
}

void TFrmPrincipal::FormShow()
{
    // The window may have been closed between the timer's start and this call. The program's file
    // name decides whether the test applies.
    if (!isVisible() || !SupervisorAccess::applies(QFileInfo(executablePath()).fileName()))
        return;
    bool allowed = false;
    try {
        // Usuario is the id that the login stored in TfrmLogin::Button1Click(); the group
        // membership is asked for anew at each showing.
        allowed = users::LoginService::membroSupervisores(kv::users::configModulos().Usuario);
    } catch (const db::DatabaseError& e) {
        // Without an answer the window stays closed, as for a refusal.
        MessageService::error(users::userManagerCaption(), e.message());
        close();
        return;
    }
    if (!allowed) {
        MessageService::error(users::userManagerCaption(), SupervisorAccess::deniedMessage());
        close();
    }
}

}  // namespace kv::app
