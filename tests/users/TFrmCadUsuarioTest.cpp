/*
 * Drives the dialog that creates a user, from typed fields to the stored row and password. Names
 * are trimmed and must be unique regardless of case, while passwords are taken exactly as typed
 * and checked through UserPassword::verify. Each test calls show() after preparing its data, fills
 * the controls and clicks the create button. A refused or failed save leaves no row behind, and a
 * successful one puts a fresh pending row in the form for the next user. The pending row is
 * discarded when the dialog closes.
 */
#include "users/forms/TFrmCadUsuario.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"

#include "UsersFixture.h"
#include "support/FormDriving.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace kv::test {
namespace {

using users::TFrmCadUsuario;

// Keeps the form apart from showing it: SetUp only builds the dialog, so that a test can add users
// before it calls show().
class CadUsuarioTest : public UsersFixture {
protected:
    // Every save of the form writes inside a unit of work.
    db::UnitOfWork::GuardScope strict_{db::Guard::Strict};

    void SetUp() override
    {
        UsersFixture::SetUp();
        lista = std::make_unique<db::DataSet>();
        lista->sql() = QStringList{"select * from Usuarios", "order by US_NOME"};
        form = std::make_unique<TFrmCadUsuario>(*lista);
        // The dialog is never run modally here, so the finished signal is the only sign that it
        // closed.
        QObject::connect(form.get(), &QDialog::finished, [this] { closed = true; });
    }

    // The dialog as the main window shows it, over the users present now.
    void show() { form->FormShow(); }

    void TearDown() override
    {
        // The form was built on a reference to lista, so it has to go first.
        form.reset();
        lista.reset();
        UsersFixture::TearDown();
    }

    void fill(const QString& nome, const QString& senha, const QString& confirmacao)
    {
        typeInto(control<QLineEdit>(*form, "EdNome"), nome);
        typeInto(control<QLineEdit>(*form, "EdSenha"), senha);
        typeInto(control<QLineEdit>(*form, "EdConfirmarSenha"), confirmacao);
    }

    void criar() { control<QPushButton>(*form, "BtnCriar")->click(); }

    int users() { return scalar("SELECT COUNT(*) FROM USUARIOS").toInt(); }

