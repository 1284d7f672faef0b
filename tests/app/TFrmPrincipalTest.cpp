/*
 * Tests the user manager's main window through its widgets and checks the outcome in the lists,
 * the message boxes and the database tables. The fixture writes rows with plain SQL, the test
 * builds the form, which fills its lists while being constructed, and then selections, triggers
 * and mouse events play the user. Secondary forms are replaced by lambdas in the slots of
 * userAdminForms(), which record what was opened and with which key. Those slots and the
 * executable path are global, so the fixture resets them around each test. The account-state rule
 * and the column-sort rule are tested alone, without the fixture.
 */
#include "app/forms/TFrmPrincipal.h"
#include "app/AccountIcon.h"
#include "app/UserAdminForms.h"
#include "app/forms/ListColumnSort.h"
#include "db/UnitOfWork.h"
#include "platform/AppPaths.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using kv::MessageButton;
using kv::MessageKind;
using kv::app::AccountState;
using kv::app::TFrmPrincipal;

namespace {

// Fixture with two kinds of helper: some write or count table rows directly, others find widgets
// by object name and act on them. A row added after the form is built shows up only once something
// makes the form refill its list, and several tests use that to prove a refill happened.
class FrmPrincipalTest : public kv::test::DatabaseTest {
protected:
    // Every change the user manager makes is written inside a unit of work.
    kv::db::UnitOfWork::GuardScope strict_{kv::db::Guard::Strict};

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // With this file name, showing the form raises no access refusal, so tests that show it
        // need not make their user a supervisor. The status panel test also derives its expected
        // text from it.
        kv::setExecutablePathForTesting(QStringLiteral("/opt/korvane/usuarios"));
        kv::app::userAdminForms() = {};
    }

    void TearDown() override
    {
        // Tests store lambdas here that capture their locals by reference. Those locals are gone
        // by now, so the slots are emptied before anything else can call them.
        kv::app::userAdminForms() = {};
        kv::setExecutablePathForTesting({});
        DatabaseTest::TearDown();
    }

    // A user row; returns its US_REGISTRO.
    int addUser(const QString& nome, const QString& desativada = QStringLiteral("N"),
                const QString& expirar = {}, const QString& descricao = {})
    {
        // A null QString is written as SQL NULL, while any other value, even an empty one, is put
        // between quotes. So addUser("semflag", QString()) stores a NULL flag, and leaving out
        // expirar stores a NULL expiry. The expiry is text in the dd/MM/yyyy form that date()
        // produces.
        exec(QStringLiteral("INSERT INTO USUARIOS (US_NOME, US_NOMECOMPLETO, US_DESCRICAO, US_DESATIVADA, "
                            "US_DATAEXPIRAR) VALUES ('%1', 'Nome de %1', '%2', %3, %4)")
                 .arg(nome, descricao, desativada.isNull() ? QStringLiteral("NULL") : "'" + desativada + "'",
                      expirar.isNull() ? QStringLiteral("NULL") : "'" + expirar + "'"));
        // The insert leaves the key out, so it is read back by name. Names therefore have to be
        // distinct within a test.
        return scalar(QStringLiteral("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = '%1'").arg(nome))
            .toInt();
    }

    int addGroup(const QString& nome, const QString& descricao = {})
    {
        // Unlike for users, the key is drawn from the generator procedure first and then passed to
        // the insert, so nothing has to be read back.
        const int id = scalar(QStringLiteral("SELECT GU_REGISTRO FROM SP_GENERATOR_GRUPOUSUARIOS")).toInt();
        exec(QStringLiteral(
                 "INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_DESCRICAO) VALUES (%1, '%2', '%3')")
                 .arg(id)
                 .arg(nome, descricao));
        return id;
    }

    // Both keys must already exist. Tests pass 1 as the group to mean "Supervisores", which is
    // present before any test adds a group.
    void addMember(int usuario, int grupo)
    {
        exec(QStringLiteral("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (%1, %2)")
                 .arg(usuario)
                 .arg(grupo));
    }

