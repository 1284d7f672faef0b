/*
 * Drives the password dialog against a test database and checks three things after each click: the
 * message box that was recorded, how the dialog ended, and what the user's row now holds. Each
 * test gives the dialog a user code, types both fields and presses a button. The stored password
 * is checked through UserPassword::verify or by comparing the raw column, so the tests don't
 * depend on how the hash is built.
 */
#include "users/forms/TFrmDefinirSenha.h"

#include "UsersFixture.h"
#include "support/FormDriving.h"

#include <QPushButton>

namespace kv::test {
namespace {

using users::TFrmDefinirSenha;

class DefinirSenhaTest : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        // User 7 starts with the password "antiga"; the refusal and failure tests verify that it
        // still works afterwards.
        addUser(7, "ana", "antiga", "N", "31/12/2040");
        exec("UPDATE USUARIOS SET US_TROCARSENHA = 'N', US_DESCRICAO = 'Caixa' WHERE US_REGISTRO = 7");
    }

    void fill(TFrmDefinirSenha& form, const QString& nova, const QString& confirmacao)
    {
        typeInto(control<QLineEdit>(form, "EdNovaSenha"), nova);
        typeInto(control<QLineEdit>(form, "EdConfirmarSenha"), confirmacao);
    }

    // Joins the columns a password change must leave alone into one string, to compare before and
    // after. In SQL a NULL operand makes the whole concatenation NULL, which would read as an
    // empty string both times and hide a change; SetUp therefore gives US_DESCRICAO a value.
    QString otherColumns()
    {
        return scalar(
                   "SELECT US_NOME || '|' || US_TROCARSENHA || '|' || US_DATAEXPIRAR || '|' || US_DESCRICAO "
                   "|| '|' || US_DESATIVADA FROM USUARIOS WHERE US_REGISTRO = 7")
            .toString();
    }
};

TEST_F(DefinirSenhaTest, StoresThePasswordAsTypedAsAHashAndTouchesNothingElse)
{
    const QString before = otherColumns();
    TFrmDefinirSenha form;
    form.CodUsuario = 7;
    // The blanks around the password are part of it: verify must accept " Nova123 " and reject
    // "Nova123", so trimming on either side would fail here.
    fill(form, " Nova123 ", " Nova123 ");
    control<QPushButton>(form, "BtnOK")->click();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Gerenciador de usuários"));
    EXPECT_EQ(boxes_->last().text, "A senha foi alterada.");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    const QString stored = scalar("SELECT US_SENHA FROM USUARIOS WHERE US_REGISTRO = 7").toString();
    EXPECT_FALSE(stored.contains("Nova123"));
    EXPECT_TRUE(UserPassword::verify(db(), 7, " Nova123 "));
    EXPECT_FALSE(UserPassword::verify(db(), 7, "Nova123"));
    EXPECT_FALSE(UserPassword::verify(db(), 7, "antiga"));
    EXPECT_EQ(otherColumns(), before);
}

TEST_F(DefinirSenhaTest, AConfirmationThatDiffersInBlanksOrCaseIsRefused)
{
    // The first pair differs in the case of one letter, the second in a leading blank, so the
    // comparison has to be exact.
    for (const auto& [nova, confirmacao] :
         {std::pair{"segredo", "Segredo"}, std::pair{" segredo", "segredo"}}) {
        boxes_->clear();
        TFrmDefinirSenha form;
        form.CodUsuario = 7;
        bool closed = false;
        // QDialog::result() is 0, the same as Rejected, before the dialog ends, so it can't show
        // that the dialog stayed open. The finished signal can.
        QObject::connect(&form, &QDialog::finished, [&] { closed = true; });
        fill(form, nova, confirmacao);
        control<QPushButton>(form, "BtnOK")->click();

        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Gerenciador de Usuários"));
        EXPECT_EQ(boxes_->last().text,
                  QString::fromUtf8("A senha não foi confirmada corretamente.\n"
                                    "Certifique-se de que a senha de confirmação está idêntica à senha."));
        EXPECT_FALSE(closed);
        EXPECT_TRUE(UserPassword::verify(db(), 7, "antiga"));
    }
}

TEST_F(DefinirSenhaTest, AFailedUpdateIsShownAndTheDialogStaysOpen)
{
    exec("CREATE EXCEPTION E_SENHA_BLOQUEADA 'senha bloqueada'");
    // Makes each later UPDATE of USUARIOS fail with a known text. It has to come after SetUp,
    // which updates that table itself.
    exec("CREATE TRIGGER T_SENHA_BLOQUEADA FOR USUARIOS BEFORE UPDATE AS BEGIN EXCEPTION E_SENHA_BLOQUEADA; "
         "END");
    TFrmDefinirSenha form;
    form.CodUsuario = 7;
    bool closed = false;
    QObject::connect(&form, &QDialog::finished, [&] { closed = true; });
    fill(form, "nova", "nova");
    control<QPushButton>(form, "BtnOK")->click();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Gerenciador de usuários"));
    EXPECT_TRUE(boxes_->last().text.startsWith(QString::fromUtf8("Não foi possível alterar a senha:\n")));
    EXPECT_TRUE(boxes_->last().text.contains("senha bloqueada"));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(UserPassword::verify(db(), 7, "antiga"));
}

// Both fields match, so the dialog could have saved; the raw stored value must still be the same.
TEST_F(DefinirSenhaTest, CancelWritesNothing)
{
    const QString before = scalar("SELECT US_SENHA FROM USUARIOS WHERE US_REGISTRO = 7").toString();
    TFrmDefinirSenha form;
    form.CodUsuario = 7;
    fill(form, "nova", "nova");
    control<QPushButton>(form, "BtnCancelar")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(scalar("SELECT US_SENHA FROM USUARIOS WHERE US_REGISTRO = 7").toString(), before);
}

}  // namespace
}  // namespace kv::test
