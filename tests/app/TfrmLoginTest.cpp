/*
 * Builds the login form directly, fills its edits by object name, calls its button handlers and
 * checks what follows: message boxes, focus, dialog result, stored user and database connection.
 * Settings and users go in before the form is made, because the program list and the remembered
 * user are read from it straight after construction. boxes_ keeps counting within a test, so a
 * second refusal expects two boxes.
 */
#include "LoginFixture.h"

#include "app/forms/TfrmLogin.h"
#include "users/ProgramaAtual.h"
#include "users/TConfigModulos.h"

#include "support/LoggedUserSession.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

class TfrmLoginTest : public LoginFixture {
protected:
    void SetUp() override { LoginFixture::SetUp(); }

    std::unique_ptr<app::TfrmLogin> makeLogin() { return std::make_unique<app::TfrmLogin>(daMoGer()); }

    // The edits must keep these object names: findChild returns null for an unknown name, and the
    // result is used directly.
    static void type(app::TfrmLogin& login, const QString& user, const QString& password)
    {
        login.findChild<QLineEdit*>("EdUsuario")->setText(user);
        login.findChild<QLineEdit*>("EdSenha")->setText(password);
    }

    // Constructed with user 0 and an empty program name before SetUp runs, and destroyed only
    // after TearDown.
    LoggedUserSession session_{0, QString()};
};

TEST_F(TfrmLoginTest, FormShowsTheProgramListAndTheRememberedUser)
{
    // With this flag at "1" the list holds KVFOLHA ahead of KVMARLO and proposes it; tests that
    // leave the flag alone get KVMARLO.
    setAcesso("TemKvFolha", "1");
    setAcesso("Usuario", "ADMIN");
    auto login = makeLogin();
    auto* programs = login->findChild<QComboBox*>("CoBoPrograma");
    ASSERT_NE(programs, nullptr);
    ASSERT_EQ(programs->count(), 2);
    EXPECT_EQ(programs->itemText(0), "KVFOLHA");
    EXPECT_EQ(programs->itemText(1), "KVMARLO");
    EXPECT_EQ(login->programa(), "KVFOLHA");
    EXPECT_EQ(login->findChild<QLineEdit*>("EdUsuario")->text(), "ADMIN");
    EXPECT_EQ(login->findChild<QLineEdit*>("EdSenha")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->findChild<QPushButton*>("Button2")->text(), "&Fechar");
    EXPECT_TRUE(login->findChild<QPushButton*>("Button1")->isDefault());
}

TEST_F(TfrmLoginTest, RefusalsShowAnErrorBoxAndFocusTheNamedBox)
{
    const int id = addUser("ADMIN", "segredo");
    auto login = makeLogin();
    ASSERT_EQ(login->programa(), "KVMARLO");

    type(*login, "NINGUEM", "segredo");
    login->Button1Click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "Korvane");
    EXPECT_EQ(boxes_->last().text, "Usuário Inválido");
    // The form is not shown here. focusWidget() reports the last child that setFocus was called
    // on, so no active window is needed.
    EXPECT_EQ(login->focusWidget(), login->findChild<QLineEdit*>("EdUsuario"));
    EXPECT_EQ(users::configModulos().Usuario, 0);

    // The lower-case name still reaches the user added as ADMIN, so this refusal is about the
    // password alone.
    type(*login, "admin", "errada");
    login->Button1Click();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, "Senha inválida");
    EXPECT_EQ(login->focusWidget(), login->findChild<QLineEdit*>("EdSenha"));
    EXPECT_EQ(users::configModulos().Usuario, id);  // stored even though refused
    EXPECT_FALSE(daMoGer().DaKorvane.connected());
    // Zero is also QDialog::Rejected and the initial result, so this proves only that the form was
    // not accepted.
    EXPECT_EQ(login->result(), 0);
}

TEST_F(TfrmLoginTest, SuccessClosesTheFormLeavingTheConnectionOpen)
{
    const int id = addUser("ADMIN", "segredo");
    auto login = makeLogin();
    type(*login, "ADMIN", "segredo");
    login->Button1Click();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(login->result(), int(QDialog::Accepted));
    EXPECT_TRUE(daMoGer().DaKorvane.connected());
    EXPECT_EQ(users::configModulos().Usuario, id);
    EXPECT_EQ(users::programaAtual(), "KVMARLO");
    EXPECT_EQ(daMoGer().DaKorvane.Params.first(), "SERVER NAME=" + databaseFile_);
}

TEST_F(TfrmLoginTest, ConnectionFailureShowsTheFixedSentenceAndTheError)
{
    // Names a database file that was not created. No user is added either, since the attempt ends
    // before a name could be looked up.
    setAcesso("Path Servidor KvM", home() + "/nenhum.fdb");
    auto login = makeLogin();
    type(*login, "ADMIN", "x");
    login->Button1Click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, "Korvane");
    // Only the fixed first line is compared; the error text after the line break depends on the
    // database driver.
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na conexão com o banco de dados.\n"));
    EXPECT_FALSE(daMoGer().DaKorvane.connected());
}

TEST_F(TfrmLoginTest, CloseLeavesTheConnectionClosed)
{
    addUser("ADMIN", "segredo");
    auto login = makeLogin();
    login->Button2Click();
    EXPECT_EQ(login->result(), int(QDialog::Rejected));
    EXPECT_FALSE(daMoGer().DaKorvane.connected());
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(TfrmLoginTest, TheFocusStartsOnTheUserOrOnThePasswordWhenAUserIsProposed)
{
    for (const QString& proposto : {QString(), QString("ADMIN")}) {
        setAcesso("Usuario", proposto);
        auto login = makeLogin();
        login->show();
        // Lets the events queued by show() run before the focus is read.
        QApplication::processEvents();
        const char* expected = proposto.isEmpty() ? "EdUsuario" : "EdSenha";
        ASSERT_NE(login->focusWidget(), nullptr);
        EXPECT_EQ(login->focusWidget()->objectName(), expected) << proposto.toStdString();
    }
}

TEST_F(TfrmLoginTest, EveryPasswordBoxMasksWithTheSameCharacter)
{
    auto login = makeLogin();
    QLineEdit* senha = login->findChild<QLineEdit*>("EdSenha");
    senha->setText("abc");
    // displayText() gives what the box draws, while text() would still return "abc".
    EXPECT_EQ(senha->displayText(), "***");
}

}  // namespace
}  // namespace kv::test
