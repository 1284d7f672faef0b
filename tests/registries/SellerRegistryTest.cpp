/*
 * Drives the seller form against a test database and checks what reaches the controls, the
 * dataset, the stored rows and the audit tables. The fixture seeds two sellers and three users and
 * opens forms with the usual rights; the tests then call the form's click and exit handlers
 * directly. The current user decides whether the commission rate is shown, so a test that needs
 * another user sets it before opening the form. Replies to message boxes and the driver for modal
 * dialogs must likewise be in place before the handler that raises them runs.
 */
#include "PartyMaskCases.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "platform/Registry.h"
#include "platform/gui/ModalRunner.h"
#include "registries/SellerDataSet.h"
#include "registries/SellerRules.h"
#include "registries/forms/TfrmCadVendedores.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

// The company settings and the current user live outside the fixture, so both are put back after
// each test. The fixture also owns the forms it opens.
class SellerRegistryTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        exec("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) VALUES (2, 'Vendas', 1)");
        // User 5 administers sellers, user 6 does not and belongs to group 2, and user 9 belongs
        // to group 1, the supervisor group while no setting says otherwise.
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_ADMVENDEDOR) VALUES (5, 'ANA', 'S')");
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_ADMVENDEDOR) VALUES (6, 'BETO', 'N')");
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (9, 'CHEFE')");
        exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (9, 1)");
        exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (6, 2)");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO, "
             "MASCARACOMISSAO) "
             "VALUES (10, '0001', 1, 'JOAO', 3.5, 'ABC')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO, "
             "MASCARACOMISSAO) "
             "VALUES (11, '0001', 2, 'MARIA', 4.0, 'XYZ')");
        // User 5 is an administrator bound to no seller, so the rate is visible unless a test
        // switches user.
        usuario(5);
    }
    void TearDown() override
    {
        // Forms go first, while the settings, the user and the database they work with are still
        // in place.
        forms_.clear();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        users::configModulos().Usuario = 0;
        DatabaseTest::TearDown();
    }
    void usuario(int id) { users::configModulos().Usuario = id; }

    TfrmCadVendedores& abrir()
    {
        auto* form = new TfrmCadVendedores;
        // forms_ owns the widget. If closing deleted it as well, the unique_ptr would delete it a
        // second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        // VisualizaLog is not granted here; the audit test relies on that when it expects the log
        // button to be hidden.
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form->setDireitos(r);
        form->show();
        return *form;
    }
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// A = administers sellers, U = bound to no seller, L = bound to the shown one.
TEST_F(SellerRegistryTest, CommissionVisibilityOverAdministratorUnrestrictedAndLinked)
{
    struct Caso {
        bool a, u, l;
        bool incluirVe;    // after Incluir: rate shown
        bool localizarVe;  // after Localizar: rate shown
        bool editar;       // after Localizar: Editar and Excluir enabled
    };
    // The rows add up to three rules. A new seller's rate is shown only to an administrator bound
    // to no seller. A located seller's rate is shown to an administrator who is unrestricted or
    // bound to that seller. Editing is open to the same administrators and also to a plain user
    // bound to the seller, who therefore edits without seeing the rate.
    const Caso casos[] = {
        {true, true, false, true, true, true},     {true, false, true, false, true, true},
        {true, false, false, false, false, false}, {false, true, false, false, false, false},
        {false, false, true, false, false, true},  {false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "A=" << c.a << " U=" << c.u << " L=" << c.l);
        // Links of the previous case must go, because having no row at all is what makes a user
        // unrestricted.
        exec("DELETE FROM USUARIOS_VEND");
        exec(QStringLiteral("UPDATE USUARIOS SET US_ADMVENDEDOR = '%1' WHERE US_REGISTRO = 6")
                 .arg(c.a ? "S" : "N"));
        // A link to the shown seller is a row for 10 and a link to some other seller a row for 11.
        // An unrestricted user gets neither.
        if (c.l)
            exec("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (6, 10)");
        else if (!c.u)
            exec("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (6, 11)");
        usuario(6);
        TfrmCadVendedores& f = abrir();

        f.TBtnIncluirClick();
        EXPECT_EQ(test::control<QLineEdit>(f, "DBEdVE_COMISSAO")->isVisible(), c.incluirVe);
        EXPECT_EQ(test::control<QCheckBox>(f, "DBChAprovaPedido")->isVisible(), c.incluirVe);
        EXPECT_EQ(test::control<QLineEdit>(f, "DBEdMASCARACOMISSAO")->isEnabled(), c.incluirVe);
        // EdMascaraBox takes the place of the rate: it is visible exactly when the rate is not.
        EXPECT_EQ(test::control<QLineEdit>(f, "EdMascaraBox")->isVisible(), !c.incluirVe);
        f.BtnCancelarClick();

        f.LocalizarRegistro(10);
        EXPECT_EQ(test::control<QLineEdit>(f, "DBEdVE_COMISSAO")->isVisible(), c.localizarVe);
        EXPECT_EQ(test::control<QCheckBox>(f, "DBChAprovaPedido")->isVisible(), c.localizarVe);
        EXPECT_EQ(test::control<QLineEdit>(f, "EdMascaraBox")->isVisible(), !c.localizarVe);
        // The text depends on the link alone. An unrestricted administrator gets an empty box
        // although the rate is shown, and a user bound to seller 11 does not learn the mask of
        // seller 10.
        EXPECT_EQ(test::control<QLineEdit>(f, "EdMascaraBox")->text(), c.l ? "ABC" : "");
        // The rate reaches the form only where it may be seen.
        EXPECT_EQ(f.QuVendedores->value("VE_COMISSAO").isNull(), !c.localizarVe);
        EXPECT_EQ(test::control<QToolButton>(f, "TBtnEditar")->isEnabled(), c.editar);
        EXPECT_EQ(test::control<QToolButton>(f, "TBtnExcluir")->isEnabled(), c.editar);
        // The next case needs a form opened under its own links and user. The reference f is dead
        // from here on.
        forms_.clear();
    }
}

