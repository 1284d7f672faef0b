/*
 * Exercises the user properties form from loading to saving, with a real database behind it and
 * recorded message boxes in front. The first group of tests covers the user's own row, the
 * signature picture, the e-mail password and the group list. The second covers the sellers,
 * companies and approval levels tied to the user, which are added through a picker dialog run by a
 * script. Many edits stay in the form until BtnGravar, but a few are written at once, and the
 * tests count table rows and form records separately to tell the two apart.
 */
#include "users/forms/TFrmPropriedadesUsuario.h"
#include "common/PasswordScrambler.h"
#include "db/UnitOfWork.h"
#include "platform/Secrets.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "users/UserScopes.h"
#include "users/forms/ScopePicker.h"

#include "UsersFixture.h"
#include "support/FormDriving.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace kv::test {
namespace {

using users::TFrmPropriedadesUsuario;

const QString kGravarFalhou = QString::fromUtf8("Não foi possível Gravar este registro no momento.");

// The guard is a member and not a local of SetUp, so it is in force before SetUp runs and until
// the fixture object is destroyed, after TearDown.
class TFrmPropriedadesUsuarioTest : public UsersFixture {
protected:
    // Every save of the form writes inside a unit of work.
    db::UnitOfWork::GuardScope strict_{db::Guard::Strict};

    void SetUp() override
    {
        UsersFixture::SetUp();
        addUser(10, "carla");
        // The priorities run against the order of the keys: group 6 has priority 2 and group 5 has
        // priority 3, so sorting by key would give a different list from sorting by priority.
        addGroup(5, "Vendas", 3);
        addGroup(6, "Compras", 2);
    }
    void TearDown() override
    {
        // The form is destroyed while the base fixture is still set up, and the dialog script is
        // cleared so that the next test starts without one.
        form.reset();
        ModalRunner::setDriver({});
        UsersFixture::TearDown();
    }

    // Each call builds a new form, so a test that opens twice reads the stored state again.
    // CodUsuario has to be set before show(), as the constructor doesn't receive it.
    TFrmPropriedadesUsuario& open(int usuario = 10)
    {
        form = std::make_unique<TFrmPropriedadesUsuario>();
        form->CodUsuario = usuario;
        form->show();
        return *form;
    }
    template <typename T> T* child(const char* name) { return control<T>(*form, name); }
    void click(const char* button) { child<QAbstractButton>(button)->click(); }

    // A picture file of exactly `size` bytes: a small JPEG padded after its end marker.
    QString jpegFile(int size)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        // Decoders stop at the JPEG end marker, so the zeros change the size of the file but not
        // the picture. The size asked for must be larger than the encoded image, a few hundred
        // bytes or so for a plain 40 x 20 fill.
        bytes.append(QByteArray(size - bytes.size(), '\0'));
        const QString path = QDir(home()).filePath(QStringLiteral("assinatura%1.jpg").arg(size));
        // The file object is destroyed on return, which flushes and closes it, so the full size is
        // on disk before the form reads the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    std::unique_ptr<TFrmPropriedadesUsuario> form;
};

TEST_F(TFrmPropriedadesUsuarioTest, ShowsTheUserAndTheGroupsByPriority)
{
    addMember(10, 5);
    addMember(10, 6);
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Propriedadades de carla"));
    EXPECT_EQ(child<QLineEdit>("EdNomeCompleto")->text(), QStringLiteral("carla completo"));
    // Compras comes first because its priority is 2 against 3, although it was added last.
    EXPECT_EQ(captions(child<QListWidget>("LiViGrupos")), (QStringList{"Compras", "Vendas"}));
    EXPECT_FALSE(child<QPushButton>("BtnAplicar")->isEnabled());
}

TEST_F(TFrmPropriedadesUsuarioTest, ScannedSignatureSizeLimit)
{
    struct Case {
        int size;
        bool accepted;
    };
    // The limit is 50 x 1024 = 51200 bytes and is inclusive: that size is accepted, and one byte
    // more is refused.
    for (const Case c : {Case{51200, true}, Case{51201, false}}) {
        SCOPED_TRACE(c.size);
        // The first pass stores a signature. Without this reset the second pass would find it in
        // the column and could not check for NULL.
        exec("UPDATE USUARIOS SET US_ASSINATURA = NULL");
        boxes_->clear();
        open();
        const QString path = jpegFile(c.size);
        // Takes the place of the file selection dialog, which would block the test. The lambda
        // holds path by reference, so the click that calls it has to come while path is in scope.
        form->escolherArquivo = [&](const QString& title, const QString&) {
            EXPECT_EQ(title, QStringLiteral("Selecionar logotipo"));
            return path;
        };
        click("SbSelecionaLogo");
        EXPECT_EQ(form->assinatura().isEmpty(), !c.accepted);
        click("BtnGravar");
        const QVariant stored = scalar("SELECT US_ASSINATURA FROM USUARIOS WHERE US_REGISTRO = 10");
        if (c.accepted) {
            EXPECT_EQ(boxes_->count(), 0);
            EXPECT_EQ(stored.toByteArray().size(), c.size);
        } else {
            // Counted after both clicks: refusing the picture gives one message, and saving
            // without it adds no other.
            ASSERT_EQ(boxes_->count(), 1);
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8("O tamanho da Assinatura é maior que 50Kb."));
            EXPECT_TRUE(stored.isNull());
        }
    }
}

