/*
 * Drives the bank account form through its widgets and checks both what it shows and what it
 * writes to CONTAS. The fixture supplies a small chart of accounts, one bank and one text layout;
 * tests add accounts with conta() and open one for editing with editar(). Typed values are checked
 * after leaveEdit(), and the reply to a question has to be set before the step that raises it.
 * Lookups through a search are driven by replacing the form's search functions with ones that
 * return a fixed code.
 */
#include "../../registries/PartyFixtures.h"
#include "../RegistryFormFixture.h"
#include "db/DataSet.h"
#include "finance/bank/forms/TfrmCadCCorrente.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kv::finance::bank {
namespace {

using kv::test::leaveEdit;
using kv::test::typeInto;

class AccountFormTest : public finance::test::RegistryFormFixture {
protected:
    void SetUp() override
    {
        RegistryFormFixture::SetUp();
        // One account of grade 4, one of 5 and one of 6, so that the grade rule has a case on both
        // sides of its limit. The codes 00100, 00123 and 00124 are the ones typed in short form by
        // the tests.
        kv::test::criarPlanoDeContas(home(), {{"11120", "", 4, "00100", "BANCOS"},
                                              {"11121", "", 5, "00123", "BANCO DO BRASIL"},
                                              {"11121", "01", 6, "00124", "BANCO DO BRASIL APLIC"}});
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        exec("INSERT INTO LAYOUT_TEXTO (LT_CODIGO, LT_DESCRICAO) VALUES (3, 'PAGAMENTOS CNAB 240')");
    }
    void TearDown() override
    {
        kv::test::fecharPlanoDeContas();
        // The user number is held outside the fixture, and one test sets it to 10; without this
        // reset that user's company rights would apply to later tests.
        users::frmUsuFiles().Usuario = 0;
        RegistryFormFixture::TearDown();
    }
    void conta(int registro, int codigo, const char* empresa = "0001")
    {
        // The key is given by the caller, so tests can name the row later without reading it back.
        insert("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_TIPO) VALUES (?, ?, ?, 'C')",
               {registro, empresa, codigo});
    }
    TfrmCadCCorrente& editar(int registro)
    {
        // The order matters: the rights come with abrir(), the record is located next, and the
        // edit button then acts on that record. The reference stays good until TearDown() clears
        // forms_.
        auto& f = abrir<TfrmCadCCorrente>();
        f.LocalizarRegistro(registro);
        clicar(f, "TBtnEditar");
        return f;
    }
};

TEST_F(AccountFormTest, ANewAccountGetsTheNextCodeItsDefaultsAndAPaddedAgency)
{
    auto& f = abrir<TfrmCadCCorrente>();
    clicar(f, "TBtnIncluir");
    EXPECT_EQ(f.DBEdCodigo->text(), "1");
    EXPECT_EQ(f.RgTipo->checkedId(), 0);  // Corrente
    EXPECT_EQ(f.DBCbLayoutBoleto->currentText(), "Padrao");
    EXPECT_TRUE(f.DBChMovBancaria->isChecked());
    EXPECT_TRUE(f.DBChLiberaContabilidade->isChecked());
    EXPECT_TRUE(f.DBChDebPendentes->isEnabled());
    // Unticking bank movement also switches off the two boxes for pending items, which depend on
    // it.
    f.DBChMovBancaria->click();
    EXPECT_FALSE(f.DBChDebPendentes->isEnabled());
    EXPECT_FALSE(f.DBChCrePendentes->isEnabled());

    typeInto(f.DBEdBanco, "1");
    leaveEdit(f.DBEdBanco);
    EXPECT_EQ(f.LbBanco->text(), "BANCO UM");
    typeInto(f.DBEdAgencia, "12");
    typeInto(f.DBEdApelido, "CENTRO");
    leaveEdit(f.DBEdApelido);
    // The agency is padded with zeros to six digits, so 12 becomes 000012, and is stored in that
    // form.
    EXPECT_EQ(f.DBEdAgencia->text(), "000012");
    typeInto(f.DBEdConta, "45-6");
    kv::test::takeShot(f, "TfrmCadCCorrente-new");  // only where KV_SHOTS asks for pictures
    clicar(f, "BtnGravar");
    // Joining the columns checks them in one go: a NULL in one of them makes the whole text NULL
    // and fails the comparison. The N and S are the bank movement box, unticked above, and the
    // accounting box, left ticked.
    EXPECT_EQ(scalar("SELECT CT_CODIGO || '/' || CT_AGENCIA || '/' || CT_CONTA || '/' || CT_TIPO || '/' || "
                     "CT_MOVBANCARIA || CT_LIBERACONTABILIDADE || '/' || CT_LAYOUT_COBREBEMX FROM CONTAS")
                  .toString(),
              "1/000012/45-6/C/NS/Padrao");
    EXPECT_EQ(scalar("SELECT CT_COBRANCAEXTERNA FROM CONTAS").toString(), "N");
    EXPECT_GT(scalar("SELECT CT_REGISTRO FROM CONTAS").toInt(), 0);
    // With code 1 now saved, the next new account is offered 2.
    clicar(f, "TBtnIncluir");
    EXPECT_EQ(f.DBEdCodigo->text(), "2");
}

TEST_F(AccountFormTest, AnotherAccountsCodeIsRefusedAndItsOwnKeptWithoutWarning)
{
    conta(101, 1);
    conta(102, 2);
    auto& f = editar(102);
    // Account 102 already holds code 2, so the duplicate check has to leave out the record being
    // edited.
    typeInto(f.DBEdCodigo, "2");
    leaveEdit(f.DBEdCodigo);
    EXPECT_EQ(boxes_->count(), 0);
    typeInto(f.DBEdCodigo, "1");
    leaveEdit(f.DBEdCodigo);
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    // Saving checks the code again instead of relying on the warning given on leaving the field: a
    // second box appears, the record stays in edit and the table still holds 2.
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_TRUE(f.QuContas->isEditing());
    EXPECT_EQ(scalar("SELECT CT_CODIGO FROM CONTAS WHERE CT_REGISTRO = 102").toInt(), 2);
    f.DBEdCodigo->clear();
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->last().text, "Código da Conta Bancária inválido.");
}