TEST_F(SellerRegistryTest, EditingWithoutTheRateKeepsTheStoredRate)
{
    exec("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (6, 10)");
    usuario(6);  // bound to the seller, not an administrator
    TfrmCadVendedores& f = abrir();
    f.LocalizarRegistro(10);
    // This is the precondition of the test: a save that wrote every field back from the dataset
    // would replace 3.5 with null.
    ASSERT_TRUE(f.QuVendedores->value("VE_COMISSAO").isNull());
    f.TBtnEditarClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "JOAO SILVA");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT VE_DESCRICAO FROM VENDEDORES WHERE VE_REGISTRO = 10").toString(), "JOAO SILVA");
    EXPECT_DOUBLE_EQ(scalar("SELECT VE_COMISSAO FROM VENDEDORES WHERE VE_REGISTRO = 10").toDouble(), 3.5);
}

TEST_F(SellerRegistryTest, BoundUserRefusesSupervisorsAndUnknownUsersWithBoundValues)
{
    TfrmCadVendedores& f = abrir();
    f.LocalizarRegistro(10);
    f.TBtnEditarClick();
    // A known value is bound first, so that a refused entry can be told from one that overwrote or
    // cleared the field.
    f.QuVendedores->setValue("US_REGISTRO", 5);

    test::control<QLineEdit>(f, "EdUsuario")->setText("9");
    // User 9 is in the supervisor group. The edit is emptied but the dataset keeps 5, so the
    // refused number does not reach the row.
    f.EdUsuarioExit();
    EXPECT_EQ(boxes_->last().text, "Usuário com perfil de supervisor não pode ser selecionado.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(test::control<QLineEdit>(f, "EdUsuario")->text(), "");
    EXPECT_EQ(f.QuVendedores->value("US_REGISTRO").toInt(), 5);

    test::control<QLineEdit>(f, "EdUsuario")->setText("77");
    f.EdUsuarioExit();
    EXPECT_EQ(boxes_->last().text, "Usuário não cadastrado.");
    EXPECT_EQ(f.QuVendedores->value("US_REGISTRO").toInt(), 5);

    // Text that would change the statement is only a value that matches no user.
    test::control<QLineEdit>(f, "EdUsuario")->setText("6 or 1=1");
    f.EdUsuarioExit();
    EXPECT_EQ(boxes_->last().text, "Usuário não cadastrado.");

    test::control<QLineEdit>(f, "EdUsuario")->setText("6");
    f.EdUsuarioExit();
    EXPECT_EQ(test::control<QLabel>(f, "LbUsuario")->text(), "BETO");
    EXPECT_EQ(f.QuVendedores->value("US_REGISTRO").toInt(), 6);

    // Leaving the edit empty is a valid choice and not a refusal: the link becomes null.
    test::control<QLineEdit>(f, "EdUsuario")->clear();
    f.EdUsuarioExit();
    EXPECT_TRUE(f.QuVendedores->value("US_REGISTRO").isNull());
}

TEST_F(SellerRegistryTest, SupervisorGroupComesFromTheSetting)
{
    // With nothing stored the group is 1, which contains user 9 but not user 6.
    EXPECT_EQ(SellerRules::grupoSupervisor(), 1);
    EXPECT_TRUE(SellerRules::supervisor(9));
    EXPECT_FALSE(SellerRules::supervisor(6));
    Registry r;
    ASSERT_TRUE(r.openKey(regkey::globalConfiguracoes, true));
    // The number is stored as text and takes effect at once: with "2" user 6 becomes a supervisor
    // and user 9 stops being one.
    r.writeString("Grupo Supervisor", "2");
    EXPECT_EQ(SellerRules::grupoSupervisor(), 2);
    EXPECT_TRUE(SellerRules::supervisor(6));
    EXPECT_FALSE(SellerRules::supervisor(9));
}

// Writes a JPEG file of exactly the requested length by encoding a small image and filling the
// rest with zero bytes. The length must not be below that of the encoded image, or there is
// nothing to pad and the file comes out longer than asked.
QString jpegDe(const QString& pasta, int bytes)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    dados.append(QByteArray(bytes - dados.size(), '\0'));  // after the end marker
    const QString nome = pasta + QStringLiteral("/assinatura%1.jpg").arg(bytes);
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(dados);
    // The file is closed when f is destroyed on return, so the caller finds its full contents on
    // disk.
    return nome;
}

