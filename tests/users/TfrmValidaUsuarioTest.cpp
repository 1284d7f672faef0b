/*
 * Tests the login dialog that asks another user to consent to a supervisor, client or title
 * operation, plus the rule for account expiry. A test queues attempts and calls one of the
 * Autorizar functions. The driver installed in SetUp then types the attempts into the dialog,
 * records how it looked and cancels if none is accepted. The results are read from the return
 * value, the recorded message boxes, the Seen record and the shared user data.
 */
#include "users/forms/TfrmValidaUsuario.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "platform/Registry.h"
#include "platform/gui/ModalRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TDadosUsuario.h"

#include "UsersFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

using users::SupervisorAuthorization;
using users::TfrmValidaUsuario;

// One try at the dialog. The check box value defaults to false, so most tests give just name and
// password.
struct Attempt {
    QString nome;
    QString senha;
    bool guarda = false;
};

// What the dialog looked like when it came up, and how it was driven.
struct Seen {
    QString usuario;
    QString titulos;
    bool supervisorVisible = false;
    bool clienteVisible = false;
    bool titulosVisible = false;
    bool guardaVisible = false;
    QString caption;
    QStringList focus;  // the focused box after each refused try
};

// Formats a day relative to today the way accounts store their expiry, with negative values for
// past days. Relative dates keep the cases valid on whatever day the tests run.
QString dateFromToday(int days)
{
    return QDate::currentDate().addDays(days).toString("dd/MM/yyyy");
}

// Prepares one account for each reason to accept or refuse, and a driver that replays the queued
// attempts. The driver reads the queue through the fixture each time a dialog runs, so a test
// changes the attempts between calls without installing it again.
class TfrmValidaUsuarioTest : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        // Expires tomorrow, so this supervisor is still valid but close to the limit.
        addUser(1, "sup", "Segredo", "N", dateFromToday(1));
        addUser(2, "comum");
        addUser(3, "inativo", "senha", "S");
        addUser(4, "vazio", "senha", "");
        addUser(5, "vencido", "senha", "N", dateFromToday(0));
        addUser(6, "ontem", "senha", "N", dateFromToday(-1));
        addUser(7, "cliente");
        // The faulty accounts belong to the supervisor group like sup does, so their refusal can
        // only come from the account state and not from missing rights.
        for (int id : {1, 3, 4, 5, 6})
            addMember(id, 1);
        // Only cliente belongs to the group created with "S"; sup is left out to show that
        // supervisor rights do not replace it.
        addGroup(5, "Liberadores", 2, "S");
        addMember(7, 5);

        ModalRunner::setDriver([this](QDialog& d) {
            // The first look is taken before an attempt changes the widgets, so the user name is
            // the one that the dialog proposed. The labels are tested with isHidden because
            // isVisible would also be false while the dialog itself is not shown.
            seen.usuario = d.findChild<QLineEdit*>("EdUsuario")->text();
            seen.titulos = d.findChild<QLabel*>("lblTitulos")->text();
            seen.supervisorVisible = !d.findChild<QLabel*>("lblSupervisor")->isHidden();
            seen.clienteVisible = !d.findChild<QLabel*>("lblCliente")->isHidden();
            seen.titulosVisible = !d.findChild<QLabel*>("lblTitulos")->isHidden();
            seen.guardaVisible = !d.findChild<QCheckBox*>("ChBoGuarda")->isHidden();
            seen.caption = d.windowTitle();
            for (const Attempt& a : attempts) {
                d.findChild<QLineEdit*>("EdUsuario")->setText(a.nome);
                d.findChild<QLineEdit*>("EdSenha")->setText(a.senha);
                d.findChild<QCheckBox*>("ChBoGuarda")->setChecked(a.guarda);
                d.findChild<QPushButton*>("Button1")->click();
                // An accepted try ends the replay and leaves the remaining attempts unused; a
                // refused one goes on in the same dialog after noting the focus.
                if (d.result() == QDialog::Accepted)
                    return d.result();
                seen.focus << (d.focusWidget() ? d.focusWidget()->objectName() : QString());
            }
            // With the queue exhausted, or empty from the start, the dialog is cancelled like a
            // user giving up.
            d.findChild<QPushButton*>("Button2")->click();
            return d.result();
        });
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        // This flag lives in shared user data that outlives the fixture, so it is reset to keep
        // one test from affecting the next.
        users::dadosUsuario().NaoSolicitar = false;
        UsersFixture::TearDown();
    }

    void expectOneError(const char* text)
    {
        // A failed ASSERT returns from this helper, so last() is not called when no box was
        // recorded.
        ASSERT_EQ(boxes_->count(), 1) << text;
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_EQ(boxes_->last().caption, "Korvane");
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(text));
    }

    QList<Attempt> attempts;
    Seen seen;
};