TEST_F(AccountFormTest, TheAccountingAccountMustBeOfGradeFiveOrSix)
{
    conta(101, 1);
    // Account 100 exists but is of grade 4, so it first gets the grade message and then the
    // not-found question, and is emptied whatever the answer. Account 999 is not in the chart: Yes
    // keeps it, padded to 00999, and No empties it.
    const struct {
        const char* digitado;
        MessageButton resposta;
        const char* fica;
        const char* ultimaCaixa;  // "" none
    } casos[] = {
        {"124", MessageButton::No, "00124", ""},  // grade 6: shown, no question
        {"100", MessageButton::Yes, "", "Esta conta contábil não foi encotrada,\rdeseja utlizá-la mesmo assim?"},
        {"100", MessageButton::No, "", "Esta conta contábil não foi encotrada,\rdeseja utlizá-la mesmo assim?"},
        {"999", MessageButton::Yes, "00999", "Esta conta contábil não foi encotrada,\rdeseja utlizá-la mesmo assim?"},
        {"999", MessageButton::No, "", "Esta conta contábil não foi encotrada,\rdeseja utlizá-la mesmo assim?"},
    };
    auto& f = editar(101);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        // The same form serves all the cases, so boxes from the previous one are dropped before
        // counting again.
        boxes_->clear();
        boxes_->reply(c.resposta);
        typeInto(f.DBEdCtCtb, c.digitado);
        leaveEdit(f.DBEdCtCtb);
        EXPECT_EQ(f.DBEdCtCtb->text(), c.fica);
        // The field and the record behind it must agree, or a value refused on screen could still
        // be saved.
        EXPECT_EQ(f.QuContas->value("CT_CTCTB").toString(), c.fica);
        EXPECT_EQ(boxes_->count() ? boxes_->last().text : QString(), QString::fromUtf8(c.ultimaCaixa));
        if (QString(c.digitado) == "100")
            EXPECT_EQ(boxes_->shown().first().text, "Só é permitido conta do Grau 5 ou 6");
    }
    typeInto(f.DBEdCtCtb, "123");
    leaveEdit(f.DBEdCtCtb);
    EXPECT_EQ(f.LbCtCtb->text(), "BANCO DO BRASIL");
    EXPECT_EQ(f.LbGrau->text(), "5");
    EXPECT_EQ(f.LbGrupo->text(), "1.1.1.21");
}