// The limit is 50 times 1024 bytes, and a file of exactly that length still passes.
TEST_F(SellerRegistryTest, SignatureOf51200BytesIsAcceptedAnd51201Refused)
{
    TfrmCadVendedores& f = abrir();
    f.LocalizarRegistro(10);
    f.TBtnEditarClick();
    EXPECT_FALSE(f.carregarAssinatura(jpegDe(home(), 51201)));
    EXPECT_EQ(boxes_->last().text, "O tamanho da Assinatura é maior que 50Kb.");
    // A refused file must leave no signature behind in the form.
    EXPECT_TRUE(f.assinatura().isEmpty());
    EXPECT_TRUE(f.carregarAssinatura(jpegDe(home(), 51200)));
    f.BtnGravarClick();
    // The stored length equals that of the file, padding included, so the image was not encoded
    // again on its way to the database.
    EXPECT_EQ(scalar("SELECT OCTET_LENGTH(VE_ASSINATURA) FROM VENDEDORES WHERE VE_REGISTRO = 10").toInt(),
              51200);
}

TEST_F(SellerRegistryTest, BlankMaskBecomesNonoOnTheNextSave)
{
    exec("UPDATE VENDEDORES SET MASCARACOMISSAO = '  ' WHERE VE_REGISTRO = 11");
    TfrmCadVendedores& f = abrir();
    f.LocalizarRegistro(11);
    // Loading already puts NONO into the dataset, while the table keeps the blank until this
    // seller is saved.
    EXPECT_EQ(f.QuVendedores->value("MASCARACOMISSAO").toString(), "NONO");
    EXPECT_EQ(scalar("SELECT MASCARACOMISSAO FROM VENDEDORES WHERE VE_REGISTRO = 11").toString().trimmed(),
              "");
    // A new seller saved meanwhile does not carry the shown seller's change.
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "NOVO");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT MASCARACOMISSAO FROM VENDEDORES WHERE VE_REGISTRO = 11").toString().trimmed(),
              "");
    f.LocalizarRegistro(11);
    // Nothing is typed this time: opening seller 11 for editing and saving it is enough to write
    // the replaced mask.
    f.TBtnEditarClick();
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT MASCARACOMISSAO FROM VENDEDORES WHERE VE_REGISTRO = 11").toString(), "NONO");
}