TEST_F(TfrmValidaUsuarioTest, SupervisorModeRefusesEveryFaultyAccount)
{
    // Passwords must match exactly, so a trailing space or another case is refused. An empty
    // deactivation flag, as vazio has, counts as deactivated. The last case has a valid login and
    // fails only for lack of supervisor rights.
    const struct {
        Attempt attempt;
        const char* message;
    } cases[] = {
        {{"zeca", "senha"}, "Usuário Inválido"},
        {{"sup", "Segredo "}, "Senha inválida"},
        {{"sup", "segredo"}, "Senha inválida"},
        {{"inativo", "senha"}, "Esta conta está desativada, entre em contato com o Supervisor do Programa"},
        {{"vazio", "senha"}, "Esta conta está desativada, entre em contato com o Supervisor do Programa"},
        {{"vencido", "senha"}, "Esta conta expirou, entre em contato com o Supervisor do programa"},
        {{"ontem", "senha"}, "Esta conta expirou, entre em contato com o Supervisor do programa"},
        {{"comum", "senha"}, "Este usuário não é um Supervisor. Tente novamente."},
    };
    for (const auto& c : cases) {
        // The boxes are cleared for each case so that the helper can demand exactly one.
        boxes_->clear();
        attempts = {c.attempt};
        EXPECT_FALSE(TfrmValidaUsuario::AutorizarSupervisor(true)) << c.message;
        expectOneError(c.message);
    }
    EXPECT_EQ(seen.caption, "Login");
    EXPECT_TRUE(seen.supervisorVisible);
    EXPECT_FALSE(seen.clienteVisible);
    EXPECT_FALSE(seen.titulosVisible);
    EXPECT_FALSE(seen.guardaVisible);
}

TEST_F(TfrmValidaUsuarioTest, AFailedTryLeavesTheDialogOpenForAnother)
{
    {
        // The inner scope destroys the registry object before the dialog runs. The name written
        // here is the one that the dialog proposes.
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey(regkey::globalAcesso, true));
        registry.writeString("Usuario", "sup");
    }
    // Two refused tries, then success in the same dialog. "SUP" finds the account sup, so the name
    // ignores case although the password does not.
    attempts = {{"sup", "errada"}, {"zeca", "Segredo"}, {"SUP", "Segredo"}};
    EXPECT_TRUE(TfrmValidaUsuario::AutorizarSupervisor(true));
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->shown()[0].text, QString::fromUtf8("Senha inválida"));
    EXPECT_EQ(boxes_->shown()[1].text, QString::fromUtf8("Usuário Inválido"));
    // A wrong password puts the focus on the password box, an unknown name on the name box. The
    // accepted third try adds no entry.
    EXPECT_EQ(seen.focus, QStringList({"EdSenha", "EdUsuario"}));
    EXPECT_EQ(seen.usuario, "sup");
}

TEST_F(TfrmValidaUsuarioTest, CancellingGivesNoConsent)
{
    attempts = {};
    EXPECT_FALSE(TfrmValidaUsuario::AutorizarSupervisor(true));
    // Starts at -1 so that the expected 0 proves the function writes the value even when the
    // dialog is cancelled.
    int autorizador = -1;
    EXPECT_FALSE(TfrmValidaUsuario::AutorizarCliente(true, autorizador));
    EXPECT_EQ(autorizador, 0);
    EXPECT_EQ(boxes_->count(), 0);
}