TEST_F(TFrmPropriedadesUsuarioTest, BitmapSignatureIsStoredAsJpeg)
{
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The file is a real bitmap, so copying its bytes unchanged would store a different signature
    // from the one checked below.
    const QString path = QDir(home()).filePath("assinatura.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    open();
    form->escolherArquivo = [&](const QString&, const QString&) { return path; };
    click("SbSelecionaLogo");
    click("BtnGravar");
    const QByteArray stored =
        scalar("SELECT US_ASSINATURA FROM USUARIOS WHERE US_REGISTRO = 10").toByteArray();
    ASSERT_GE(stored.size(), 2);
    // FF D8 is the start marker of a JPEG stream. The length is given explicitly so that exactly
    // two bytes are compared.
    EXPECT_EQ(stored.left(2), QByteArray("\xFF\xD8", 2));
}

TEST_F(TFrmPropriedadesUsuarioTest, EmailPasswordIsScrambledAndShownBackBehindTheMask)
{
    open();
    auto* senha = child<QLineEdit>("EdSenhaEmail");
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    typeInto(senha, "segredo");
    click("BtnGravar");
    const QString stored = scalar("SELECT US_SENHAEMAIL FROM USUARIOS WHERE US_REGISTRO = 10").toString();
    EXPECT_EQ(stored, CodificarSenha("segredo", Secrets::scramblingKey()));
    EXPECT_NE(stored, QStringLiteral("segredo"));

    // Reopened, the box holds the stored password, unscrambled, behind the mask.
    open();
    EXPECT_EQ(child<QLineEdit>("EdSenhaEmail")->text(), QStringLiteral("segredo"));
    EXPECT_EQ(child<QLineEdit>("EdSenhaEmail")->echoMode(), QLineEdit::Password);
    EXPECT_NE(child<QLineEdit>("EdSenhaEmail")->displayText(), QStringLiteral("segredo"));
    typeInto(child<QLineEdit>("EdDescricao"), "outra");
    // This saves with the password box untouched. The stored value must stay the same, which
    // catches scrambling an already scrambled value or saving the mask.
    click("BtnGravar");
    EXPECT_EQ(scalar("SELECT US_SENHAEMAIL FROM USUARIOS WHERE US_REGISTRO = 10").toString(), stored);
    EXPECT_EQ(scalar("SELECT US_DESCRICAO FROM USUARIOS WHERE US_REGISTRO = 10").toString(),
              QStringLiteral("outra"));
}

TEST_F(TFrmPropriedadesUsuarioTest, FailedGravarKeepsTheFormOpenAndWritesNoGroups)
{
    // IS DISTINCT FROM treats NULL as an ordinary value, so a user without a description passes
    // the check and just the word 'proibido' is refused.
    exec("ALTER TABLE USUARIOS ADD CONSTRAINT CK_TESTE_DESCRICAO CHECK (US_DESCRICAO IS DISTINCT FROM "
         "'proibido')");
    open();
    typeInto(child<QLineEdit>("EdDescricao"), "proibido");
    // The group is pending together with the bad description, so a save that wrote the groups on
    // their own would leave a row behind.
    form->addGroups({{"Vendas", "5", 0}});
    click("BtnGravar");

    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, kGravarFalhou);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(child<QLineEdit>("EdDescricao")->text(), QStringLiteral("proibido"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOSGRUPOS WHERE US_REGISTRO = 10").toInt(), 0);

    // Corrected, the same form saves the row and the group.
    boxes_->clear();
    // The form is not reopened: the group added before the failure must still be pending, and this
    // second save writes it.
    typeInto(child<QLineEdit>("EdDescricao"), "permitido");
    click("BtnGravar");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM USUARIOSGRUPOS WHERE US_REGISTRO = 10 AND GU_REGISTRO = 5").toInt(), 1);
}

// Runs the same removal twice. Cancelar leaves the membership row, and Gravar deletes it.
TEST_F(TFrmPropriedadesUsuarioTest, RemovedGroupLosesTheMembershipOnGravarOnly)
{
    addMember(10, 5);
    open();
    selectCaption(child<QListWidget>("LiViGrupos"), "Vendas");
    click("BtnRemover");
    click("BtnCancelar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOSGRUPOS WHERE US_REGISTRO = 10").toInt(), 1);

    open();
    selectCaption(child<QListWidget>("LiViGrupos"), "Vendas");
    click("BtnRemover");
    click("BtnGravar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOSGRUPOS WHERE US_REGISTRO = 10").toInt(), 0);
}