    // The condition is placed straight after WHERE, so it cannot be empty.
    int count(const QString& table, const QString& where)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }

    template <typename T> static T* child(QWidget& form, const char* name)
    {
        // The check is EXPECT because gtest's ASSERT macros need a function returning void. A
        // missing widget is thus reported by name, and the null pointer still goes back to the
        // caller.
        T* widget = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Reads the rows in their present display order, so one comparison covers both which rows
    // exist and how they are sorted.
    static QStringList column(QTreeWidget* list, int col)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(col);
        return texts;
    }

    static QTreeWidgetItem* row(QTreeWidget* list, const QString& name)
    {
        // Matches on the first column, which holds the name in the user and group lists, and takes
        // the first hit.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == name)
                return list->topLevelItem(i);
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }

    // Chooses a node of the tree, as a click on it does.
    static void chooseNode(TFrmPrincipal& form, const QString& text)
    {
        auto* tree = child<QTreeWidget>(form, "TreeView1");
        // The search is recursive to reach nested nodes and exact so that "Grupos" does not also
        // match "Grupos e usuários". Finding more or fewer than one node is a failure.
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // Qt signals a change of current item only when the item differs, so choosing the node
        // that is already current triggers nothing.
        tree->setCurrentItem(found.first());
    }

    static void selectRows(QTreeWidget* list, const QStringList& names)
    {
        // Clearing first makes the final selection exactly the given names, whatever an earlier
        // step left selected.
        list->clearSelection();
        for (const QString& name : names)
            row(list, name)->setSelected(true);
    }

    // A double-click on the list's empty area below the rows: the selection is
    // whatever it was before.
    static void doubleClickEmptyArea(QTreeWidget* list)
    {
        QWidget* viewport = list->viewport();
        // The point lies 3 pixels above the bottom edge, so the form must have been shown at its
        // real size and the rows must not reach that far down. Item views take their mouse events
        // on the viewport, which is why the event goes there and not to the list.
        const QPointF at(5, viewport->height() - 3);
        QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    static void clickHeader(QTreeWidget* list, int section)
    {
        QHeaderView* header = list->header();
        // The point is 5 pixels inside the section's left edge and halfway down the header.
        // Section positions are only meaningful after layout, so call showAndSettle before this,
        // and process events again after switching pages.
        const QPointF at(header->sectionViewportPosition(section) + 5, header->height() / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // A header reports a click only after both a press and a release. The buttons argument
            // is the state after the event, hence LeftButton for the press and NoButton for the
            // release.
            QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &event);
        }
    }

    static void showAndSettle(TFrmPrincipal& form)
    {
        // Sizing before showing and then draining the event queue gives the lists and headers
        // their final geometry, which the two mouse helpers compute their points from.
        form.resize(800, 500);
        form.show();
        QApplication::processEvents();
    }

    kv::test::LoggedUserSession session_{0, QString()};
};

QString date(int daysFromToday)
{
    // addDays carries over month and year ends: on 31 January, date(1) gives 01/02 of the same
    // year. Negative values give past days.
    return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("dd/MM/yyyy"));
}

// Table of flag and expiry pairs for accountState. The flag is enough by itself, since "S" with an
// expiry 30 days ahead is still inactive; otherwise the date decides, and only a day after today
// keeps the account active. A null expiry and a blank mask both mean no limit, but text that looks
// like a date and is not one counts as expired.
TEST(AccountIconRule, InactiveWhenDeactivatedOrExpiredByToday)
{
    const QDate today = QDate::currentDate();
    struct Case {
        const char* desativada;
        QString expirar;
        AccountState expected;
    };
    const Case cases[] = {
        {"S", {}, AccountState::Inactive},
        {"S", date(30), AccountState::Inactive},
        {"N", date(0), AccountState::Inactive},  // expiring today is expired
        {"N", date(-1), AccountState::Inactive},
        {"N", date(1), AccountState::Active},
        {"", {}, AccountState::Active},                               // empty flag is not "S"
        {"s", {}, AccountState::Active},                              // only exactly "S" deactivates
        {"N", QStringLiteral("  /  /    "), AccountState::Active},    // an emptied mask: never expires
        {"N", QStringLiteral("31/02/2030"), AccountState::Inactive},  // no such date
    };
    for (const Case& c : cases)
        EXPECT_EQ(kv::app::accountState(QString::fromLatin1(c.desativada), c.expirar, today), c.expected)
            << c.desativada << " / " << c.expirar.toStdString();
    // Separately built icons have different cache keys, and copies share one, so unequal keys show
    // that the two states do not share an icon.
    EXPECT_NE(kv::app::accountIcon(AccountState::Active).cacheKey(),
              kv::app::accountIcon(AccountState::Inactive).cacheKey());
}