// Without its text no explanation is shown and any valid, active user
// consents; the account checks still hold.
TEST_F(TfrmValidaUsuarioTest, WithoutItsTextAnyValidUserConsents)
{
    attempts = {{"comum", "senha"}};
    EXPECT_TRUE(TfrmValidaUsuario::AutorizarSupervisor(false));
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(seen.supervisorVisible);
    EXPECT_FALSE(seen.clienteVisible);
    EXPECT_FALSE(seen.titulosVisible);

    // Dropping the text drops only the rights check: an expired account, even one in the
    // supervisor group, is still refused.
    attempts = {{"vencido", "senha"}};
    EXPECT_FALSE(TfrmValidaUsuario::AutorizarSupervisor(false));
    expectOneError("Esta conta expirou, entre em contato com o Supervisor do programa");

    boxes_->clear();
    attempts = {{"comum", "errada"}};
    EXPECT_FALSE(TfrmValidaUsuario::AutorizarSupervisor(false));
    expectOneError("Senha inválida");

    boxes_->clear();
    attempts = {{"sup", "Segredo"}};
    EXPECT_TRUE(TfrmValidaUsuario::AutorizarSupervisor(false));
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(TfrmValidaUsuarioTest, AnInactiveClientNeedsAnAuthorisingGroup)
{
    int autorizador = -1;
    // sup is a supervisor but not in an authorising group, so the client operation refuses it and
    // resets autorizador to 0.
    attempts = {{"sup", "Segredo"}};
    EXPECT_FALSE(TfrmValidaUsuario::AutorizarCliente(true, autorizador));
    EXPECT_EQ(autorizador, 0);
    expectOneError("Este usuário não é autorizado para esta operação. Tente novamente.");
    EXPECT_TRUE(seen.clienteVisible);
    EXPECT_FALSE(seen.supervisorVisible);

    boxes_->clear();
    attempts = {{"cliente", "senha"}};
    EXPECT_TRUE(TfrmValidaUsuario::AutorizarCliente(true, autorizador));
    // On success the caller gets the key of the user who consented, here 7 for cliente.
    EXPECT_EQ(autorizador, 7);
    EXPECT_EQ(boxes_->count(), 0);

    // Without its text any valid user consents.
    attempts = {{"comum", "senha"}};
    EXPECT_TRUE(TfrmValidaUsuario::AutorizarCliente(false, autorizador));
    EXPECT_FALSE(seen.clienteVisible);
    EXPECT_FALSE(seen.supervisorVisible);
}

TEST_F(TfrmValidaUsuarioTest, TheTitlesOwnUserMayConsent)
{
    {
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey(regkey::globalAcesso, true));
        // The registry names sup, yet the dialog must propose comum, the user with key 2 whose
        // title is concerned.
        registry.writeString("Usuario", "sup");
    }
    attempts = {{"comum", "senha", true}};
    EXPECT_TRUE(TfrmValidaUsuario::AutorizarTitulo(2));
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(seen.usuario, "comum");
    EXPECT_EQ(seen.titulos,
              QString::fromUtf8(
                  "Somente comum ou um usuário com direitos de Supervisor poderá continuar com a operação."));
    EXPECT_TRUE(seen.titulosVisible);
    EXPECT_FALSE(seen.supervisorVisible);
    EXPECT_TRUE(seen.guardaVisible);
    // The check box reaches the shared flag only through an accepted try. It is set here, cleared
    // by the next success with the box unchecked, and left alone by the refused try after that.
    EXPECT_TRUE(users::dadosUsuario().NaoSolicitar);

    attempts = {{"sup", "Segredo", false}};
    EXPECT_TRUE(TfrmValidaUsuario::AutorizarTitulo(2));
    EXPECT_FALSE(users::dadosUsuario().NaoSolicitar);

    attempts = {{"cliente", "senha", true}};
    EXPECT_FALSE(TfrmValidaUsuario::AutorizarTitulo(2));
    expectOneError("Usuário inválido.");
    EXPECT_FALSE(users::dadosUsuario().NaoSolicitar);
}

TEST_F(TfrmValidaUsuarioTest, ATitleOfAnUnknownUserKeepsTheDefaultText)
{
    // No user has key 99, so the explanation names nobody. The attempt still goes through the
    // account checks, and the expiry message appears.
    attempts = {{"vencido", "senha"}};
    EXPECT_FALSE(TfrmValidaUsuario::AutorizarTitulo(99));
    expectOneError("Esta conta expirou, entre em contato com o Supervisor do programa");
    EXPECT_EQ(
        seen.titulos,
        QString::fromUtf8("Somente um usuário com direitos de Supervisor poderá continuar com a operação."));
}

TEST_F(TfrmValidaUsuarioTest, ADatabaseErrorClosesTheDialogAndReachesTheCaller)
{
    attempts = {{"sup", "Segredo"}};
    // With the connection closed the account lookup throws. The exception must reach the caller
    // and not turn into a message box or a plain refusal.
    db::closeConnection(db::kMainConnection);
    EXPECT_THROW(TfrmValidaUsuario::AutorizarSupervisor(true), db::DatabaseError);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST(SupervisorAuthorizationTest, AnAccountIsValidWhileItsExpiryIsLaterThanToday)
{
    // A fixed day makes the limit exact: 16/03/2024 is valid, the 15th itself no longer is. Blank
    // text and the empty mask mean no expiry. 31/02/2025 would lie in the future but is not a real
    // date, so it is invalid like "abc".
    const QDate hoje(2024, 3, 15);
    const struct {
        const char* value;
        bool valid;
    } cases[] = {
        {"", true},
        {"  /  /    ", true},
        {"16/03/2024", true},
        {"15/03/2024", false},
        {"14/03/2024", false},
        {"31/02/2025", false},
        {"abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SupervisorAuthorization::contaValida(c.value, hoje), c.valid) << c.value;
}

}  // namespace
}  // namespace kv::test
