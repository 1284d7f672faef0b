/*
 * Checks what saving a supplier does beyond its own table: it may create an account in the chart
 * and copy the supplier to the fiscal files. The fixture points the configuration at temporary
 * folders, builds a small chart and opens the form with rights to insert and edit. A proposed
 * account is the highest number in the chart plus one, so accounts created earlier in a test
 * change later proposals. Tests therefore depend on the order of their steps, and they read the
 * chart and the fiscal table afresh after each save.
 */
#include "PartyFixtures.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "db/DataSet.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ChartAccount.h"
#include "registries/PartyAccounting.h"
#include "registries/forms/TfrmCadFornecedor.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>
#include <tuple>

namespace kv::registries {
namespace {

// A supplier form over a chart with accounts of the supplier group 21101
// (00010, 00011, and 00009 of its sub-group 03), of the client group (00012,
// so the next number is taken) and a grade-4 account (00004).
class SupplierAccountingTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("Korvane");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_FORNECEDORCOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        // The settings are read, three values are replaced and the whole is written back, so code
        // that reads the configuration again finds this test's folder.
        LerConfiguracoes();
        configuracaoGlobal().dados = dados_.path();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoGlobal().arqFornecedorUnico = QStringLiteral("False");
        GravarConfiguracoes();
        // The supplier group 21101 and the fiscal integration both come from this row; tests
        // change it to get another grade or to switch the copy off.
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_GRUPOCONTABILFORNECEDOR, CO_INTEGRAR_FISCAL) "
             "values (3, '0001', '21101', 'S')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CONTABIL) values ('0001', 'MATRIZ', "
             "3, 'C')");
        test::criarPlanoDeContas(contabil_.path(), {{"21101", "", 5, "00010", "FORNECEDOR A"},
                                                    {"21101", "", 5, "00011", "FORNECEDOR B"},
                                                    {"11201", "", 5, "00012", "CLIENTE"},
                                                    {"21101", "", 4, "00004", "FORNECEDORES"},
                                                    {"21101", "03", 6, "00009", "FORNECEDOR C"}});
    }
    void TearDown() override
    {
        // The driver and the form are dropped before the chart is closed, so no form is left
        // working on a closed table.
        ModalRunner::setDriver({});
        form_.reset();
        test::fecharPlanoDeContas();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    TfrmCadFornecedor& abrir()
    {
        // The new form is built before the assignment destroys the previous one, so a test that
        // calls abrir() in a loop briefly has two.
        form_ = std::make_unique<TfrmCadFornecedor>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = true;
        // The rights are given after the form is shown, and cover inserting and editing but not
        // deleting.
        form_->setDireitos(r);
        return *form_;
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    // A new supplier; the account as proposed unless given.
    void gravarNovo(const QString& conta = {}, const QString& cnpj = "11222333000181")
    {
        form_->TBtnIncluirClick();
        test::typeInto(edit("DBEdCNPJ"), cnpj);
        test::typeInto(edit("DBEdFO_RAZAO"), "FORNECEDOR NOVO DE PECAS E SERVICOS LTDA");
        // Set in the data set and not typed, so the checks made on leaving the edit do not run and
        // an unknown account reaches the save without a question.
        if (!conta.isEmpty())
            form_->QuFornecedores->setValue("PL_CTA", conta);
        form_->BtnGravarClick();
        // A fatal failure here ends this helper alone; the calling test goes on with its next
        // statement.
        ASSERT_FALSE(form_->QuFornecedores->isEditing()) << boxes_->last().text.toStdString();
    }
    // Returns one string for each fiscal row, with the requested columns trimmed and joined by
    // '|'. A table that does not exist yet gives an empty list. The table is opened anew on every
    // call, so the latest save is seen.
    QStringList fiscal(const QStringList& campos)
    {
        paradox::ParadoxTable t(QDir(dados_.path()).filePath("FISCAL"), "CFa0001");
        if (!t.exists())
            return {};
        t.open();
        QStringList linhas;
        for (t.first(); !t.eof(); t.next()) {
            QStringList v;
            for (const QString& c : campos)
                v << t.text(c).trimmed();
            linhas << v.join('|');
        }
        return linhas;
    }
    QTemporaryDir contabil_;
    QTemporaryDir dados_;
    std::unique_ptr<TfrmCadFornecedor> form_;
};

TEST_F(SupplierAccountingTest, TheGroupsLengthDecidesTheGradeOfTheAccountCreatedAfterTheSave)
{
    struct Caso {
        const char* grupo;
        // 00012 is taken by a client account: the chart's highest + 1; a
        // sub-group that is not in the chart takes the chart's highest + 1 too.
        const char* proposta;
        int grau;
        const char* gp1;
        const char* gp2;
    };
    // A group of 5 characters gives an account of grade 5 with no sub-group; 2110105 is split into
    // 21101 and 05 and gives grade 6. The order of the cases matters: the first one leaves 00013
    // in the chart, so the second is offered 00014.
    for (const Caso& c :
         {Caso{"21101", "00013", 5, "21101", ""}, Caso{"2110105", "00014", 6, "21101", "05"}}) {
        SCOPED_TRACE(c.grupo);
        exec(QString("update CODIGOS set CO_GRUPOCONTABILFORNECEDOR = '%1'").arg(c.grupo));
        // The supplier of the previous round is removed so that the query for PL_CTA finds one
        // row. The account it created stays in the chart.
        exec("delete from FORNECEDORES");
        abrir();
        form_->TBtnIncluirClick();
        EXPECT_EQ(edit("DBEdPL_CTA")->text(), c.proposta);
        // A cancelled insert uses up no number: the supplier saved next must get the same account
        // that was proposed here.
        form_->BtnCancelarClick();
        gravarNovo();
        EXPECT_EQ(scalar("select PL_CTA from FORNECEDORES").toString(), c.proposta);
        const auto criada = ChartAccount::localizar(c.proposta);
        ASSERT_TRUE(criada);
        EXPECT_EQ(criada->grupo.trimmed(), c.gp1);
        EXPECT_EQ(criada->subGrupo.trimmed(), c.gp2);
        EXPECT_EQ(criada->grau, c.grau);
        EXPECT_EQ(criada->descricao, "FORNECEDOR NOVO DE PECAS E SERVICOS LTDA");
    }
}

TEST_F(SupplierAccountingTest, TheAccountCreatedIsTheOneStoredAndAChartFailureIsReportedApart)
{
    abrir();
    // 00077 replaces the proposed 00013, so 00013 must not appear in the chart. The next proposal
    // is then 77 + 1, or 00078.
    gravarNovo("00077");
    EXPECT_TRUE(ChartAccount::localizar("00077"));
    EXPECT_FALSE(ChartAccount::localizar("00013"));

    // The chart goes away between the proposal and the save: the supplier is
    // stored and the failure has its own box.
    form_->TBtnIncluirClick();
    EXPECT_EQ(edit("DBEdPL_CTA")->text(), "00078");
    test::typeInto(edit("DBEdCNPJ"), "12345678000195");
    test::typeInto(edit("DBEdFO_RAZAO"), "OUTRO FORNECEDOR");
    // A folder that cannot be made (a file is in the way).
    LocalAccountingTables::instance().setFolder(QDir(contabil_.path()).filePath("PCa.db/nenhuma"));
    form_->BtnGravarClick();
    // The supplier's save is complete even though its account could not be created, so the form
    // has left the insert.
    EXPECT_FALSE(form_->QuFornecedores->isEditing());
    EXPECT_EQ(scalar("select PL_CTA from FORNECEDORES where FO_RAZAO = 'OUTRO FORNECEDOR'").toString(),
              "00078");
    // All boxes are searched, by the start of their text, because the failure need not be the last
    // box shown or end in the same words.
    bool relatada = false;
    for (const auto& b : boxes_->shown())
        relatada |= b.text.startsWith("Conta contábil não incluída no plano de contas.");
    EXPECT_TRUE(relatada);
}

TEST_F(SupplierAccountingTest, TheAccountEditRefusesLowGradesAndAsksAboutUnknownAccounts)
{
    exec(
        "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_TIPO, FO_STATUS, FO_CNPJ, FO_EST, "
        "FO_RAZAO, PL_CTA) values (5, '0001', '00005', 'J', 'A', '11444777000161', 'SP', 'ANTIGO', '00010')");
    abrir();
    form_->LocalizarRegistro(5);
    EXPECT_EQ(test::control<QLabel>(*form_, "lbConta")->text(), "FORNECEDOR A");
    // The group 21101 is shown with points as 2.1.1.01.
    EXPECT_EQ(test::control<QLabel>(*form_, "lbGrupo")->text(), "2.1.1.01");
    form_->TBtnEditarClick();

    struct Caso {
        const char* digitada;
        MessageButton resposta;
        const char* fica;
    };
    // Grade 4 is out whatever the answer; an unknown account stays on Yes only.
    for (const Caso& c : {Caso{"4", MessageButton::Yes, ""}, Caso{"99", MessageButton::No, ""},
                          Caso{"99", MessageButton::Yes, "00099"}, Caso{"11", MessageButton::No, "00011"}}) {
        SCOPED_TRACE(c.digitada);
        const int antes = boxes_->count();
        const bool grau4 = QString(c.digitada) == "4";
        // Grade 4 shows two boxes, first the refusal and then the question, so Ok is queued ahead
        // of the answer. Account 11 is in the chart and raises no question, so nothing is queued
        // that a later box could take. Typed numbers are padded to five digits, such as 99 to
        // 00099.
        if (grau4)
            boxes_->reply(MessageButton::Ok);
        if (QString(c.digitada) != "11")
            boxes_->reply(c.resposta);
        test::typeInto(edit("DBEdPL_CTA"), c.digitada);
        test::leaveEdit(edit("DBEdPL_CTA"));
        EXPECT_EQ(form_->QuFornecedores->value("PL_CTA").toString(), c.fica);
        if (grau4) {
            // Fatal, because the next two lines index the list of boxes at the position noted
            // before the edit was left.
            ASSERT_GE(boxes_->count(), antes + 2);
            EXPECT_EQ(boxes_->shown()[antes].text, "Só é permitido conta do Grau 5 ou 6");
            EXPECT_EQ(boxes_->shown()[antes].caption, "KvMarlo");
        }
    }
    // A cancelled search asks too; No empties the edit.
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    // Queued before F2 is pressed, since the search, its cancellation and the question all take
    // place inside that key press.
    boxes_->reply(MessageButton::No);
    test::pressKey(edit("DBEdPL_CTA"), Qt::Key_F2);
    EXPECT_EQ(form_->QuFornecedores->value("PL_CTA").toString(), "");
    EXPECT_EQ(boxes_->last().text, "Esta conta contábil não foi encotrada,\rdeseja utlizá-la mesmo assim?");
    ModalRunner::setDriver({});

    // An edited supplier creates no account.
    form_->QuFornecedores->setValue("PL_CTA", "00088");
    form_->BtnGravarClick();
    EXPECT_EQ(scalar("select PL_CTA from FORNECEDORES where CFCODIGO = 5").toString(), "00088");
    EXPECT_FALSE(ChartAccount::localizar("00088"));
}

TEST_F(SupplierAccountingTest, TheFiscalCopyChecksTheSupplierGroupAndKeepsAnEditsOwnValues)
{
    abrir();
    gravarNovo();
    // The fiscal table holds the CNPJ with a zero in front, 15 digits for the 14 typed. The
    // account is the proposed one, the chart's highest, 12, plus 1.
    EXPECT_EQ(fiscal({"CFcnpj", "CFGrp", "CFCnt"}), QStringList({"011222333000181|21101|00013"}));

    // An edit leaves the fiscal row's group and account.
    const int chave = scalar("select CFCODIGO from FORNECEDORES").toInt();
    form_->LocalizarRegistro(chave);
    form_->TBtnEditarClick();
    test::typeInto(edit("DBEdFO_RAZAO"), "FORNECEDOR RENOMEADO");
    form_->BtnGravarClick();
    EXPECT_EQ(fiscal({"CFrso", "CFGrp", "CFCnt"}), QStringList({"FORNECEDOR RENOMEADO|21101|00013"}));

    // An account of another group is not copied, and said.
    gravarNovo("00012", "12345678000195");
    // 00012 belongs to group 11201 and not to the configured 21101. The supplier itself is still
    // saved, as gravarNovo checks; the fiscal copy alone is refused.
    EXPECT_EQ(boxes_->last().text, "Fornecedor não gravado na Escrita Fiscal");
    EXPECT_EQ(fiscal({"CFcnpj"}).size(), 1);

    // Without the integration nothing is copied and nothing said.
    exec("update CODIGOS set CO_INTEGRAR_FISCAL = 'N'");
    // boxes_ keeps the earlier boxes, so silence is shown by an unchanged count and not by a count
    // of 0.
    const int antes = boxes_->count();
    gravarNovo(QString(), "11444777000161");
    EXPECT_EQ(boxes_->count(), antes);
    EXPECT_EQ(fiscal({"CFcnpj"}).size(), 1);
}

TEST_F(SupplierAccountingTest, AnotherAccountingSystemShowsOnlyTheCompleteAccount)
{
    const std::tuple<const char*, bool, bool> casos[] = {
        {"C", true, false}, {"O", false, true}, {"", false, false}};
    // "C" shows the reduced account with its search button, "O" shows the complete account
    // instead, and an empty type shows neither.
    for (const auto& [tipo, conta, completa] : casos) {
        SCOPED_TRACE(tipo);
        exec(QString("update EMPRESAS set EM_CONTABIL = '%1'").arg(tipo));
        abrir();
        // isHidden() tells whether the widget itself was hidden; isVisible() would also be false
        // for a widget on a page that is not in front.
        EXPECT_EQ(!edit("DBEdPL_CTA")->isHidden(), conta);
        EXPECT_EQ(!test::control<QWidget>(*form_, "SpConta")->isHidden(), conta);
        EXPECT_EQ(!edit("DBEdFO_CONTACOMPLETA")->isHidden(), completa);
    }
    exec("delete from CODIGOS");  // no configuration: no proposal
    // The form is still the one opened in the last round, so the configuration row disappears
    // while the form is open.
    form_->TBtnIncluirClick();
    EXPECT_EQ(edit("DBEdPL_CTA")->text(), "");
    // A company without a configuration row is reported through existe, and not by an error.
    EXPECT_EQ(PartyAccounting::configuracao(PartyAccounting::Parte::Fornecedor, "0001").existe, false);
}

}  // namespace
}  // namespace kv::registries