// takeDirection returns the column's direction and flips it for next time. Column 0 gives true,
// false, then true again, untouched by the call for column 2 in between. Column 2 has been taken
// once, so its next direction is descending.
TEST(ListColumnSortRule, EachColumnFlipsItsOwnDirection)
{
    kv::app::ListColumnSort sort;
    EXPECT_TRUE(sort.takeDirection(0));
    EXPECT_FALSE(sort.takeDirection(0));
    EXPECT_TRUE(sort.takeDirection(2));  // another column starts ascending
    EXPECT_TRUE(sort.takeDirection(0));
    EXPECT_FALSE(sort.nextIsAscending(2));
}

TEST_F(FrmPrincipalTest, UserListRowsAndIconsFollowTheAccountState)
{
    // One user for each situation: a limit that ends tomorrow, the flag set, a limit that ends
    // today, and a NULL flag. Only the middle two should appear inactive.
    const int ativo = addUser(QStringLiteral("ativo"), QStringLiteral("N"), date(1), QStringLiteral("Ativo"));
    addUser(QStringLiteral("desligado"), QStringLiteral("S"));
    addUser(QStringLiteral("expira"), QStringLiteral("N"), date(0));
    addUser(QStringLiteral("semflag"), QString());
    addGroup(QStringLiteral("Vendas"), QStringLiteral("Equipe de vendas"));

    // The form is never shown in this test, so the lists have to be complete as soon as the
    // constructor returns.
    TFrmPrincipal form;
    auto* users = child<QTreeWidget>(form, "LvUsuarios");
    EXPECT_EQ(column(users, 0), (QStringList{"ativo", "desligado", "expira", "semflag"}));
    EXPECT_EQ(row(users, "ativo")->text(1), "Nome de ativo");
    EXPECT_EQ(row(users, "ativo")->text(2), "Ativo");
    // The hidden last column carries the record key as text; the group list does the same in its
    // column 2.
    EXPECT_EQ(row(users, "ativo")->text(3).toInt(), ativo);
    EXPECT_TRUE(users->isColumnHidden(3));

    const struct {
        const char* name;
        AccountState state;
    } expected[] = {{"ativo", AccountState::Active},
                    {"desligado", AccountState::Inactive},
                    {"expira", AccountState::Inactive},
                    {"semflag", AccountState::Active}};
    for (const auto& e : expected) {
        QTreeWidgetItem* item = row(users, e.name);
        EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), int(e.state)) << e.name;
        // Equal cache keys require accountIcon to hand out copies of one icon per state. Building
        // a fresh icon on each call would fail here even if the picture were identical.
        EXPECT_EQ(item->icon(0).cacheKey(), kv::app::accountIcon(e.state).cacheKey()) << e.name;
    }

    auto* groups = child<QTreeWidget>(form, "LvGrupos");
    EXPECT_EQ(column(groups, 0), (QStringList{"Supervisores", "Vendas"}));
    EXPECT_EQ(row(groups, "Vendas")->text(1), "Equipe de vendas");
    EXPECT_EQ(row(groups, "Supervisores")->text(2), "1");
    EXPECT_TRUE(groups->isColumnHidden(2));
}

// Checks the state before any node is chosen: the entries that act on a selected row are hidden,
// as is "&Novo", while the two explicit creation entries and the exit are available.
TEST_F(FrmPrincipalTest, MenuCaptionsAndWhatStartsHidden)
{
    TFrmPrincipal form;
    EXPECT_EQ(form.windowTitle(), "Gerenciador de Usuários");
    const struct {
        const char* name;
        const char* text;
        bool visible;
    } actions[] = {
        {"Novo1", "&Novo", false},
        {"Propriedades1", "&Propriedades", false},
        {"DefinirSenha1", "&Definir Senha", false},
        {"ExcluirUsuario1", "&Excluir Usuário", false},
        {"Propriedades2", "&Propriedades", false},
        {"ExcluirGrupo1", "&Excluir Grupo", false},
        {"Sair1", "&Sair", true},
        {"TbExcluir", "Excluir", false},
        {"NovoUsuario1", "Novo Usuário", true},
        {"NovoGrupo1", "Novo Grupo", true},
        {"AdicionaraoGrupo1", "&Adicionar ao Grupo", true},
    };
    for (const auto& a : actions) {
        auto* action = child<QAction>(form, a.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(a.text)) << a.name;
        // An action's visibility is its own flag and, unlike a widget's, does not depend on the
        // window being on screen, so the form need not be shown.
        EXPECT_EQ(action->isVisible(), a.visible) << a.name;
    }
    EXPECT_EQ(child<QMenu>(form, "Acao1")->title(), "&Ação");
    EXPECT_EQ(child<QMenu>(form, "PopupUsuarios")->defaultAction()->text(), "&Propriedades");
    EXPECT_EQ(child<QMenu>(form, "PopupGrupos")->defaultAction()->text(), "&Propriedades");
    EXPECT_EQ(form.currentPage(), TFrmPrincipal::PageDefault);
}