    std::unique_ptr<db::DataSet> lista;
    std::unique_ptr<TFrmCadUsuario> form;
    bool closed = false;
};

TEST_F(CadUsuarioTest, CreatesTheTrimmedUserWithItsDefaultsAndThePasswordAsTyped)
{
    show();
    EXPECT_FALSE(control<QPushButton>(*form, "BtnCriar")->isEnabled());
    fill("  maria  ", " s3nha", " s3nha");
    typeInto(control<QLineEdit>(*form, "EdNomeCompleto"), "Maria da Silva");
    typeInto(control<QLineEdit>(*form, "EdDescricao"), "Financeiro");
    // Eight digits are typed without separators; the stored value reads 31/12/2030.
    typeInto(control<QLineEdit>(*form, "EdDataExpirar"), "31122030");
    EXPECT_TRUE(control<QPushButton>(*form, "BtnCriar")->isEnabled());
    criar();

    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(closed);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS WHERE US_NOME = 'maria'").toInt(), 1);
    const int id = scalar("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = 'maria'").toInt();
    // One null column would make the whole concatenation null, so the match also shows that all
    // six have a value. GU_REGISTRO is expected to be null and is therefore checked on its own.
    EXPECT_EQ(scalar(QStringLiteral(
                         "SELECT US_NOMECOMPLETO || '|' || US_DESCRICAO || '|' || US_DATAEXPIRAR || '|' || "
                         "US_DESATIVADA || '|' || US_TROCARSENHA || '|' || US_CONTAFORNECEDOR "
                         "FROM USUARIOS WHERE US_REGISTRO = %1")
                         .arg(id))
                  .toString(),
              "Maria da Silva|Financeiro|31/12/2030|N|S|N");
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT GU_REGISTRO FROM USUARIOS WHERE US_REGISTRO = %1").arg(id)).isNull());
    // The password is kept exactly as typed: its leading blank counts.
    EXPECT_TRUE(UserPassword::verify(db(), id, " s3nha"));
    EXPECT_FALSE(UserPassword::verify(db(), id, "s3nha"));
    // The stored column must not contain the typed password in readable form, not even as a part
    // of a longer text.
    EXPECT_FALSE(scalar(QStringLiteral("SELECT US_SENHA FROM USUARIOS WHERE US_REGISTRO = %1").arg(id))
                     .toString()
                     .contains("s3nha"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOSGRUPOS").toInt(), 0);

    // A fresh new user is shown for the next one.
    EXPECT_TRUE(control<QLineEdit>(*form, "EdNome")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(*form, "EdSenha")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(*form, "EdConfirmarSenha")->text().isEmpty());
    EXPECT_FALSE(control<QCheckBox>(*form, "CkDesativada")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*form, "CkTrocarSenha")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*form, "CkContaFornecedor")->isChecked());
    EXPECT_FALSE(control<QPushButton>(*form, "BtnCriar")->isEnabled());
    // The form is already holding the next user's row in insert state, not yet written, so a
    // second user can be created without another show().
    EXPECT_EQ(form->QuUsuarios().state(), db::DataSet::State::Insert);

    // An empty password is accepted when the confirmation is empty too, and verify then matches
    // the empty text.
    fill("joao", "", "");
    control<QCheckBox>(*form, "CkDesativada")->click();
    criar();
    EXPECT_EQ(boxes_->count(), 0);
    // No expiry date was typed and the column stays null. COALESCE is needed because that null
    // would otherwise turn the whole result into null.
    EXPECT_EQ(scalar("SELECT US_DESATIVADA || '|' || COALESCE(US_DATAEXPIRAR, '<null>') FROM USUARIOS "
                     "WHERE US_NOME = 'joao'")
                  .toString(),
              "S|<null>");
    const int joao = scalar("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = 'joao'").toInt();
    EXPECT_TRUE(UserPassword::verify(db(), joao, ""));
}

TEST_F(CadUsuarioTest, RefusesANameThatExistsInAnotherCase)
{
    addUser(5, "Maria");
    show();
    // The upper-case name with blanks around it is trimmed and still meets the stored "Maria". The
    // message shows the trimmed text.
    fill(" MARIA ", "x", "x");
    criar();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Não foi possível criar o usuário MARIA:\n\nO usuário já existe."));
    EXPECT_EQ(users(), 1);
    // A refusal does not clear the boxes, so the user can correct the name and try again.
    EXPECT_EQ(control<QLineEdit>(*form, "EdSenha")->text(), "x");
}

TEST_F(CadUsuarioTest, APasswordLongerThanTheOldBoxIsKeptWholeAndATooLongOneRefusedAloud)
{
    show();
    // 30 characters: the boxes used to cut both at 25, so they "matched".
    const QString trinta = "abcdefghij0123456789ABCDEFGHIJ";
    fill("longa", trinta, trinta);
    EXPECT_EQ(control<QLineEdit>(*form, "EdSenha")->text(), trinta);
    criar();
    ASSERT_EQ(boxes_->count(), 0);
    const int id = scalar("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = 'longa'").toInt();
    EXPECT_TRUE(UserPassword::verify(db(), id, trinta));
    // The first 25 characters alone must not pass; otherwise the end of a long password would be
    // ignored.
    EXPECT_FALSE(UserPassword::verify(db(), id, trinta.left(25)));

    // One character over the limit. The refusal names the limit in its text, and no row is
    // written.
    const QString demais(UserPassword::kMaxLength + 1, 'x');
    fill("demais", demais, demais);
    criar();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains(QString::number(UserPassword::kMaxLength)))
        << boxes_->last().text.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS WHERE US_NOME = 'demais'").toInt(), 0);
}