// ---- scopes ----

class UserScopesFormTest : public TFrmPropriedadesUsuarioTest {
protected:
    void SetUp() override
    {
        TFrmPropriedadesUsuarioTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0001', 'Matriz Ltda', "
             "'Matriz')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0002', 'Filial Ltda', "
             "'Filial')");
        // Key and code differ on purpose: the picker is given VE_CODIGO 15, while the link table
        // stores VE_REGISTRO 7. The levels are set up the same way, with NV_NIVEL 1 under key 3.
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (7, '0001', 15, "
             "'Rita')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (8, '0001', 16, "
             "'Saulo')");
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO) VALUES (3, 1, 'Gerente')");
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO) VALUES (4, 2, 'Diretor')");
        exec("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (10, 7)");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (10, 3, 'N')");
    }

    // Presses the tab's insert button and runs `inPicker` inside the picker.
    void inPicker(const char* panel, const std::function<void(users::ScopePicker&)>& inPicker)
    {
        bool ran = false;
        ModalRunner::setDriver([&](QDialog& dialog) {
            auto* picker = dynamic_cast<users::ScopePicker*>(&dialog);
            EXPECT_NE(picker, nullptr);
            if (picker) {
                inPicker(*picker);
                ran = true;
            }
            // The result is fixed and doesn't depend on the button pressed inside the script.
            return int(QDialog::Accepted);
        });
        child<ui::TKvPanelFerramentas>(panel)->bbIncluir()->click();
        EXPECT_TRUE(ran);
    }
};

TEST_F(UserScopesFormTest, DuplicateScopeMessages)
{
    struct Case {
        const char* panel;
        const char* code;
        QString message;
    };
    const Case cases[] = {
        {"PfVendedores", "15", QString::fromUtf8("Vendedor já cadastrada.")},
        {"PfEmpresas", "1", QString::fromUtf8("Empresa já cadastrada.")},
        {"PfNivel", "1", QString::fromUtf8("Nível já cadastrada.")},
        {"PfVendedores", "99", QString::fromUtf8("Código não encontrado.")},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        boxes_->clear();
        inPicker(c.panel, [&](users::ScopePicker& picker) {
            picker.EdCodigo->setText(QString::fromLatin1(c.code));
            // Setting the text by code moves no focus, so the handler for leaving the field is
            // called directly. After a refusal it empties both the code and the name.
            picker.EdCodigoExit();
            EXPECT_TRUE(picker.EdCodigo->text().isEmpty());
            EXPECT_TRUE(picker.EdNome->text().isEmpty());
        });
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text, c.message);
        EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Gerenciador de Usuários"));
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    }
    // None of the four attempts may have added a record to the form.
    EXPECT_EQ(form->scopes().vendedores().recordCount(), 1);
    EXPECT_EQ(form->scopes().empresas().recordCount(), 1);
    EXPECT_EQ(form->scopes().niveis().recordCount(), 1);
}