// Novo1 is a single action that follows the page: "&Novo Usuário" on the users page, "&Novo Grupo"
// on the groups page, hidden on the default one. Triggering it must call the slot that belongs to
// the current page.
TEST_F(FrmPrincipalTest, TreeNodesChoosePagesAndTheNewEntry)
{
    int newUsers = 0;
    int newGroups = 0;
    kv::app::userAdminForms().newUser = [&] { ++newUsers; };
    kv::app::userAdminForms().newGroup = [&] {
        ++newGroups;
        addGroup(QStringLiteral("Criado"));
    };
    TFrmPrincipal form;
    auto* novo = child<QAction>(form, "Novo1");

    chooseNode(form, QStringLiteral("Usuários"));
    EXPECT_EQ(form.currentPage(), TFrmPrincipal::PageUsuarios);
    EXPECT_TRUE(novo->isVisible());
    EXPECT_EQ(novo->text(), "&Novo Usuário");
    novo->trigger();
    EXPECT_EQ(newUsers, 1);

    chooseNode(form, QStringLiteral("Grupos"));
    EXPECT_EQ(form.currentPage(), TFrmPrincipal::PageGrupos);
    EXPECT_EQ(novo->text(), "&Novo Grupo");
    novo->trigger();
    EXPECT_EQ(newGroups, 1);
    EXPECT_EQ(column(child<QTreeWidget>(form, "LvGrupos"), 0), (QStringList{"Criado", "Supervisores"}));

    chooseNode(form, QStringLiteral("Grupos e usuários"));
    EXPECT_EQ(form.currentPage(), TFrmPrincipal::PageDefault);
    EXPECT_FALSE(novo->isVisible());

    // A double-click on an entry of the "Default" list goes to its page and node.
    showAndSettle(form);
    auto* lvDefault = child<QTreeWidget>(form, "LvDefault");
    // The double-click lands on empty space, so it is this selection, not the click position, that
    // decides which page opens.
    selectRows(lvDefault, {QStringLiteral("Usuários")});
    doubleClickEmptyArea(lvDefault);
    EXPECT_EQ(form.currentPage(), TFrmPrincipal::PageUsuarios);
    // The tree has to move together with the page, or the two would disagree about where the user
    // is.
    EXPECT_EQ(child<QTreeWidget>(form, "TreeView1")->currentItem()->text(0), "Usuários");
}

TEST_F(FrmPrincipalTest, SelectingARowShowsItsEntriesAndTheDeleteButton)
{
    addUser(QStringLiteral("ana"));
    TFrmPrincipal form;
    chooseNode(form, QStringLiteral("Usuários"));
    auto* users = child<QTreeWidget>(form, "LvUsuarios");
    selectRows(users, {QStringLiteral("ana")});
    EXPECT_TRUE(child<QAction>(form, "TbExcluir")->isVisible());
    EXPECT_TRUE(child<QAction>(form, "DefinirSenha1")->isVisible());
    EXPECT_TRUE(child<QAction>(form, "ExcluirUsuario1")->isVisible());
    // Row entries belong to a page: a selected user brings up the shared delete button and the
    // user entries but leaves the group entry hidden.
    EXPECT_FALSE(child<QAction>(form, "ExcluirGrupo1")->isVisible());

    // Changing the page hides every item entry.
    chooseNode(form, QStringLiteral("Grupos"));
    EXPECT_FALSE(child<QAction>(form, "TbExcluir")->isVisible());
    EXPECT_FALSE(child<QAction>(form, "ExcluirUsuario1")->isVisible());
}