TEST_F(SellerRegistryTest, NewSellerWithNotesInOneTransactionAndTheKeyFromTheInsert)
{
    // Another company's seller with the same code must not receive the notes.
    exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (50, '0002', 3, "
         "'OUTRA')");
    TfrmCadVendedores& f = abrir();
    f.TBtnIncluirClick();
    // Codes 1 and 2 are taken in company 0001, so 3 is proposed. The 3 in company 0002 does not
    // count.
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdVE_CODIGO")->text(), "3");
    EXPECT_EQ(f.QuVendedores->value("VE_CLASSIFICACAO").toString(), "I");
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "NOVO");
    f.MeObs->setPlainText("linha um\nlinha dois");
    f.BtnGravarClick();
    // Code 3 now exists in two companies, so the company has to be part of the condition to get
    // the right key.
    const int chave =
        scalar("SELECT VE_REGISTRO FROM VENDEDORES WHERE CECODEMP = '0001' AND VE_CODIGO = 3").toInt();
    ASSERT_GT(chave, 0);
    // Each line of the text comes back as one note, in the order typed.
    EXPECT_EQ(SellerRules::observacoes(chave), QStringList({"linha um", "linha dois"}));
    EXPECT_TRUE(SellerRules::observacoes(50).isEmpty());
    EXPECT_TRUE(f.QuVendedores->isEmpty());  // the form is left empty

    // A failing note rolls the seller back with it.
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "FALHA");
    f.MeObs->setPlainText("ok");
    // The constraint lets the seller through and rejects its note "ok". A seller row left behind
    // would show that the two were not written in one transaction.
    exec("ALTER TABLE VE_OBS ADD CONSTRAINT CK_TESTE CHECK (VEO_DESCRICAO <> 'ok')");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VENDEDORES WHERE VE_DESCRICAO = 'FALHA'").toInt(), 0);
}

TEST_F(SellerRegistryTest, DuplicateCodeProposesTheNextOne)
{
    TfrmCadVendedores& f = abrir();
    f.TBtnIncluirClick();
    // Code 2 belongs to MARIA. The save is refused, the form stays in insert state and the code
    // moves on to 3, ready for another try.
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_CODIGO"), "2");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_EQ(f.QuVendedores->state(), db::DataSet::State::Insert);
    EXPECT_EQ(f.QuVendedores->value("VE_CODIGO").toInt(), 3);
}

TEST_F(SellerRegistryTest, DeleteRefusalsComeBeforeTheQuestion)
{
    TfrmCadVendedores& f = abrir();
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, VE_REGISTRO) VALUES (1, '0001', 10)");
    f.LocalizarRegistro(10);
    f.ExcluirClick();
    // A count of 1 shows that the refusal was the only box, so no confirmation was asked before
    // it.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              "Não será possível Excluir este vendedor. Existe(m) Nota(s) Registrada(s).");

    // With the note removed the check gets as far as the orders, which have a message of their
    // own.
    exec("DELETE FROM NOTASAIDA");
    exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, VE_REGISTRO) VALUES (1, '0001', 10)");
    f.ExcluirClick();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text,
              "Não será possível Excluir este vendedor. Existe(m) Pedido(s) Registrado(s).");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VENDEDORES WHERE VE_REGISTRO = 10").toInt(), 1);
}

