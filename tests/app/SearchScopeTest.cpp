/*
 * Checks that the user who logged in decides which companies' clients a search lists. logIn drives
 * the login form, then listedClients opens the search and collects its rows. The hooks are
 * installed once, before both logins, and the search must still follow whoever logged in last. The
 * dialog driver and the hooks are shared state outside the fixture, so TearDown resets them.
 */
#include "LoginFixture.h"

#include "app/SearchHooksSetup.h"
#include "app/forms/TfrmLogin.h"
#include "db/DataSet.h"
#include "platform/AppPaths.h"
#include "platform/gui/ModalRunner.h"
#include "support/LoggedUserSession.h"
#include "ui/SearchHooks.h"
#include "ui/forms/TSearchQuery.h"

#include <QDialog>
#include <QLineEdit>
#include <QSet>

namespace kv::test {
namespace {

// The program's own start: the login form, then the search hooks, then a
// search over a company-dependent table.
class SearchScopeTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        setExecutablePathForTesting("/opt/korvane/KVMARLO.EXE");
        for (const char* codigo : {"0001", "0002", "0003"})
            exec(QStringLiteral("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('%1', 'Empresa %1')")
                     .arg(codigo));
        // Clients 1 and 2 belong to company 0001, client 3 to 0002 and client 4 to 0003.
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (1, '0001', 'ALFA')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (2, '0001', 'BETA')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (3, '0002', 'GAMA')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (4, '0003', 'DELTA')");
    }

    void TearDown() override
    {
        // The last driver refers to locals of listedClients that are gone by now, so it is dropped
        // before another dialog can run it.
        ModalRunner::setDriver({});
        ui::searchHooks() = {};
        setExecutablePathForTesting({});
        LoginFixture::TearDown();
    }

    void logIn(const QString& nome, const QString& senha)
    {
        app::TfrmLogin login(daMoGer());
        login.findChild<QLineEdit*>("EdUsuario")->setText(nome);
        login.findChild<QLineEdit*>("EdSenha")->setText(senha);
        // The button's handler is called directly; the form is never shown.
        login.Button1Click();
        ASSERT_EQ(login.result(), int(QDialog::Accepted)) << boxes_->last().text.toStdString();
        // The login closes the main connection, which the search and the next exec need.
        reopen();
    }

    // Every client the search lists when it opens showing all rows.
    QSet<int> listedClients()
    {
        db::DataSet query;
        ui::TSearchQuery d;
        d.Query = &query;
        d.Tabela = "CLIENTES";
        d.CampoChave = "CFCODIGO";
        d.CampoRegistro = "CFCODIGO";
        d.CampoAuxiliar = "CL_RAZAO";
        d.Titulo = "Clientes";
        d.MostrarTodos = true;
        QSet<int> listed;
        // Stands in for the user: it reads the rows while the dialog is open, then rejects it so
        // that nothing is chosen.
        ModalRunner::setDriver([&](QDialog& dialog) {
            dialog.show();  // the first opening lists the rows
            for (query.first(); !query.eof(); query.next())
                listed.insert(int(query.field("CFCODIGO").asInteger()));
            dialog.reject();
            return dialog.result();
        });
        d.Executar();
        return listed;
    }

    LoggedUserSession session_{0, QString()};  // puts back whoever was logged in
};

TEST_F(SearchScopeTest, ASearchListsOnlyTheCompaniesOfTheUserWhoLoggedIn)
{
    const int limitada = addUser("LIMITADA", "s3nha");
    addUser("LIVRE", "s3nha");
    // LIMITADA gets companies 0001 and 0003, which leaves out client 3. LIVRE has no rows in
    // USUARIOS_EMP, and that means every company, not none.
    exec(
        QStringLiteral("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (%1, '0001')").arg(limitada));
    exec(
        QStringLiteral("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (%1, '0003')").arg(limitada));
    app::installSearchHooks();

    logIn("LIMITADA", "s3nha");
    EXPECT_EQ(listedClients(), (QSet<int>{1, 2, 4}));

    logIn("LIVRE", "s3nha");
    EXPECT_EQ(listedClients(), (QSet<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace kv::test