TEST_F(FrmPrincipalTest, HeaderClicksSortAscendingThenDescendingWithSharedFlags)
{
    // Names and descriptions are paired so that their orders differ: by name the users run ana,
    // bruno, carla, and by description carla (a), ana (b), bruno (c). A sort on the wrong column
    // is therefore noticed.
    addUser(QStringLiteral("bruno"), QStringLiteral("N"), {}, QStringLiteral("c"));
    addUser(QStringLiteral("carla"), QStringLiteral("N"), {}, QStringLiteral("a"));
    addUser(QStringLiteral("ana"), QStringLiteral("N"), {}, QStringLiteral("b"));
    addGroup(QStringLiteral("Vendas"));
    addGroup(QStringLiteral("Compras"));
    TFrmPrincipal form;
    chooseNode(form, QStringLiteral("Usuários"));
    showAndSettle(form);
    auto* users = child<QTreeWidget>(form, "LvUsuarios");

    selectRows(users, {QStringLiteral("carla")});
    clickHeader(users, 0);
    EXPECT_EQ(column(users, 0), (QStringList{"ana", "bruno", "carla"}));
    clickHeader(users, 0);
    EXPECT_EQ(column(users, 0), (QStringList{"carla", "bruno", "ana"}));
    EXPECT_EQ(users->selectedItems().size(), 1);
    EXPECT_EQ(users->selectedItems().first()->text(0), "carla");  // the selection survives

    clickHeader(users, 2);  // "Descrição" has its own flag, still ascending
    EXPECT_EQ(column(users, 2), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(column(users, 0), (QStringList{"carla", "ana", "bruno"}));

    // The first column's flag is shared: after two sorts it is ascending again
    // for the group list too, then descending.
    chooseNode(form, QStringLiteral("Grupos"));
    // The groups page has just become current, so its header needs a round of events to be laid
    // out before a click position is computed on it.
    QApplication::processEvents();
    auto* groups = child<QTreeWidget>(form, "LvGrupos");
    clickHeader(groups, 0);
    EXPECT_EQ(column(groups, 0), (QStringList{"Compras", "Supervisores", "Vendas"}));
    clickHeader(groups, 0);
    EXPECT_EQ(column(groups, 0), (QStringList{"Vendas", "Supervisores", "Compras"}));
}

// With exactly one row selected, a double-click opens that row's properties with its key; with two
// selected, it opens the form for a new record. Each slot notes its call in opened, so order and
// key are compared together.
TEST_F(FrmPrincipalTest, DoubleClickOpensPropertiesForOneRowAndNewFormOtherwise)
{
    const int ana = addUser(QStringLiteral("ana"));
    addUser(QStringLiteral("bia"));
    const int vendas = addGroup(QStringLiteral("Vendas"));

    QList<QString> opened;
    auto& forms = kv::app::userAdminForms();
    forms.newUser = [&] {
        opened << "newUser";
        addUser(QStringLiteral("nova"));
    };
    forms.newGroup = [&] {
        opened << "newGroup";
        addGroup(QStringLiteral("Novo"));
    };
    forms.userProperties = [&](int id) {
        opened << QStringLiteral("userProperties %1").arg(id);
        addUser(QStringLiteral("naoaparece"));  // a properties form refills nothing
    };
    forms.groupProperties = [&](int id) { opened << QStringLiteral("groupProperties %1").arg(id); };

    TFrmPrincipal form;
    showAndSettle(form);
    chooseNode(form, QStringLiteral("Usuários"));
    QApplication::processEvents();
    auto* users = child<QTreeWidget>(form, "LvUsuarios");

    selectRows(users, {QStringLiteral("ana")});
    doubleClickEmptyArea(users);
    EXPECT_EQ(opened, (QList<QString>{QStringLiteral("userProperties %1").arg(ana)}));
    // The row written by the properties slot exists in the table but not in the list, because that
    // path does not read the list again.
    EXPECT_EQ(column(users, 0), (QStringList{"ana", "bia"}));

    opened.clear();
    selectRows(users, {QStringLiteral("ana"), QStringLiteral("bia")});
    doubleClickEmptyArea(users);
    EXPECT_EQ(opened, (QList<QString>{"newUser"}));
    // Both extra rows turn up at once: "nova" from this call and "naoaparece" left over from the
    // properties call, which shows that the whole list was reread.
    EXPECT_EQ(column(users, 0), (QStringList{"ana", "bia", "naoaparece", "nova"}));  // refilled

    chooseNode(form, QStringLiteral("Grupos"));
    QApplication::processEvents();
    auto* groups = child<QTreeWidget>(form, "LvGrupos");
    opened.clear();
    selectRows(groups, {QStringLiteral("Vendas")});
    doubleClickEmptyArea(groups);
    selectRows(groups, {QStringLiteral("Vendas"), QStringLiteral("Supervisores")});
    doubleClickEmptyArea(groups);
    // The first double-click had only "Vendas" selected and passes its key; the second had two
    // groups selected and so asks for a new one.
    EXPECT_EQ(opened, (QList<QString>{QStringLiteral("groupProperties %1").arg(vendas), "newGroup"}));
    EXPECT_EQ(column(groups, 0), (QStringList{"Novo", "Supervisores", "Vendas"}));
}

TEST_F(FrmPrincipalTest, EntriesOpenTheirFormsWithTheSelectedKey)
{
    const int ana = addUser(QStringLiteral("ana"));
    QList<QString> opened;
    auto& forms = kv::app::userAdminForms();
    forms.setPassword = [&](int id) { opened << QStringLiteral("setPassword %1").arg(id); };
    forms.groupProperties = [&](int id) { opened << QStringLiteral("groupProperties %1").arg(id); };
    forms.menuCatalogue = [&] { opened << "menuCatalogue"; };

    TFrmPrincipal form;
    chooseNode(form, QStringLiteral("Usuários"));
    selectRows(child<QTreeWidget>(form, "LvUsuarios"), {QStringLiteral("ana")});
    child<QAction>(form, "DefinirSenha2")->trigger();
    chooseNode(form, QStringLiteral("Grupos"));
    selectRows(child<QTreeWidget>(form, "LvGrupos"), {QStringLiteral("Supervisores")});
    // Adding to a group has no form of its own: it opens the properties of the selected group,
    // here "Supervisores" with key 1.
    child<QAction>(form, "AdicionaraoGrupo1")->trigger();
    child<QAction>(form, "TbMenus")->trigger();
    EXPECT_EQ(opened, (QList<QString>{QStringLiteral("setPassword %1").arg(ana), "groupProperties 1",
                                      "menuCatalogue"}));

    // An empty slot does nothing and the entry stays enabled.
    kv::app::userAdminForms() = {};
    child<QAction>(form, "TbMenus")->trigger();
    EXPECT_TRUE(child<QAction>(form, "TbMenus")->isEnabled());
}

TEST_F(FrmPrincipalTest, DeleteOnTheDefaultPageDoesNothing)
{
    addUser(QStringLiteral("ana"));
    TFrmPrincipal form;
    chooseNode(form, QStringLiteral("Usuários"));
    selectRows(child<QTreeWidget>(form, "LvUsuarios"), {QStringLiteral("ana")});
    chooseNode(form, QStringLiteral("Grupos e usuários"));
    // The handler is called directly because the delete entries are hidden on this page. It goes
    // by the current page, so the user picked earlier on the users page is neither asked about nor
    // deleted.
    form.Excluir1Click();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(count("USUARIOS", "US_NOME = 'ana'"), 1);
}

TEST_F(FrmPrincipalTest, DeleteUserAsksAndYesDeletesWithItsMemberships)
{
    const int ana = addUser(QStringLiteral("ana"));
    const int bia = addUser(QStringLiteral("bia"));
    addMember(ana, 1);
    // The second user is the control: this membership must still be there after the first user's
    // rows are gone.
    addMember(bia, 1);
    exec(QStringLiteral("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (%1, '0001')").arg(ana));

    TFrmPrincipal form;
    chooseNode(form, QStringLiteral("Usuários"));
    auto* users = child<QTreeWidget>(form, "LvUsuarios");

    // No keeps the user.
    selectRows(users, {QStringLiteral("ana")});
    // The answer is queued before the trigger, since the question is raised and answered inside
    // that call.
    boxes_->reply(MessageButton::No);
    child<QAction>(form, "ExcluirUsuario1")->trigger();
    ASSERT_EQ(boxes_->count(), 1);
    // This refers to the latest request, so its checks are finished before the second deletion
    // raises another box.
    const kv::MessageRequest& asked = boxes_->last();
    EXPECT_EQ(asked.kind, MessageKind::Question);
    EXPECT_EQ(asked.caption, "Gerenciador de usuários");
    EXPECT_EQ(
        asked.text,
        "Cada usuário é representado por um identificador exclusivo, que é independente do nome do usuário. "
        "Uma vez que um usuário for excluido, mesmo a criação de um usuário com um nome idêntico no futuro "
        "não vai restaurar as suas configurações.\n\nDeseja realmente excluir o usuário ana ?");
    EXPECT_EQ(asked.buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    // With No as the default, pressing Enter without reading keeps the record.
    EXPECT_EQ(asked.defaultButton, MessageButton::No);
    EXPECT_EQ(count("USUARIOS", "US_NOME = 'ana'"), 1);

    // Yes deletes the row; the database takes its memberships and scopes along.
    selectRows(users, {QStringLiteral("ana")});
    boxes_->reply(MessageButton::Yes);
    // The first pass used the menu entry and this one uses the toolbar button; both must lead to
    // the same question, which brings the count to 2.
    child<QAction>(form, "TbExcluir")->trigger();
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_EQ(count("USUARIOS", QStringLiteral("US_REGISTRO = %1").arg(ana)), 0);
    EXPECT_EQ(count("USUARIOSGRUPOS", QStringLiteral("US_REGISTRO = %1").arg(ana)), 0);
    EXPECT_EQ(count("USUARIOS_EMP", QStringLiteral("US_REGISTRO = %1").arg(ana)), 0);
    EXPECT_EQ(count("USUARIOSGRUPOS", QStringLiteral("US_REGISTRO = %1").arg(bia)), 1);
    EXPECT_EQ(column(users, 0), (QStringList{"bia"}));
}

TEST_F(FrmPrincipalTest, DeleteGroupAsksAndYesDeletesWithItsRights)
{
    const int ana = addUser(QStringLiteral("ana"));
    const int vendas = addGroup(QStringLiteral("Vendas"));
    addMember(ana, vendas);
    exec("INSERT INTO MENUS (ME_SISTEMA, ME_NOME) VALUES ('KVMARLO', 'CLIENTES1')");
    // The rights are inserted from a select over MENUS, so the key of the menu row just created
    // need not be known.
    exec(QStringLiteral("INSERT INTO GRUPOUSUARIOSITENS (GU_REGISTRO, ME_REGISTRO, GI_VISIBLE) "
                        "SELECT %1, ME_REGISTRO, 'S' FROM MENUS")
             .arg(vendas));

    TFrmPrincipal form;
    chooseNode(form, QStringLiteral("Grupos"));
    auto* groups = child<QTreeWidget>(form, "LvGrupos");
    selectRows(groups, {QStringLiteral("Vendas")});
    boxes_->reply(MessageButton::Yes);
    child<QAction>(form, "ExcluirGrupo1")->trigger();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, "Gerenciador de usuários");
    EXPECT_EQ(
        boxes_->last().text,
        "Cada grupo é representado por um identificador exclusivo, que é independente do nome do grupo. "
        "Uma vez que um grupo for excluido, mesmo a criação de um grupo com um nome idêntico no futuro "
        "não vai restaurar as suas configurações.\n\nDeseja realmente excluir o grupo Vendas ?");
    EXPECT_EQ(count("GRUPOUSUARIOS", QStringLiteral("GU_REGISTRO = %1").arg(vendas)), 0);
    EXPECT_EQ(count("USUARIOSGRUPOS", QStringLiteral("GU_REGISTRO = %1").arg(vendas)), 0);
    EXPECT_EQ(count("GRUPOUSUARIOSITENS", QStringLiteral("GU_REGISTRO = %1").arg(vendas)), 0);
    // The cascade stops at the linking rows: deleting a group removes memberships and rights but
    // keeps the users who belonged to it.
    EXPECT_EQ(count("USUARIOS", QStringLiteral("US_REGISTRO = %1").arg(ana)), 1);
    EXPECT_EQ(column(groups, 0), (QStringList{"Supervisores"}));
}

TEST_F(FrmPrincipalTest, RefusedDeleteShowsTheFailureAndRefills)
{
    addUser(QStringLiteral("fixo"));
    // The exception has to exist before the triggers that name it are created. The user trigger
    // protects only "fixo", whereas the group trigger rejects the deletion of any group.
    exec("CREATE EXCEPTION E_TESTE_MANTIDO 'registro protegido'");
    exec("CREATE TRIGGER TBD_TESTE_USUARIOS FOR USUARIOS ACTIVE BEFORE DELETE POSITION 0 AS "
         "BEGIN IF (OLD.US_NOME = 'fixo') THEN EXCEPTION E_TESTE_MANTIDO; END");
    exec("CREATE TRIGGER TBD_TESTE_GRUPOS FOR GRUPOUSUARIOS ACTIVE BEFORE DELETE POSITION 0 AS "
         "BEGIN EXCEPTION E_TESTE_MANTIDO; END");

    TFrmPrincipal form;
    chooseNode(form, QStringLiteral("Usuários"));
    selectRows(child<QTreeWidget>(form, "LvUsuarios"), {QStringLiteral("fixo")});
    addUser(QStringLiteral("outro"));  // appears with the refill
    boxes_->reply(MessageButton::Yes);
    form.Excluir1Click();
    // Two boxes are expected: the confirmation question, then the error raised when the database
    // rejects the delete.
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    // The captions differ in case: the question says "usuários" and the error "Usuários". The
    // comparison is exact, so keep both spellings.
    EXPECT_EQ(boxes_->last().caption, "Gerenciador de Usuários");
    // Only the first line is fixed text. What follows comes from the database, so it is searched
    // for the exception's message and not compared as a whole.
    EXPECT_TRUE(boxes_->last().text.startsWith("Não foi possível excluir o usuário.\n"))
        << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.contains("registro protegido"));
    EXPECT_EQ(count("USUARIOS", "US_NOME = 'fixo'"), 1);
    EXPECT_EQ(column(child<QTreeWidget>(form, "LvUsuarios"), 0), (QStringList{"fixo", "outro"}));

    chooseNode(form, QStringLiteral("Grupos"));
    selectRows(child<QTreeWidget>(form, "LvGrupos"), {QStringLiteral("Supervisores")});
    // Emptying the record makes the count start again, so the group attempt must also yield
    // exactly a question and an error.
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    form.Excluir1Click();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_TRUE(boxes_->last().text.startsWith("Não foi possível excluir o grupo.\n"));
    EXPECT_EQ(count("GRUPOUSUARIOS", "GU_REGISTRO = 1"), 1);
}

