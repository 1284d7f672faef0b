/*
 * Checks how a client gets its ledger account: the check digit alone, then the client form working
 * against a test database and a chart of accounts built in a temporary folder. The fixture fills
 * both before a form exists, and the tests drive the form through its button handlers: propose an
 * account, type over it, save. They then compare the CLIENTES row with the chart. Message boxes
 * are answered from a queue of replies, so a reply has to be queued before the step that asks.
 */
#include "registries/ClientAccounting.h"
#include "PartyFixtures.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "db/DataSet.h"
#include "platform/ConversionError.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ChartAccount.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace kv::registries {
namespace {

TEST(ClientAccounting, TheCheckDigitIsModulusElevenOfTheLastFourDigits)
{
    // Digits 2 to 5 weighted 9, 8, 7, 6; a remainder of 0 or 10 gives 1. A
    // shorter code is the account with zeros in front.
    const std::pair<const char*, const char*> casos[] = {
        {"12345", "1"}, {"00001", "6"}, {"10000", "1"}, {"00009", "1"}, {"13", "3"}, {"00013", "3"},
    };
    // 12345 gives 2*9 + 3*8 + 4*7 + 5*6 = 100, remainder 1; 00013 gives 1*7 + 3*6 = 25, remainder
    // 3. 10000 shows that the first digit has no weight: the sum is 0, which yields 1, and 00009
    // gets its 1 from 54, remainder 10.
    for (const auto& [conta, digito] : casos)
        EXPECT_EQ(ClientAccounting::CalcularDigitoConta(conta), digito) << conta;
    EXPECT_THROW(ClientAccounting::CalcularDigitoConta("12a45"), ConversionError);
}

class ClientAccountingTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        // The copy into the tax-bookkeeping module writes under the data
        // folder, which it reads back from the registry.
        LerConfiguracoes();
        configuracaoGlobal().dados = home();
        GravarConfiguracoes();
        exec(
            "insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_GRUPOCONTABILCLIENTE, CO_INTEGRAR_FISCAL) values "
            "(3, '0001', '11201', 'S')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CONTABIL) values ('0001', 'MATRIZ', "
             "3, "
             "'C')");
        // Group 11201 holds 00010 and 00011, and 00012 belongs to 21101. A number is free only if
        // no group has it, so the next one for a client is 00013. The grade 4 row 00004 is there
        // to be refused as a client's account.
        test::criarPlanoDeContas(
            contabil_.path(),
            {{"11201", "", 5, "00010", "CLIENTE A"},
             {"11201", "", 5, "00011", "CLIENTE B"},
             {"21101", "", 5, "00012", "FORNECEDOR"},  // the next number, taken by another group
             {"11201", "", 4, "00004", "CLIENTES"}});
    }
    void TearDown() override
    {
        // The form goes before the chart is closed and the database fixture is torn down, since it
        // works on both.
        form_.reset();
        test::fecharPlanoDeContas();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        configuracaoGlobal().dados.clear();
        DatabaseTest::TearDown();
    }
    TfrmCadClient& abrir()
    {
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = true;
        form_->setDireitos(r);
        return *form_;
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    // A new client with its documents typed; the account as proposed unless given.
    int gravarNovo(const QString& conta = {}, const QString& cnpj = "11222333000181")
    {
        form_->TBtnIncluirClick();
        // Taken before the save, while the form still holds the record being inserted, so that
        // callers can find the row afterwards.
        const int chave = form_->chaveEmMaos();
        test::typeInto(edit("DBEdCNPJ"), cnpj);
        test::typeInto(edit("DBEdCL_RAZAO"), "NOVO CLIENTE LTDA");
        test::typeInto(edit("DBEdCL_CEP"), "01001000");
        test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
        // Written straight to the data set, so the checks made on leaving the account field don't
        // run and a test can save an account that the field would question.
        if (!conta.isEmpty())
            form_->QuClientes->setValue("PL_CTA", conta);
        form_->BtnGravarClick();
        return chave;
    }
    QTemporaryDir contabil_;
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientAccountingTest, ANewClientGetsTheGroupsNextFreeAccountCreatedInTheChartAfterTheSave)
{
    abrir();
    form_->TBtnIncluirClick();
    EXPECT_EQ(edit("DBEdPL_CTA")->text(), "00013");
    form_->BtnCancelarClick();
    // The cancelled insertion reserved nothing: the same 00013 is proposed again and is the one
    // stored.
    const int chave = gravarNovo();
    EXPECT_EQ(scalar(QString("select PL_CTA from CLIENTES where CFCODIGO = %1").arg(chave)).toString(),
              "00013");
    const auto criada = ChartAccount::localizar("00013");
    ASSERT_TRUE(criada);
    EXPECT_EQ(criada->grupo.trimmed(), "11201");
    EXPECT_EQ(criada->grau, 5);
    EXPECT_EQ(criada->descricao, "NOVO CLIENTE LTDA");
}

