/*
 * Starts the user-manager program with a ModalRunner driver answering the login dialog, then
 * checks what start() returns, the program name, the main window and the settings keys. The driver
 * runs while the login would be on screen, so whatever holds only at that moment is recorded
 * inside it and checked after start() returns. The status-panel text and the minute timer are
 * tested apart, without starting the program.
 */
#include "LoginFixture.h"

#include "app/forms/TFrmPrincipal.h"
#include "app/forms/TfrmLogin.h"
#include "app/forms/UserManagerProgram.h"
#include "platform/ApplicationTitle.h"
#include "platform/gui/ModalRunner.h"
#include "users/TGeneralStatus.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kv::test {
namespace {

class UserManagerProgramTest : public LoginFixture {
protected:
    // Drivers here capture locals by reference, so none may stay set after its test has ended.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        LoginFixture::TearDown();
    }
};

TEST(UserManagerProgramPanel, DatabasePanelIsLineOneWithoutItsName)
{
    // Only the first line counts, and the text up to its equals sign is dropped; "USER NAME=X"
    // leaves no trace.
    EXPECT_EQ(app::UserManagerProgram::databasePanel({"SERVER NAME=srv:d:\\base\\suite.gdb", "USER NAME=X"}),
              "srv:d:\\base\\suite.gdb");
    EXPECT_EQ(app::UserManagerProgram::databasePanel({"SERVER NAME=d:\\base\\suite.gdb"}),
              "d:\\base\\suite.gdb");
    EXPECT_EQ(app::UserManagerProgram::databasePanel({}), "");
}

TEST_F(UserManagerProgramTest, ClosingTheLoginEndsWithoutAMainWindow)
{
    bool cursorWasHourGlass = false;
    ModalRunner::setDriver([&](QDialog& dialog) {
        // overrideCursor() is null when no cursor is set, hence the test before shape(). It is
        // sampled here because the cursor has been restored by the time start() returns.
        cursorWasHourGlass =
            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        dialog.findChild<QPushButton*>("Button2")->click();
        return dialog.result();
    });
    app::UserManagerProgram program;
    EXPECT_FALSE(program.start());
    EXPECT_TRUE(cursorWasHourGlass);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(program.mainWindow(), nullptr);
    EXPECT_EQ(program.programa(), "KVMARLO");
    EXPECT_EQ(applicationTitle(), "Gerenciador de Usuários");
}

TEST_F(UserManagerProgramTest, ALoginErrorStillReadsTheProgramName)
{
    // start() has to catch this and return false. The return type is spelled out because a body
    // that only throws would be deduced as void.
    ModalRunner::setDriver([](QDialog&) -> int { throw std::runtime_error("falha"); });
    app::UserManagerProgram program;
    EXPECT_FALSE(program.start());
    EXPECT_EQ(program.programa(), "KVMARLO");
}

TEST_F(UserManagerProgramTest, ASuccessfulLoginOpensTheMainWindowWithBothPanels)
{
    addUser("ADMIN", "segredo");
    ModalRunner::setDriver([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("EdUsuario")->setText("ADMIN");
        dialog.findChild<QLineEdit*>("EdSenha")->setText("segredo");
        dialog.findChild<QPushButton*>("Button1")->click();
        // The click on Button1 has set the result by now; a refused login would not return
        // Accepted.
        return dialog.result();
    });
    app::UserManagerProgram program;
    // last() is read only when a box exists, so the message can name the reason for a failed
    // login.
    ASSERT_TRUE(program.start()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    ASSERT_NE(program.mainWindow(), nullptr);
    EXPECT_EQ(program.mainWindow()->statusPanel(0), "KVMARLO");
    EXPECT_EQ(program.mainWindow()->statusPanel(1), databaseFile_);
    EXPECT_TRUE(program.daMoGer()->DaKorvane.connected());
    // No display name is set: on X11 Qt would append it to every caption.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST_F(UserManagerProgramTest, SettingsKeysExistBeforeTheLoginIsShown)
{
    Registry registry;
    // Begins without the keys, so those the driver finds were created later in this test.
    registry.deleteKey("Software\\Korvane");
    bool keysCreated = false;
    ModalRunner::setDriver([&](QDialog&) {
        Registry r;
        keysCreated = r.keyExists("Software\\Korvane\\Global\\Empresa") &&
                      r.keyExists("Software\\Korvane\\Global\\Acesso") &&
                      r.keyExists("Software\\Korvane\\Contabil\\Configuracoes");
        return int(QDialog::Rejected);
    });
    // A status object of its own: the process-wide one has loaded its settings already.
    users::TGeneralStatus status;
    Q_UNUSED(status);
    app::UserManagerProgram program;
    EXPECT_FALSE(program.start());
    EXPECT_TRUE(keysCreated);
    // Nothing in the list: the flags were written "0".
    EXPECT_EQ(program.programa(), "");
}

// Needs no login or database, so it builds on the isolated environment alone.
class TGeneralStatusTest : public IsolatedTest {};

TEST_F(TGeneralStatusTest, InitialTextsAndTheMinuteTimer)
{
    users::TGeneralStatus status;
    EXPECT_EQ(status.UsuarioRelatorio, "<<Nenhum Usuário>>");
    EXPECT_EQ(status.EmpresaRelatorio, "<<Nenhuma Empresa Usuária>>");
    EXPECT_EQ(status.CodigoEmpresa, 0);
    EXPECT_EQ(status.Minutos, 0);
    // 60000 milliseconds, one minute per tick.
    EXPECT_EQ(status.timer()->interval(), 60000);
    EXPECT_TRUE(status.timer()->isActive());
    EXPECT_TRUE(status.PathDbFiles.endsWith("DbFiles/"));
    // Calls the timer's handler by name instead of waiting a minute; in the same thread it has
    // finished before the next line.
    QMetaObject::invokeMethod(&status, "Timer1Timer");
    EXPECT_EQ(status.Minutos, 1);
}

}  // namespace
}  // namespace kv::test
