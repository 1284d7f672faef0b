/*
 * Drives the object picker dialog through its real buttons and lists, over users and groups
 * written to the test database. Most tests follow one path: insert rows, set SelecionarGrupos,
 * call FormShow to fill the left list, pick items into the right list, then read Disponiveis,
 * Selecionados or Confirmado. SelecionarGrupos has to be set before FormShow, which decides title
 * and contents from it. The sorted insertion is also tested alone, on a bare list widget with no
 * form or database.
 */
#include "users/forms/TFrmSelObjetos.h"
#include "users/ObjectIcons.h"

#include "UsersFixture.h"
#include "support/FormDriving.h"

#include <QDate>
#include <QPushButton>

namespace kv::test {
namespace {

using users::ObjectItem;
using users::TFrmSelObjetos;

class SelObjetosTest : public UsersFixture {};

// Scans the rows and makes the first one with this key current. A missing key records a failure
// but does not stop the test, so the previous row stays current and later clicks act on it.
void selectKey(QListWidget* list, const QString& key)
{
    for (int i = 0; i < list->count(); ++i) {
        if (TFrmSelObjetos::itemOf(*list->item(i)).key == key) {
            list->setCurrentItem(list->item(i));
            return;
        }
    }
    ADD_FAILURE() << "no key " << key.toStdString();
}

TEST_F(SelObjetosTest, GroupsAreListedByNameWithTheGroupIcon)
{
    // The groups go in out of name order, so the expected order can only come from sorting.
    // Supervisores, key 1, is already in the table before this test adds its own rows.
    addGroup(20, "Vendas", 3);
    addGroup(10, "Compras", 2);
    TFrmSelObjetos form;
    form.SelecionarGrupos = true;
    form.FormShow();

    EXPECT_EQ(form.windowTitle(), "Selecionar Grupo");
    const QList<ObjectItem> expected{{"Compras", "10", users::ImageGroup},
                                     {"Supervisores", "1", users::ImageGroup},
                                     {"Vendas", "20", users::ImageGroup}};
    EXPECT_EQ(form.Disponiveis(), expected);
    EXPECT_FALSE(control<QPushButton>(form, "BtnOK")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(form, "BtnAdicionar")->isEnabled());
}

TEST_F(SelObjetosTest, UserIconsFollowDeactivationAndExpiry)
{
    const QDate today = QDate::currentDate();
    const QString format = QStringLiteral("dd/MM/yyyy");
    addUser(1, "ativo");
    // The deactivation flag decides alone here: the expiry is still 30 days ahead, yet the
    // inactive icon is expected.
    addUser(2, "desativado", "x", "S", today.addDays(30).toString(format));
    // The expiry day itself already counts as expired, so today gives the inactive icon and
    // tomorrow the active one.
    addUser(3, "expira_hoje", "x", "N", today.toString(format));
    addUser(4, "expira_amanha", "x", "N", today.addDays(1).toString(format));
    // An empty date mask means no expiry and stays active, while 31/02/2020, which is no calendar
    // date, makes the user inactive.
    addUser(5, "mascara_vazia", "x", "N", "  /  /    ");
    addUser(6, "data_invalida", "x", "N", "31/02/2020");
    TFrmSelObjetos form;
    form.SelecionarGrupos = false;
    form.FormShow();

    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Selecionar Usuário"));
    const QList<ObjectItem> expected{
        {"ativo", "1", users::ImageActiveUser},         {"data_invalida", "6", users::ImageInactiveUser},
        {"desativado", "2", users::ImageInactiveUser},  {"expira_amanha", "4", users::ImageActiveUser},
        {"expira_hoje", "3", users::ImageInactiveUser}, {"mascara_vazia", "5", users::ImageActiveUser}};
    EXPECT_EQ(form.Disponiveis(), expected);
}

TEST_F(SelObjetosTest, PickingKeepsOneItemPerCaptionAndKeyInCaptionOrder)
{
    addUser(1, "zeca");
    addUser(2, "Bia");
    addUser(3, "ana");
    TFrmSelObjetos form;
    // SelecionarGrupos is left at its default here, and the expected user icons show that this
    // default lists users.
    form.FormShow();
    auto* disponiveis = control<QListWidget>(form, "LiViDisponiveis");
    auto* adicionar = control<QPushButton>(form, "BtnAdicionar");

    selectKey(disponiveis, "1");
    EXPECT_TRUE(adicionar->isEnabled());
    adicionar->click();
    adicionar->click();  // the same user again
    selectKey(disponiveis, "3");
    // A double click adds the row without BtnAdicionar, so the signal is emitted directly.
    emit disponiveis->itemDoubleClicked(disponiveis->currentItem());
    selectKey(disponiveis, "2");
    adicionar->click();

    // The order ignores case: a plain character comparison would put "Bia" before "ana".
    const QList<ObjectItem> expected{{"ana", "3", users::ImageActiveUser},
                                     {"Bia", "2", users::ImageActiveUser},
                                     {"zeca", "1", users::ImageActiveUser}};
    EXPECT_EQ(form.Selecionados(), expected);
    EXPECT_TRUE(control<QPushButton>(form, "BtnOK")->isEnabled());
}

TEST(SelObjetosListTest, ItemsWithTheSameCaptionAndAnotherKeyAreBothKept)
{
    QListWidget list;
    // The return value tells whether the item went in. Caption and key together form the identity,
    // so ana/7 and ana/9 coexist and only the second ana/7 is refused.
    EXPECT_TRUE(TFrmSelObjetos::addSorted(list, {"ana", "7", users::ImageActiveUser}));
    EXPECT_TRUE(TFrmSelObjetos::addSorted(list, {"ana", "9", users::ImageInactiveUser}));
    EXPECT_FALSE(TFrmSelObjetos::addSorted(list, {"ana", "7", users::ImageActiveUser}));
    EXPECT_TRUE(TFrmSelObjetos::addSorted(list, {"Abel", "3", users::ImageActiveUser}));
    EXPECT_EQ(captions(&list), (QStringList{"Abel", "ana", "ana"}));
    EXPECT_EQ(TFrmSelObjetos::itemOf(*list.item(2)), (ObjectItem{"ana", "9", users::ImageInactiveUser}));
}

TEST_F(SelObjetosTest, RemovingTheLastItemDisablesOkAndCancelIsNotConfirmed)
{
    addGroup(10, "Compras", 2);
    TFrmSelObjetos form;
    form.SelecionarGrupos = true;
    form.FormShow();
    auto* selecionados = control<QListWidget>(form, "LiViSelecionados");
    auto* remover = control<QPushButton>(form, "BtnRemover");
    auto* ok = control<QPushButton>(form, "BtnOK");

    selectCaption(control<QListWidget>(form, "LiViDisponiveis"), "Compras");
    control<QPushButton>(form, "BtnAdicionar")->click();
    // Adding an item does not select it on the right, so removal stays disabled until a row there
    // is made current.
    EXPECT_FALSE(remover->isEnabled());
    selectCaption(selecionados, "Compras");
    EXPECT_TRUE(remover->isEnabled());
    remover->click();
    EXPECT_EQ(selecionados->count(), 0);
    EXPECT_FALSE(remover->isEnabled());
    EXPECT_FALSE(ok->isEnabled());

    // An item is picked again so that cancelling is tested with a selection that OK would have
    // accepted.
    selectCaption(control<QListWidget>(form, "LiViDisponiveis"), "Compras");
    control<QPushButton>(form, "BtnAdicionar")->click();
    control<QPushButton>(form, "BtnCancelar")->click();
    EXPECT_FALSE(form.Confirmado);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(SelObjetosTest, OkConfirms)
{
    TFrmSelObjetos form;
    form.SelecionarGrupos = true;
    form.FormShow();
    selectCaption(control<QListWidget>(form, "LiViDisponiveis"), "Supervisores");
    control<QPushButton>(form, "BtnAdicionar")->click();
    control<QPushButton>(form, "BtnOK")->click();
    EXPECT_TRUE(form.Confirmado);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Selecionados(), (QList<ObjectItem>{{"Supervisores", "1", users::ImageGroup}}));
}

}  // namespace
}  // namespace kv::test
