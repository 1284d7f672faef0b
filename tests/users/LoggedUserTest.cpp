/*
 * Checks that the process has a single logged-in user, which several global holders show and can
 * change, while separate objects, copies and rights lookups stay independent of it. Each test
 * starts with user 10 logged in to KVMARLO through a session object, which puts back the former
 * state when it ends.
 */
#include "users/LoggedUser.h"
#include "users/ProgramaAtual.h"
#include "users/TConfigModulos.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"

#include "UsersFixture.h"
#include "support/LoggedUserSession.h"

namespace kv::test {
namespace {

using users::loggedUser;

class LoggedUserTest : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        addUser(10, "ana");
        addUser(11, "bia");
        // Only user 11 is linked to a company, "0002". User 10 has no link, and the tests expect
        // that to mean all companies.
        for (const char* codigo : {"0001", "0002"})
            insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES (?, ?)", {codigo, codigo});
        insert("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (?, ?)", {11, "0002"});
    }

    // As a member it is built before SetUp runs, so user 10 is logged in before the row for "ana"
    // exists. The module name is given in lower case and read back in upper case.
    LoggedUserSession session_{10, "kvmarlo"};
};

TEST_F(LoggedUserTest, TheProcesssHoldersAreViewsOfTheLoggedInUser)
{
    EXPECT_EQ(users::configModulos().Usuario, 10);
    EXPECT_EQ(users::frmUsuFiles().Usuario, 10);
    EXPECT_EQ(users::dadosUsuario().Usuario, 10);
    EXPECT_EQ(users::programaAtual(), "KVMARLO");

    // Whichever holder the id is written through, every reader sees it.
    users::frmUsuFiles().Usuario = 11;
    EXPECT_EQ(loggedUser().id(), 11);
    EXPECT_EQ(users::configModulos().Usuario, 11);
    users::configModulos().Usuario = 10;
    EXPECT_EQ(users::dadosUsuario().Usuario, 10);
    users::frmUsuFiles().IncluirVinculadas = true;
    EXPECT_TRUE(loggedUser().holder().IncluirVinculadas);

    // The data object and the scopes are those of the logged-in user.
    users::dadosUsuario().Carregar();
    EXPECT_EQ(users::dadosUsuario().Nome, "ana");
    EXPECT_TRUE(loggedUser().empresas().todas);
    loggedUser().logIn(11, "KVMARLO");
    const users::LoggedUser::Empresas empresas = loggedUser().empresas();
    EXPECT_FALSE(empresas.todas);
    EXPECT_EQ(empresas.codigos, QStringList{"0002"});
    // Carregar is not called again after logIn, yet the new user's name is expected.
    EXPECT_EQ(users::dadosUsuario().Nome, "bia");
}

TEST_F(LoggedUserTest, OtherHoldersAndCopiesKeepTheirOwnUser)
{
    users::TFrmUsuFiles other;
    other.Usuario = 11;
    // The source is a view of the logged-in user, but the copy must be cut loose from it: writing
    // 12 here may not change the login.
    users::TConfigModulos copy = users::configModulos();
    copy.Usuario = 12;
    users::TDadosUsuario dados(&other);
    dados.Usuario = 13;
    EXPECT_EQ(loggedUser().id(), 10);

    // The other direction: a new login id must not reach the three separate objects either.
    loggedUser().setId(14);
    EXPECT_EQ(other.Usuario, 11);
    EXPECT_EQ(copy.Usuario, 12);
    EXPECT_EQ(dados.Usuario, 13);
}

TEST_F(LoggedUserTest, ARightsSnapshotLeavesTheProcesssHolderAlone)
{
    addGroup(2, "Caixa", 1);
    addMember(10, 2);
    addMenu(100, 1, "KVMARLO", "MNUCLIENTES", "TFRMCLIENTES");
    addRights(2, 100, "SSSNNSN");
    users::TConfigModulos& holder = users::configModulos();
    // These values contradict the rights row, which grants Incluir and denies Excluir. A lookup
    // that loaded into the shared holder would show up in the last three checks.
    holder.NomeMenu = "MNUOUTRO";
    holder.Excluir = true;

    // The menu is stored as "MNUCLIENTES", so the lookup has to ignore case.
    const users::TConfigModulos menu = loggedUser().menuRights("mnuClientes");
    EXPECT_TRUE(menu.Incluir);
    EXPECT_FALSE(menu.Editar);
    EXPECT_TRUE(menu.Localizar);
    EXPECT_EQ(menu.Usuario, 10);
    const users::TConfigModulos form = loggedUser().formRights("tfrmClientes");
    EXPECT_TRUE(form.Incluir);
    EXPECT_FALSE(form.Visible);  // the form loader leaves Visible and Enable alone

    EXPECT_EQ(holder.NomeMenu, "MNUOUTRO");
    EXPECT_TRUE(holder.Excluir);
    EXPECT_FALSE(holder.Incluir);
}

TEST_F(LoggedUserTest, ASessionPutsBackWhoeverWasLoggedIn)
{
    // The rights fields and IncluirVinculadas are changed inside the block as well, because the
    // session must restore the whole holder state and not just the user and module.
    users::configModulos().Incluir = true;
    {
        LoggedUserSession inner(11, "KVFOLHA");
        EXPECT_EQ(users::configModulos().Usuario, 11);
        EXPECT_EQ(users::programaAtual(), "KVFOLHA");
        users::configModulos().Incluir = false;
        loggedUser().holder().IncluirVinculadas = true;
    }
    EXPECT_EQ(users::configModulos().Usuario, 10);
    EXPECT_EQ(users::programaAtual(), "KVMARLO");
    EXPECT_TRUE(users::configModulos().Incluir);
    EXPECT_FALSE(loggedUser().holder().IncluirVinculadas);
}

}  // namespace
}  // namespace kv::test