TEST_F(SellerRegistryTest, DeleteRefusedByTheDatabaseKeepsTheUserLinks)
{
    exec("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (5, 11)");
    // This table exists only in the test, so no check made before the question can know it. The
    // delete is really attempted and the foreign key refuses it.
    exec("CREATE TABLE TESTE_REF (ID INTEGER NOT NULL PRIMARY KEY, VE INTEGER REFERENCES VENDEDORES "
         "(VE_REGISTRO))");
    exec("INSERT INTO TESTE_REF VALUES (1, 11)");
    TfrmCadVendedores& f = abrir();
    f.LocalizarRegistro(11);
    // Answers the confirmation in advance; the delete is tried only after Yes.
    boxes_->reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(boxes_->last().text,
              "Não foi possível Excluir este registro.\rExiste movimentação com o vendedor selecionado.");
    // The link to user 5 must survive: the seller and its links are deleted together or not at
    // all.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS_VEND WHERE VE_REGISTRO = 11").toInt(), 1);
    // An error that does not speak of a reference gets the short message, without the hint that
    // the seller has movements.
    EXPECT_EQ(SellerRules::falhaExclusao("lock conflict"), "Não foi possível Excluir este registro.");

    // Once the reference is gone, the same steps remove both the seller and its user link.
    exec("DELETE FROM TESTE_REF");
    f.LocalizarRegistro(11);
    boxes_->reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VENDEDORES WHERE VE_REGISTRO = 11").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOS_VEND WHERE VE_REGISTRO = 11").toInt(), 0);
}

TEST_F(SellerRegistryTest, SavesAndDeletesWriteAuditRowsThatVerLogShows)
{
    TfrmCadVendedores& f = abrir();
    // A new seller: one insert entry under its code, the key the database
    // gave among its fields, in the save's own transaction.
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "NOVO");
    f.BtnGravarClick();
    const int chave =
        scalar("SELECT VE_REGISTRO FROM VENDEDORES WHERE CECODEMP = '0001' AND VE_CODIGO = 3").toInt();
    ASSERT_GT(chave, 0);
    EXPECT_EQ(scalar("SELECT OPERACAO || '|' || UPPER(NOME_TABELA) || '|' || CHAVE_PRIMARIA || '|' || "
                     "TB_CODIGO || '|' || EMPRESA FROM TABLOG")
                  .toString(),
              "I|VENDEDORES|VE_CODIGO=3|3|0001");
    EXPECT_EQ(scalar("SELECT VALOR_NOVO FROM CAMPLOG WHERE CAMPO = 'VE_REGISTRO'").toInt(), chave);
    EXPECT_EQ(scalar("SELECT VALOR_NOVO FROM CAMPLOG WHERE CAMPO = 'VE_DESCRICAO'").toString(), "NOVO");

    // An edit logs the fields it changed, old and new.
    f.LocalizarRegistro(10);
    f.TBtnEditarClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "JOAO SILVA");
    f.BtnGravarClick();
    // The log knows the seller by its code 1, not by its key 10.
    EXPECT_EQ(scalar("SELECT TB_CODIGO || '|' || CHAVE_PRIMARIA FROM TABLOG WHERE OPERACAO = 'U'").toString(),
              "1|VE_CODIGO=1");
    // CAMPLOG has a row for each logged field, tied to its entry by TB_REGISTRO. The join keeps
    // the name logged by the insert above out of the result.
    EXPECT_EQ(scalar("SELECT c.VALOR_ANTIGO || '>' || c.VALOR_NOVO FROM CAMPLOG c JOIN TABLOG t ON "
                     "t.TB_REGISTRO = c.TB_REGISTRO WHERE t.OPERACAO = 'U' AND c.CAMPO = 'VE_DESCRICAO'")
                  .toString(),
              "JOAO>JOAO SILVA");

    // A save that fails leaves no audit row behind.
    const int antes = scalar("SELECT COUNT(*) FROM TABLOG").toInt();
    // The names stored so far satisfy the constraint, so it can be added now and only the next
    // save breaks it.
    exec("ALTER TABLE VENDEDORES ADD CONSTRAINT CK_TESTE CHECK (VE_DESCRICAO <> 'FALHA')");
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "FALHA");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    // Compared with the earlier count and not with zero, because the insert and the edit above
    // have already left entries.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG").toInt(), antes);
    // Leaves the failed insert before another seller is located in the same form.
    f.BtnCancelarClick();

    // "Ver Log" follows the right and opens the viewer on the shown seller.
    auto* verLog = test::control<QToolButton>(f, "sbVerLog");
    // Hidden at first because abrir grants no log right. Granting it to the open form must show
    // the button without reopening.
    EXPECT_FALSE(verLog->isVisibleTo(&f));
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
    f.setDireitos(r);
    EXPECT_TRUE(verLog->isVisibleTo(&f));
    f.LocalizarRegistro(10);
    QString titulo;
    QStringList operacoes;
    // The viewer is modal, so the driver is set before the click and reads the entries while the
    // dialog exists. If some other dialog opened, the cast would give null, operacoes would stay
    // empty and the comparison below would fail.
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        if (auto* log = qobject_cast<ui::TfrmAnaliseLog*>(&d)) {
            db::DataSet& e = log->data().entries();
            for (e.first(); !e.eof(); e.next())
                operacoes << e.value("OPERACAO").toString().trimmed();
        }
        return QDialog::Rejected;
    });
    verLog->click();
    // The driver holds references to local variables, so it must not stay set after this test
    // returns.
    ModalRunner::setDriver({});
    EXPECT_TRUE(titulo.startsWith("Análise de Log")) << titulo.toStdString();
    EXPECT_EQ(operacoes, QStringList{"U"});  // seller 1's entries only

    // A delete is logged too.
    boxes_->reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VENDEDORES WHERE VE_REGISTRO = 10").toInt(), 0);
    // The entry carries the seller's code although the row itself is gone by now.
    EXPECT_EQ(scalar("SELECT TB_CODIGO FROM TABLOG WHERE OPERACAO = 'D'").toString(), "1");
}