// Runs the form under several program names and users. Under KVMARLO.EXE only a member of group 1
// gets in, while the user manager's own program lets anyone through. "UsuariosNovo.exe" passes
// too, so neither letter case nor the rest of the name after "usuarios" matters.
TEST_F(FrmPrincipalTest, AccessTestOnShowDependsOnExecutableAndMembership)
{
    const int chefe = addUser(QStringLiteral("chefe"));
    const int caixa = addUser(QStringLiteral("caixa"));
    addMember(chefe, 1);
    const struct {
        const char* executable;
        int usuario;
        bool refused;
    } cases[] = {
        {"/opt/korvane/KVMARLO.EXE", caixa, true},
        {"/opt/korvane/KVMARLO.EXE", chefe, false},
        {"/opt/korvane/usuarios", caixa, false},  // the login has checked already
        {"/opt/korvane/UsuariosNovo.exe", caixa, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.executable) + " " + std::to_string(c.usuario));
        // Path and user are set before the form is built and shown, because the access test takes
        // place on showing. Each case gets a new form, so a refused one cannot affect the next.
        kv::setExecutablePathForTesting(QString::fromLatin1(c.executable));
        kv::users::configModulos().Usuario = c.usuario;
        boxes_->clear();
        TFrmPrincipal form;
        showAndSettle(form);
        if (c.refused) {
            ASSERT_EQ(boxes_->count(), 1);
            EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
            EXPECT_EQ(boxes_->last().caption, "Gerenciador de Usuários");
            EXPECT_EQ(boxes_->last().text,
                      "Somente usuários participantes do grupo 'Supervisores', possuem acesso ao módulo.");
            // After a refusal the form must have taken itself off the screen, even though show()
            // was called on it.
            EXPECT_FALSE(form.isVisible());
        } else {
            EXPECT_EQ(boxes_->count(), 0);
            EXPECT_TRUE(form.isVisible());
        }
    }
}