TEST_F(UserScopesFormTest, PickedScopesAreStoredByGravar)
{
    open();
    inPicker("PfEmpresas", [](users::ScopePicker& picker) {
        picker.EdCodigo->setText("2");
        picker.EdCodigoExit();
        // The typed "2" is replaced by the full code, which is also the value stored later.
        EXPECT_EQ(picker.EdCodigo->text(), QStringLiteral("0002"));
        EXPECT_EQ(picker.EdNome->text(), QStringLiteral("Filial"));
        picker.BtnGravar->click();
    });
    inPicker("PfVendedores", [](users::ScopePicker& picker) {
        picker.EdCodigo->setText("16");
        picker.EdCodigoExit();
        EXPECT_EQ(picker.EdNome->text(), QStringLiteral("Saulo"));
        picker.BtnGravar->click();
    });
    EXPECT_EQ(form->scopes().empresas().recordCount(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS_EMP").toInt(), 1);  // pending until Gravar
    click("BtnGravar");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM USUARIOS_EMP WHERE US_REGISTRO = 10 AND CECODEMP = '0002'").toInt(), 1);
    // Code 16 was typed, and the row written holds that seller's key, 8.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS_VEND WHERE US_REGISTRO = 10 AND VE_REGISTRO = 8").toInt(),
              1);
}

// Rita is already assigned, so the first run adds just Saulo and the form holds 2 sellers. The
// second run finds no one left and says so.
TEST_F(UserScopesFormTest, AddAllSellersTwiceAddsNothingTheSecondTime)
{
    open();
    const auto addAll = [&] {
        inPicker("PfVendedores", [](users::ScopePicker& picker) {
            picker.BtnAdicionarTodos->click();
            // Adding all leaves the picker with nothing to save, so it can be left directly.
            EXPECT_TRUE(picker.BtnSair->isEnabled());
            EXPECT_FALSE(picker.BtnGravar->isEnabled());
        });
    };
    addAll();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Vendedores adicionados com sucesso!"));
    addAll();
    // The messages aren't cleared between the runs, so the latest one is checked and not the
    // count.
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Nenhum vendedor foi adicionado!"));
    EXPECT_EQ(form->scopes().vendedores().recordCount(), 2);
}

TEST_F(UserScopesFormTest, PickerRefusesToCloseBeforeCancelar)
{
    open();
    inPicker("PfNivel", [](users::ScopePicker& picker) {
        // The picker is shown first, because its visibility is what tells a refused close from an
        // accepted one.
        picker.show();
        picker.close();
        EXPECT_TRUE(picker.isVisible());
        picker.BtnCancelar->click();
        picker.close();
        EXPECT_FALSE(picker.isVisible());
    });
}

TEST_F(UserScopesFormTest, DoubleClickTogglesApproval)
{
    open();
    auto* grid = child<ui::TKvDBGrid>("GrNivel");
    // Column 2 of the grid draws the approval: empty for 'N' and a check mark, U+2714, for 'S'.
    // The double click on column 0 shows that the rest of the row toggles it too.
    const QModelIndex check = grid->model()->index(0, 2);
    EXPECT_TRUE(check.data().toString().isEmpty());
    emit grid->doubleClicked(grid->model()->index(0, 0));
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QString(QChar(0x2714)));
    EXPECT_EQ(form->scopes().niveis().value("US_APROVAR").toString(), QStringLiteral("S"));
    emit grid->doubleClicked(grid->model()->index(0, 0));
    EXPECT_EQ(form->scopes().niveis().value("US_APROVAR").toString(), QStringLiteral("N"));
    // The third toggle takes the value from N to S, S to N and back to S, so the saved value
    // differs from the initial 'N' and proves that Gravar wrote it.
    emit grid->doubleClicked(grid->model()->index(0, 0));
    click("BtnGravar");
    EXPECT_EQ(scalar("SELECT TRIM(US_APROVAR) FROM USUARIOS_NIVEL WHERE US_REGISTRO = 10").toString(),
              QStringLiteral("S"));
}

// Unlike sellers and companies, a picked level is in the table as soon as the picker saves it.
// Cancelling the form doesn't take it back: the level from SetUp and the new one make 2 rows.
TEST_F(UserScopesFormTest, LevelPickerWritesAtOnce)
{
    open();
    inPicker("PfNivel", [](users::ScopePicker& picker) {
        picker.findChild<QRadioButton*>("RbSim")->setChecked(true);
        picker.EdCodigo->setText("2");
        picker.EdCodigoExit();
        EXPECT_EQ(picker.EdNome->text(), QStringLiteral("Diretor"));
        picker.BtnGravar->click();
    });
    EXPECT_EQ(scalar("SELECT TRIM(US_APROVAR) FROM USUARIOS_NIVEL WHERE NV_REGISTRO = 4").toString(),
              QStringLiteral("S"));
    click("BtnCancelar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS_NIVEL").toInt(), 2);
}

TEST_F(UserScopesFormTest, DeleteAllSellersOnlyWhenConfirmed)
{
    exec("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (10, 8)");
    open();
    // The answers are used in the order given, one for each question. Yes then No takes one seller
    // out of the form, from 2 to 1, while the table still has both rows.
    boxes_->reply(MessageButton::Yes);  // "Deseja excluir o registro ?"
    boxes_->reply(MessageButton::No);   // "Deseja excluir todos os vendedores?"
    child<ui::TKvPanelFerramentas>("PfVendedores")->bbExcluir()->click();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Deseja excluir todos os vendedores?"));
    EXPECT_EQ(form->scopes().vendedores().recordCount(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS_VEND").toInt(), 2);

    // With Yes to both questions the table is emptied at once, without Gravar, and that includes
    // the row whose removal was still pending from the first round.
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    child<ui::TKvPanelFerramentas>("PfVendedores")->bbExcluir()->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS_VEND").toInt(), 0);
    EXPECT_EQ(form->scopes().vendedores().recordCount(), 0);
}

}  // namespace
}  // namespace kv::test