TEST_F(SellerRegistryTest, TheLogOfAUserWhoMayNotSeeTheRateNeverHoldsIt)
{
    // This makes user 6 the plain user bound to the seller: allowed to edit seller 10 but not to
    // see its rate.
    exec("INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (6, 10)");
    usuario(6);
    TfrmCadVendedores& f = abrir();
    f.LocalizarRegistro(10);
    f.TBtnEditarClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "JOAO SILVA");
    f.BtnGravarClick();
    // Asserted first, because without an entry the zero counts below would pass and prove nothing.
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE OPERACAO = 'U'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAMPLOG WHERE CAMPO = 'VE_COMISSAO'").toInt(), 0);
    // The pattern 3%5 matches both 3.5 and 3,5, so the rate is looked for under any field name and
    // with either decimal sign.
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM CAMPLOG WHERE VALOR_ANTIGO LIKE '3%5' OR VALOR_NOVO LIKE '3%5'").toInt(),
        0);
}

TEST_F(SellerRegistryTest, DocumentsPostalCodeAndPhoneGoThroughTheirMasksAndAreStoredAsDigits)
{
    TfrmCadVendedores& f = abrir();
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdVE_DESCRICAO"), "NOVO");
    const char* const nomes[3][2] = {
        {"DBEdVE_CPF", "VE_CPF"}, {"DBEdVE_CEP", "VE_CEP"}, {"DBEdVE_FONE", "VE_FONE"}};
    test_masks::digitarPelasMascaras(f, *f.QuVendedores, nomes);
    // An empty CPF edit shows only its literals: that is no number to refuse.
    auto* cpf = test::control<QLineEdit>(f, "DBEdVE_CPF");
    test::typeInto(cpf, "");
    f.DBEdVE_CPFExit();
    EXPECT_EQ(boxes_->count(), 0);
    // Typed again because the step above emptied the edit and the save below expects these digits
    // in the row.
    test::typeInto(cpf, "52998224725");

    // The CNPJ takes a plain mask of 15 digits while it has the focus and
    // the punctuated one back once it is left.
    auto* cnpj = test::control<QLineEdit>(f, "DBEdVE_CNPJ");
    EXPECT_EQ(cnpj->inputMask(), "00.000.000/0000-00;_");
    // Sending the event directly runs the focus handling without depending on the test window
    // being active.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(cnpj, &entra);
    EXPECT_EQ(cnpj->inputMask(), "000000000000000;_");
    // Fourteen digits leave one place of the 15-digit mask open. The exit handler must accept that
    // and show the number punctuated.
    test::typeInto(cnpj, "11222333000181");
    f.DBEdVE_CNPJExit();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(cnpj->inputMask(), "00.000.000/0000-00;_");
    EXPECT_EQ(cnpj->displayText(), "11.222.333/0001-81");
    f.BtnGravarClick();
    // The row holds digits only; dots, slash and hyphens belong to the display.
    EXPECT_EQ(scalar("SELECT VE_CNPJ || '|' || VE_CPF || '|' || VE_CEP || '|' || VE_FONE FROM VENDEDORES "
                     "WHERE VE_DESCRICAO = 'NOVO'")
                  .toString(),
              "11222333000181|52998224725|01310100|001133334444");

    // A stored 15-character CNPJ with a leading zero shows its 14 digits;
    // a wrong one typed is refused and keeps the typing mask.
    exec("UPDATE VENDEDORES SET VE_CNPJ = '011222333000181', VE_CEP = '01310100' WHERE VE_REGISTRO = 10");
    f.LocalizarRegistro(10);
    EXPECT_EQ(cnpj->displayText(), "11.222.333/0001-81");
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdVE_CEP")->displayText(), "01310-100");
    f.TBtnEditarClick();
    QApplication::sendEvent(cnpj, &entra);
    // The valid check digits 81 are replaced by 00, which makes the number invalid while its
    // length stays right.
    test::typeInto(cnpj, "11222333000100");
    f.DBEdVE_CNPJExit();
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido.");
    EXPECT_EQ(cnpj->inputMask(), "000000000000000;_");
    // Kept on the user's word, it is stored and shown punctuated.
    configuracaoEmpresa().codigos.insert("CO_CONSISTECNPJ", "S");
    // With CO_CONSISTECNPJ set to "S" the same number leads to a question instead of a refusal.
    // Yes lets it into the dataset and brings the punctuated mask back.
    boxes_->reply(MessageButton::Yes);
    f.DBEdVE_CNPJExit();
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido. Deseja Continuar ?.");
    EXPECT_EQ(f.QuVendedores->value("VE_CNPJ").toString(), "11222333000100");
    EXPECT_EQ(cnpj->inputMask(), "00.000.000/0000-00;_");
}

TEST_F(SellerRegistryTest, TheCommissionMaskTakesLettersOnlyAndNoBackspace)
{
    TfrmCadVendedores& f = abrir();
    f.TBtnIncluirClick();
    auto* mascara = test::control<QLineEdit>(f, "DBEdMASCARACOMISSAO");
    mascara->setFocus();
    // The characters go in as key presses because the filter works on typing: the digit and the
    // hyphen are dropped and Abc remains.
    test::typeKeys(mascara, "Ab1-c");
    EXPECT_EQ(mascara->text(), "Abc");
    // Backspace is ignored like any other key that is not a letter, so the text must not shrink.
    test::pressKey(mascara, Qt::Key_Backspace);
    EXPECT_EQ(mascara->text(), "Abc");
    // Three letters are already in, so D and E fill the five places and F is dropped.
    test::typeKeys(mascara, "DEF");
    EXPECT_EQ(mascara->text(), "AbcDE");  // five letters at most
    // The dataset has the text already, with no exit handler or save in between.
    EXPECT_EQ(f.QuVendedores->value("MASCARACOMISSAO").toString(), "AbcDE");
}

}  // namespace
}  // namespace kv::registries