TEST_F(FrmPrincipalTest, StatusPanelsDefaultToProgramAndDatabase)
{
    {
        // The inner block destroys this form before the path changes, so the second form below
        // works out its default from the new name.
        TFrmPrincipal form;
        EXPECT_EQ(form.statusPanel(0), "USUARIO");  // the first 7 letters of the file name
        EXPECT_EQ(form.statusPanel(1), db().databaseName());
        form.setStatusPanel(0, QStringLiteral("KVMARLO"));
        form.setStatusPanel(1, QStringLiteral("srv:d:\\base\\suite.gdb"));
        EXPECT_EQ(form.statusPanel(0), "KVMARLO");
        EXPECT_EQ(form.statusPanel(1), "srv:d:\\base\\suite.gdb");
        // The widths are read after longer and shorter texts have been set, so they show that the
        // panels keep their size whatever they contain.
        EXPECT_EQ(child<QLabel>(form, "StatusPanel0")->width(), 180);
        EXPECT_EQ(child<QLabel>(form, "StatusPanel1")->width(), 500);
    }
    kv::setExecutablePathForTesting(QStringLiteral("/opt/korvane/KvFolha.exe"));
    TFrmPrincipal form;
    // The extension is not part of the panel: "KvFolha.exe" gives "KvFolha", exactly 7 letters,
    // shown in capitals. "usuarios" has 8, so it lost its last one above.
    EXPECT_EQ(form.statusPanel(0), "KVFOLHA");
}

}  // namespace