TEST_F(AccountFormTest, LayoutsAreLookedUpAndACancelledSearchEmptiesTheField)
{
    conta(101, 1);
    auto& f = editar(101);
    typeInto(f.DBEdLayout, "4");
    leaveEdit(f.DBEdLayout);
    EXPECT_EQ(boxes_->last().text, "LayOut não encontrado.");
    // Stands in for the search window and returns the code the user would have picked.
    f.pesquisaLayout = [] { return QStringLiteral("3"); };
    f.SbLayoutClick();
    EXPECT_EQ(f.LbLayout->text(), "PAGAMENTOS CNAB 240");
    clicar(f, "BtnGravar");
    EXPECT_EQ(scalar("SELECT LT_CODIGO FROM CONTAS").toInt(), 3);

    // Saving ended the edit, so the record has to be opened for editing again.
    clicar(f, "TBtnEditar");
    // An empty result means the search was cancelled. The layout saved above is then removed, and
    // the record holds NULL, not 0.
    f.pesquisaLayout = [] { return QString(); };
    f.SbLayoutClick();
    EXPECT_EQ(f.DBEdLayout->text(), "");
    EXPECT_TRUE(f.QuContas->value("LT_CODIGO").isNull());
}

TEST_F(AccountFormTest, ACompanyTheUserMayNotUseIsRefused)
{
    openSecondConnection();
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    // User 10 is given company 0001 alone. Company 0002 does exist, so the refusal below is about
    // the right and not about an unknown code.
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    users::frmUsuFiles().Usuario = 10;
    conta(101, 1);
    auto& f = editar(101);
    typeInto(f.DBEdEmpresa, "2");
    leaveEdit(f.DBEdEmpresa);
    EXPECT_EQ(boxes_->last().text, "Este Usuário não tem direito de acessar esta empresa!");
    EXPECT_EQ(f.DBEdEmpresa->text(), "");
    typeInto(f.DBEdEmpresa, "1");
    leaveEdit(f.DBEdEmpresa);
    EXPECT_EQ(f.DBEdEmpresa->text(), "0001");
    EXPECT_EQ(f.LbEmpresa->text(), "MATRIZ");

    // Chosen in the search, the refused company is emptied too.
    f.pesquisaEmpresa = [] { return QStringLiteral("0002"); };
    f.SbEmpresaClick();
    EXPECT_EQ(f.DBEdEmpresa->text(), "");
    clicar(f, "BtnGravar");
    EXPECT_TRUE(scalar("SELECT CECODEMP FROM CONTAS").toString().isEmpty());
}

TEST_F(AccountFormTest, AnAccountUsedByATitleIsNotDeleted)
{
    conta(101, 1);
    conta(102, 2);
    // The title points at the account by its key, 101, which is what blocks the deletion; 102 has
    // no title.
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CT_REGISTRO) VALUES (1, '0001', 101)");
    auto& f = abrir<TfrmCadCCorrente>();
    f.LocalizarRegistro(101);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(boxes_->last().text,
              "Não é possível excluir, pois existem titulos \rgravados que utilizam está conta.");
    f.LocalizarRegistro(102);
    boxes_->reply(MessageButton::Yes);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    // Account 102 is gone and 101 is still there, so the refused deletion left its row alone.
    EXPECT_EQ(scalar("SELECT LIST(CT_REGISTRO) FROM CONTAS").toString(), "101");
    // After the deletion the form holds no record, even though another account remains in the
    // table.
    EXPECT_TRUE(f.QuContas->isEmpty());
}

}  // namespace
}  // namespace kv::finance::bank
