/*
 * Drives the client form against a test server while a second process changes the same row, and
 * checks what happens when the form's save comes too late. SetUp builds one company row and a form
 * with full rights. The test adds a client through the form, opens it for editing, lets otherSaves
 * store another name and only then saves. The form and the other process meet just in the
 * database, so the order of these steps decides the outcome.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/ServerFailure.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FirebirdTestServer.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>

#include <memory>

namespace kv::registries {
namespace {

// The client window of two workstations on one server: the one that saves
// second over the same client is told so and keeps what was typed.
class ClientFormConflictTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp and cleared after the base TearDown, so the base fixture sees
        // it for its whole life and later tests in this process do not.
        qputenv("KORVANE_TEST_ON_SERVER", "1");
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0009");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
    }
    void TearDown() override
    {
        // The form goes first, while the company settings and the base fixture it was used with
        // are still in place.
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
        qunsetenv("KORVANE_TEST_ON_SERVER");
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }

    // The other workstation saves the client's name at once.
    void otherSaves(int key, const QString& name)
    {
        const test::FirebirdTestServer& server = test::sharedTestServer();
        QProcess p;
        QProcessEnvironment env = server.clientEnvironment();
        env.insert("KORVANE_TEST_SERVER_HOST", server.host());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KV_WORKSTATION), {databaseFile_, "edit-client", QString::number(key), name});
        // Waiting here puts the other save before whatever the caller does next. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientFormConflictTest, TheSecondSaveOfOneClientShowsTheConflictKeepsTheTypedNameAndSavesAfterReloading)
{
    auto& f = *form_;
    QApplication::setActiveWindow(&f);
    f.TBtnIncluirClick();
    const int key = f.chaveEmMaos();
    test::typeInto(edit("DBEdCNPJ"), "12345678000195");
    test::typeInto(edit("DBEdCL_RAZAO"), "ORIGINAL");
    test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
    test::typeInto(edit("DBEdCL_CEP"), "01001000");
    f.BtnGravarClick();
    ASSERT_EQ(scalar(QString("select CL_RAZAO from CLIENTES where CFCODIGO = %1").arg(key)).toString(), "ORIGINAL");

    // The row is read and put in edit before the other process writes, so the form works from the
    // version before NOME DE B.
    f.LocalizarRegistro(key);
    f.TBtnEditarClick();
    test::typeInto(edit("DBEdCL_RAZAO"), "NOME DE A");
    otherSaves(key, "NOME DE B");
    // Counted beforehand because earlier steps may have shown boxes too; the late save must add
    // just one.
    const int before = boxes_->count();
    f.BtnGravarClick();
    ASSERT_EQ(boxes_->count(), before + 1);
    EXPECT_EQ(boxes_->last().text, db::failureMessage(db::ServerFailure::Conflict));
    EXPECT_EQ(f.QuClientes->state(), db::DataSet::State::Edit);
    EXPECT_EQ(edit("DBEdCL_RAZAO")->text(), "NOME DE A");
    EXPECT_EQ(scalar(QString("select CL_RAZAO from CLIENTES where CFCODIGO = %1").arg(key)).toString(),
              "NOME DE B");

    // Reloaded, the user's save goes in.
    f.BtnCancelarClick();
    // This lookup reads the row again. Typing NOME DE A now starts from the other's save, so the
    // same name that was refused goes in.
    f.LocalizarRegistro(key);
    EXPECT_EQ(edit("DBEdCL_RAZAO")->text(), "NOME DE B");
    f.TBtnEditarClick();
    test::typeInto(edit("DBEdCL_RAZAO"), "NOME DE A");
    f.BtnGravarClick();
    EXPECT_EQ(scalar(QString("select CL_RAZAO from CLIENTES where CFCODIGO = %1").arg(key)).toString(),
              "NOME DE A");
}

}  // namespace
}  // namespace kv::registries