TEST_F(ClientAccountingTest, TheAccountCreatedIsTheOneStoredNotTheOneProposed)
{
    abrir();
    gravarNovo("00077");
    EXPECT_TRUE(ChartAccount::localizar("00077"));
    EXPECT_FALSE(ChartAccount::localizar("00013"));
}

TEST_F(ClientAccountingTest, AnEditedClientNeverCreatesAnAccountAndAGradeFourAccountIsRefused)
{
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_TIPO, CL_EST, CL_CNPJ, CL_INSC, CL_CEP, "
         "PL_CTA) values (-3, '0001', '00003', '1', 'SP', '11444777000161', 'ISENTO', '01001000', '00055')");
    abrir();
    form_->LocalizarRegistro(-3);
    form_->TBtnEditarClick();
    test::typeInto(edit("DBEdPL_CTA"), "4");
    boxes_->reply(MessageButton::Ok);
    // Leaving the field with 4, completed to 00004, raises two boxes in turn: the grade refusal
    // takes Ok, the question after it takes No. The refusal is therefore the last box but one, and
    // the field ends up empty.
    boxes_->reply(MessageButton::No);
    test::leaveEdit(edit("DBEdPL_CTA"));
    ASSERT_GE(boxes_->count(), 2);
    EXPECT_EQ(boxes_->shown()[boxes_->count() - 2].text, "Só é permitido conta do Grau 5 ou 6");
    EXPECT_EQ(edit("DBEdPL_CTA")->text(), "");
    test::typeInto(edit("DBEdPL_CTA"), "99");
    boxes_->reply(MessageButton::Yes);  // keep an unknown account
    test::leaveEdit(edit("DBEdPL_CTA"));
    EXPECT_EQ(edit("DBEdPL_CTA")->text(), "00099");
    ModalRunner::setDriver([](QDialog& d) { return d.result(); });  // the address question: no
    form_->BtnGravarClick();
    ModalRunner::setDriver({});
    EXPECT_EQ(scalar("select PL_CTA from CLIENTES where CFCODIGO = -3").toString(), "00099");
    // The save stored 00099, yet the chart still lacks it: an account is created for a new client,
    // not for an edited one.
    EXPECT_FALSE(ChartAccount::localizar("00099"));
}

TEST_F(ClientAccountingTest, AnAccountOfAnotherGroupIsNotCopiedToTheFiscalModule)
{
    abrir();
    gravarNovo("00012");  // the supplier group's account
    EXPECT_EQ(boxes_->last().text, "Cliente não gravado na Escrita Fiscal");
    // A client whose account and document give nothing to check is copied
    // silently (no document: nothing to copy).
    const int antes = boxes_->count();
    EXPECT_TRUE(ClientAccounting::GravarEscritaFiscal(-99, QString(), "11201"));
    EXPECT_EQ(boxes_->count(), antes);
}

TEST_F(ClientAccountingTest, AnotherAccountingSystemShowsTheCompleteAccountInstead)
{
    exec("update EMPRESAS set EM_CONTABIL = 'O'");
    abrir();
    // isHidden tells whether the field itself was hidden; isVisible would also be false for a
    // field on a tab page that isn't showing.
    EXPECT_TRUE(edit("DBEdPL_CTA")->isHidden());
    EXPECT_FALSE(edit("DBEdCL_CONTACOMPLETA")->isHidden());
    exec("delete from CODIGOS");  // no configuration: no proposal
    form_->TBtnIncluirClick();
    EXPECT_EQ(edit("DBEdPL_CTA")->text(), "");
}

}  // namespace
}  // namespace kv::registries