TEST_F(CadUsuarioTest, AnImpossibleExpiryDateIsRefusedWithTheFocusBackOnIt)
{
    show();
    form->show();
    // The first value has all its digits but no such day or month exists; the second stops after
    // day and month and has no year.
    for (const char* ruim : {"99999999", "1203"}) {
        fill("datas", "x", "x");
        QLineEdit* data = control<QLineEdit>(*form, "EdDataExpirar");
        // Both rounds use the same form, and a refused save keeps its values, so the date of the
        // round before must be removed before typing. The recorded boxes are cleared as well,
        // which lets each round expect exactly one.
        data->clear();
        typeInto(data, ruim);
        boxes_->clear();
        criar();
        ASSERT_EQ(boxes_->count(), 1) << ruim;
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_TRUE(boxes_->last().text.contains(QString::fromUtf8("não é uma data válida"))) << ruim;
        // The focus has to land on the date box itself, so that the user can retype it straight
        // away.
        EXPECT_EQ(form->focusWidget(), data) << ruim;
        EXPECT_EQ(users(), 0);
    }
}

TEST_F(CadUsuarioTest, TheWaitCursorShowsWhileTheUserIsStored)
{
    show();
    // The dialog's own row: its post is part of the save.
    auto* row = form->findChild<db::DataSet*>();
    ASSERT_NE(row, nullptr);
    bool waiting = false;
    // This hook runs in the middle of the save, the only moment at which the cursor can be seen.
    // By the time criar() returns it has been restored.
    row->afterPost = [&](db::DataSet&) {
        // overrideCursor() is null while no override is set, so it is tested before its shape is
        // read.
        waiting = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    fill("cursor", "x", "x");
    criar();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_TRUE(waiting);
    // An override applies to the whole application and stays until it is restored, so none may be
    // left after the save.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CadUsuarioTest, RefusesAConfirmationThatDiffersInBlanks)
{
    show();
    // Only the name is trimmed. Password and confirmation are compared as typed, so " abc" and
    // "abc" differ.
    fill("pedro", " abc", "abc");
    criar();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi possível criar o usuário pedro:\n\n"
                                                     "A senha é diferente da senha de confirmação."));
    EXPECT_EQ(users(), 0);
}

TEST_F(CadUsuarioTest, AFailedSaveWritesNothingKeepsTheValuesAndCanBeRetried)
{
    show();
    exec("CREATE EXCEPTION E_SEM_USUARIO 'gravacao recusada'");
    // Fires on update, not on insert: the new row gets in, and the later step that stores the
    // password is the one refused.
    exec("CREATE TRIGGER T_SEM_USUARIO FOR USUARIOS BEFORE UPDATE AS BEGIN EXCEPTION E_SEM_USUARIO; END");
    fill("pedro", "abc", "abc");
    criar();

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi possível Gravar este registro no momento."));
    // The row was inserted before its password was refused: both went back.
    EXPECT_EQ(users(), 0);
    EXPECT_FALSE(closed);
    EXPECT_EQ(control<QLineEdit>(*form, "EdNome")->text(), "pedro");
    EXPECT_EQ(control<QLineEdit>(*form, "EdSenha")->text(), "abc");

    exec("DROP TRIGGER T_SEM_USUARIO");
    criar();
    // The count has not grown since the failure, so the retry gave no message. It used the values
    // still in the form, without filling them in again.
    EXPECT_EQ(boxes_->count(), 1);
    ASSERT_EQ(users(), 1);
    const int id = scalar("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = 'pedro'").toInt();
    EXPECT_TRUE(UserPassword::verify(db(), id, "abc"));
}

TEST_F(CadUsuarioTest, FecharDiscardsThePendingRowAndClosesTheQueries)
{
    show();
    // The typed values sit in a row that is pending since show(). Closing must drop that row, not
    // post it, and close both the form's own query and the caller's list.
    fill("pedro", "abc", "abc");
    control<QPushButton>(*form, "BtnFechar")->click();
    EXPECT_TRUE(closed);
    EXPECT_EQ(users(), 0);
    EXPECT_FALSE(form->QuUsuarios().isOpen());
    EXPECT_FALSE(lista->isOpen());
}

}  // namespace
}  // namespace kv::test
