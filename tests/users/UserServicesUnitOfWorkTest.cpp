#include "common/UserPassword.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "users/GroupCreation.h"
#include "users/MenuEntrySave.h"
#include "users/UserCreation.h"

#include "UsersFixture.h"

namespace kv::test {
namespace {

// The users services write inside the caller's unit of work and leave its
// ending to the caller: one user action that creates a user, a group with
// that user and a menu item is written whole or not at all.
class UserServicesUnitOfWorkTest : public UsersFixture {
protected:
    db::UnitOfWork::GuardScope strict_{db::Guard::Strict};

    void SetUp() override
    {
        UsersFixture::SetUp();
        addMenu(1, 1, "USU", "Cadastro");
        menus.setSql("select * from menus");
        users::prepareNewUser(user);
        users::prepareMenuEntry(menu);
        menu.sql() = QStringList{"select * from menus", "where ME_REGISTRO = 0"};
        creation.prepare();
    }

    // Creates the user "carla", a group of hers and a menu item in `work`.
    void oneAction(db::UnitOfWork& work)
    {
        user.open();
        user.append();
        const int carla = users::createUser(work, user, "carla", "  /  /    ", "segredo");
        menu.open();
        menu.append();
        menu.setValue("ME_REGISTRO", 2);
        menu.setValue("ME_DESCRICAO", "Relatório");
        users::saveMenuEntry(work, menu);
        group.open();
        group.append();
        grupo = creation.create(work, "Vendas", {carla}, menus);
    }

    QString stored()
    {
        return scalar("SELECT (SELECT COUNT(*) FROM USUARIOS WHERE US_NOME = 'carla') || '/' || "
                      "(SELECT COUNT(*) FROM GRUPOUSUARIOS WHERE GU_NOME = 'Vendas') || '/' || "
                      "(SELECT COUNT(*) FROM USUARIOSGRUPOS) || '/' || "
                      "(SELECT COUNT(*) FROM GRUPOUSUARIOSITENS) || '/' || (SELECT COUNT(*) FROM MENUS) "
                      "FROM RDB$DATABASE")
            .toString();
    }

    db::DataSet user, menu, group, members, items, menus;
    users::GroupCreation creation{group, members, items};
    int grupo = 0;
};

TEST_F(UserServicesUnitOfWorkTest, TheServicesWriteInsideTheCallersUnitAndNeverEndIt)
{
    {
        db::UnitOfWork work;
        oneAction(work);
        EXPECT_TRUE(work.isActive()) << "a service ended the caller's unit";
        EXPECT_TRUE(user.updatesPending());
    }  // the action fails after the services ran: nothing stays
    EXPECT_EQ("0/0/0/0/1", stored());
    EXPECT_TRUE(user.updatesPending()) << "rows not stored stay pending";

    user.close();
    menu.close();
    group.close();
    db::UnitOfWork work;
    oneAction(work);
    work.commit();
    EXPECT_EQ("1/1/1/2/2", stored());
    EXPECT_FALSE(user.updatesPending());
    EXPECT_FALSE(menu.updatesPending());
    EXPECT_FALSE(group.updatesPending());
    EXPECT_FALSE(members.isOpen());
    const int carla = scalar("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = 'carla'").toInt();
    EXPECT_TRUE(UserPassword::verify(db(), carla, "segredo"));
    EXPECT_EQ(
        2, scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPOUSUARIOSITENS WHERE GU_REGISTRO = %1").arg(grupo))
               .toInt());
}

}  // namespace
}  // namespace kv::test
