/*
 * Drives the client form as a user would and checks how it judges a CNPJ or CPF, both when the
 * document edit is left and at the save. SetUp opens the form over two known clients; a test then
 * sets, through aceitarInvalido, whether a bad document is refused or only questioned, starts an
 * insert and types. sair returns the text of the box an exit raised, and the answers to questions
 * are queued on boxes_ beforehand. The configuration is global, so TearDown puts it back.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/ClientDocumentChecks.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace kv::registries {
namespace {

class ClientDocumentTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTEAUT) values ('0001', 'MATRIZ', 'S')");
        // Known documents: a client of this company, one of another company.
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CNPJ, CL_CPF) values (-5, '0001', "
             "'11222333000181', "
             "'52998224725')");
        // The negative keys keep both known clients out of the delete of CFCODIGO > 0 that the
        // save test runs between its cases.
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CNPJ) values (-6, '0002', '11444777000161')");
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = true;
        form_->setDireitos(r);
    }
    void TearDown() override
    {
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // With S an invalid or duplicate document raises a question that Yes passes; with N it is
    // refused outright. The form already exists when a test calls this, so the setting acts
    // without building it again.
    void aceitarInvalido(bool aceita)
    {
        configuracaoEmpresa().codigos.insert("CO_CONSISTECNPJ", aceita ? "S" : "N");
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    QComboBox* tipo() { return test::control<QComboBox>(*form_, "dbcbTipo"); }
    // Types the document and leaves the edit; the text of the box shown, if any.
    QString sair(const QString& documento)
    {
        // Boxes pile up during a test, so only a higher count proves that this exit showed one;
        // otherwise last() could give the text of an earlier exit.
        const int antes = boxes_->count();
        test::typeInto(edit("DBEdCNPJ"), documento);
        test::leaveEdit(edit("DBEdCNPJ"));
        return boxes_->count() > antes ? boxes_->last().text : QString();
    }
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientDocumentTest, LeavingTheDocumentChecksCompletenessDigitsAndDuplicatesOfTheCompany)
{
    aceitarInvalido(false);
    form_->TBtnIncluirClick();
    struct Caso {
        int tipo;
        const char* documento;
        const char* mensagem;
    };
    // The checks go from completeness to digits to duplicates, and the first that fails gives the
    // message. 12345 is incomplete for a CNPJ while 123456 goes on to the digits; for a CPF 123456
    // is still incomplete. 11222333000181 has the right check digits, so the same number ending in
    // 82 fails on the last one, and 12345678900 fails because 123456789 calls for 09. Punctuation
    // does not count: 529.982.247-25 matches the stored 52998224725.
    const Caso casos[] = {
        {0, "12345", "CNPJ incompleto, favor preencher corretamente."},
        {0, "", "CNPJ incompleto, favor preencher corretamente."},
        {0, "123456", "CNPJ inválido."},  // long enough, then judged by its digits
        {0, "11.222.333/0001-82", "CNPJ inválido."},
        {0, "11222333000181", "CNPJ já cadastrado."},
        {0, "11444777000161", ""},  // another company's client
        {1, "123456", "CPF incompleto, favor preencher corretamente."},
        {1, "12345678900", "C.P.F. Inválido."},
        {1, "529.982.247-25", "CPF já cadastrado."},
        {2, "12345678909", ""},
    };
    for (const Caso& c : casos) {
        tipo()->setCurrentIndex(c.tipo);
        EXPECT_EQ(sair(c.documento), QString::fromUtf8(c.mensagem)) << c.documento;
    }
    // An edited client is never tested for duplicates.
    form_->BtnCancelarClick();
    // Client -5 owns the CNPJ typed below, the same number that drew the duplicate message during
    // the insert.
    form_->LocalizarRegistro(-5);
    form_->TBtnEditarClick();
    tipo()->setCurrentIndex(0);
    EXPECT_EQ(sair("11222333000181"), "");
}

TEST_F(ClientDocumentTest, InvalidDocumentsPassAfterYesWhenTheConfigurationAcceptsThem)
{
    aceitarInvalido(true);
    form_->TBtnIncluirClick();
    tipo()->setCurrentIndex(1);
    boxes_->reply(MessageButton::No);
    EXPECT_EQ(sair("12345678900"), "C.P.F. Inválido. Deseja continuar?");
    EXPECT_NE(form_->QuClientes->value("CL_TIPO").toString(), "2");  // stopped before the type
    // A No is not remembered: the same number typed again asks again. After Yes the exit goes on
    // to store the type, 2 for combo index 1.
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(sair("12345678900"), "C.P.F. Inválido. Deseja continuar?");
    EXPECT_EQ(form_->QuClientes->value("CL_TIPO").toString(), "2");
    // These digits are valid but belong to client -5, so the duplicate question is the one asked.
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(sair("52998224725"), "CPF já cadastrado, deseja continuar?");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
}

TEST_F(ClientDocumentTest, TheReducedCodeShownAtTheExitIsReplacedAtTheSave)
{
    aceitarInvalido(false);
    form_->TBtnIncluirClick();
    const int chave = form_->chaveEmMaos();
    tipo()->setCurrentIndex(1);
    // The exit shows the last five digits of 12345678909, which are 78909. The save stores 45609
    // instead, which matches the fourth to sixth digits followed by the last two.
    sair("123.456.789-09");
    EXPECT_EQ(edit("DBEdCL_REDUZIDO")->text(), "78909");
    // A blank postal code would raise a question of its own at the save.
    test::typeInto(edit("DBEdCL_CEP"), "01001000");
    form_->BtnGravarClick();
    EXPECT_EQ(scalar(QString("select CL_REDUZIDO from CLIENTES where CFCODIGO = %1").arg(chave)).toString(),
              "45609");
}

TEST_F(ClientDocumentTest, ASupplierWithTheDocumentOffersItsDataAndTheNameFillsTheTradeName)
{
    aceitarInvalido(false);
    // The supplier belongs to company 0007 while the form works for 0001, so a match is found
    // across companies. Client -6 has this CNPJ too, but in company 0002, so no duplicate message
    // gets in the way.
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_CNPJ, FO_RAZAO, FO_FANTASIA, FO_ENDERECO, "
         "FO_CIDADE, "
         "FO_EST, FO_EMAIL) values (1, '0007', '11444777000161', 'FORNECE LTDA', 'FORNECE', 'RUA F', "
         "'SANTOS', 'SP', 'f@f.com')");
    form_->TBtnIncluirClick();
    test::typeInto(edit("DBEdCL_RAZAO"), "ACME COMERCIO");
    test::leaveEdit(edit("DBEdCL_RAZAO"));
    EXPECT_EQ(form_->QuClientes->value("RAZAOCPL").toString(), "ACME COMERCIO");
    EXPECT_EQ(form_->QuClientes->value("CL_FANTASIA").toString(), "ACME");
    // A name of one word gives no trade name, and the ACME left by the longer name is cleared.
    test::typeInto(edit("DBEdCL_RAZAO"), "ACME");
    test::leaveEdit(edit("DBEdCL_RAZAO"));
    EXPECT_EQ(form_->QuClientes->value("CL_FANTASIA").toString(), "");

    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(sair("11444777000161"),
              "Foi encontrado um fornecedor com o mesmo CNPJ!\rDeseja importar seus dados ?");
    EXPECT_EQ(form_->QuClientes->value("CL_RAZAO").toString(), "FORNECE LTDA");
    EXPECT_EQ(form_->QuClientes->value("CL_CIDADE").toString(), "SANTOS");
    EXPECT_EQ(form_->QuClientes->value("CL_EMAIL").toString(), "f@f.com");
    EXPECT_EQ(form_->QuClientes->value("CL_CNPJ").toString(), "11444777000161");
}

// A refusal at the exit used to leave the typed document in the record, and
// the save then wrote it; the save stops on a refused document, and a
// question lets it through only when answered Yes.
TEST_F(ClientDocumentTest, ARefusedDocumentStopsTheSaveAndOnlyAYesLetsItThrough)
{
    struct Caso {
        const char* documento;
        bool aceitaInvalido;
        MessageButton resposta;  // to every question asked
        const char* mensagem;
        bool gravado;
    };
    // focusWidget answers for the active window, so the focus check below needs the form to be
    // active.
    QApplication::setActiveWindow(form_.get());
    // The two cases refused outright are given Yes as their answer, to show that it does not help
    // when the configuration accepts no invalid document.
    const Caso casos[] = {
        {"11.222.333/0001-82", false, MessageButton::Yes, "CNPJ inválido.", false},
        {"11222333000181", false, MessageButton::Yes, "CNPJ já cadastrado.", false},
        {"11.222.333/0001-82", true, MessageButton::No, "CNPJ inválido. Deseja Continuar ?.", false},
        {"11222333000181", true, MessageButton::No, "CNPJ já cadastrado, deseja continuar?", false},
        {"11.222.333/0001-82", true, MessageButton::Yes, "CNPJ inválido. Deseja Continuar ?.", true},
        {"11222333000181", true, MessageButton::Yes, "CNPJ já cadastrado, deseja continuar?", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.documento) + (c.aceitaInvalido ? " aceita " : " recusa ") +
                     (c.resposta == MessageButton::Yes ? "Sim" : "Nao"));
        // Removes what earlier cases saved but keeps clients -5 and -6, so 11222333000181 is still
        // a duplicate.
        exec("delete from CLIENTES where CFCODIGO > 0");
        boxes_.reset();  // no answer is left over from the case before
        // Built only after the reset: a plain assignment would construct the new answerer while
        // the old one was still alive.
        boxes_ = std::make_unique<test::ScriptedAnswerer>();
        aceitarInvalido(c.aceitaInvalido);
        form_->TBtnIncluirClick();
        const int chave = form_->chaveEmMaos();
        // Both the exit and the save can ask, so the answer is queued several times; the surplus
        // goes with the answerer at the next case.
        for (int i = 0; i < 8; ++i)
            boxes_->reply(c.resposta);
        // Left once (its box shown), then saved with the same text in the edit.
        EXPECT_EQ(sair(c.documento), c.mensagem);
        test::typeInto(edit("DBEdCL_RAZAO"), "ACME LTDA");
        test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
        test::typeInto(edit("DBEdCL_CEP"), "01001000");
        const int antes = boxes_->count();
        form_->BtnGravarClick();
        const int salvos =
            scalar(QString("select count(*) from CLIENTES where CFCODIGO = %1").arg(chave)).toInt();
        EXPECT_EQ(salvos, c.gravado ? 1 : 0);
        if (!c.gravado) {
            // The exit already showed this same text, so without a new box the comparison with
            // last() would pass on the old one.
            ASSERT_GT(boxes_->count(), antes);
            EXPECT_EQ(boxes_->last().text, c.mensagem);
            EXPECT_EQ(form_->QuClientes->state(), db::DataSet::State::Insert);
            EXPECT_EQ(QApplication::focusWidget(), edit("DBEdCNPJ"));
            form_->BtnCancelarClick();
        } else {
            // The question answered Yes when the edit was left is not asked again.
            for (int i = antes; i < boxes_->count(); ++i)
                EXPECT_NE(boxes_->shown().at(i).text, c.mensagem);
        }
    }
}

// The save checks the document even when its edit was never left (a save
// asked from the keyboard while the edit still has the focus).
TEST_F(ClientDocumentTest, TheSaveChecksADocumentWhoseEditWasNeverLeft)
{
    aceitarInvalido(false);
    form_->TBtnIncluirClick();
    const int chave = form_->chaveEmMaos();
    test::typeInto(edit("DBEdCL_RAZAO"), "ACME LTDA");
    test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
    test::typeInto(edit("DBEdCL_CEP"), "01001000");
    // Typed last and with no leaveEdit, so the save is the first to check it.
    test::typeInto(edit("DBEdCNPJ"), "11222333000182");
    form_->BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido.");
    EXPECT_EQ(scalar(QString("select count(*) from CLIENTES where CFCODIGO = %1").arg(chave)).toInt(), 0);
    test::typeInto(edit("DBEdCNPJ"), "11444777000161");  // valid; another company's client only
    form_->BtnGravarClick();
    EXPECT_EQ(scalar(QString("select CL_CNPJ from CLIENTES where CFCODIGO = %1").arg(chave)).toString(),
              "11444777000161");
}

TEST_F(ClientDocumentTest, ThePointerOverCancelSkipsTheChecksAndTheTypeSwitchesTheFields)
{
    aceitarInvalido(false);
    form_->TBtnIncluirClick();
    QEvent entra(QEvent::Enter);
    // The pointer entering Cancel sets a mark that silences the exit, so 123, otherwise
    // incomplete, shows no box on the way to dropping the record.
    QApplication::sendEvent(test::control<QPushButton>(*form_, "BtnCancelar"), &entra);
    EXPECT_EQ(sair("123"), "");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit("DBEdCNPJ"), &in);  // entering again clears the mark
    EXPECT_EQ(sair("123"), "CNPJ incompleto, favor preencher corretamente.");

    // isHidden tells whether the widget itself was hidden, so the result does not depend on which
    // tab page is in front.
    EXPECT_FALSE(edit("DBEdCL_INSC")->isHidden());
    EXPECT_TRUE(edit("DBEdCL_RG")->isHidden());
    tipo()->setCurrentIndex(2);
    EXPECT_TRUE(edit("DBEdCL_INSC")->isHidden());
    EXPECT_FALSE(edit("DBEdCL_RG")->isHidden());
    EXPECT_EQ(ClientDocumentChecks::fantasiaDoNome("JOSE DA SILVA"), "JOSE");
}

}  // namespace
}  // namespace kv::registries
