/*
 * Checks the listing of settled payables from its query to the printed page and the window that
 * asks for it. SetUp stores five titles under three cheques and a bank movement for one of them,
 * which supplies the clearing date. The tests filter those titles by account, type, period and
 * user, read the report back as text from a PDF, and drive the window through its exit handlers.
 */
#include "finance/bank/SettledPayablesListing.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/TFrmRelContaCorrente.h"
#include "platform/ConversionError.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

namespace kv::finance::bank {
namespace {

using SL = SettledPayablesListing;

// Works from a small data set of its own, so the row counts and totals in the tests follow
// directly from the table of titles in SetUp.
class SettledPayablesListingTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'EMPRESA UM LTDA')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'EMPRESA DOIS LTDA')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
        // The second account belongs to another company, which lets the tests tell a filter by
        // account or by user from no filter.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (8, '0002', 80)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (1, '0001', '0007', "
             "'CHEQUE')");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (3, '0001', 1, "
             "2, 'PAPEL')");
        // Its 60 equals the three CH900 titles, 10 + 20 + 30. The effective date, 9 March, is
        // later than the entry date so that the listing's clearing date can be told from the
        // settlement date.
        BankMovement m;
        m.conta = 7;
        m.tipo = "C";
        m.valor = Decimal(60);
        m.dataLancamento = {2026, 3, 4};
        m.dataEfetiva = {2026, 3, 9};
        m.documento = "ch900";  // the case of the document does not matter
        BankMovements().incluir(m);
        // Three titles share CH900, one has CH901 without a movement, and the last lies in the
        // other company and account.
        const struct {
            int titulo;
            const char* empresa;
            int conta;
            const char* cheque;
            const char* valor;
        } titulos[] = {{1, "0001", 7, "CH900", "10"},
                       {2, "0001", 7, "CH900", "20"},
                       {3, "0001", 7, "CH900", "30"},
                       {4, "0001", 7, "CH901", "5"},
                       {5, "0002", 8, "CH777", "99"}};
        for (const auto& t : titulos) {
            // All titles get type 1 and the settlement date 4 March, inside the period of
            // periodo().
            insert("INSERT INTO FORTITULOS (TI_REGISTRO, TP_REGISTRO, CECODEMP, TI_CHEQUE, CT_REGISTRO, "
                   "TI_DTABAIXA, "
                   "TI_OBSERVACAO1) VALUES (?, 1, ?, ?, ?, '2026-03-04', 'NF')",
                   {t.titulo, t.empresa, t.cheque, t.conta});
            insert(
                "INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, DS_REGISTRO) "
                "VALUES (?, 1, 'PAPEL', ?, 3)",
                {t.titulo, t.valor});
        }
    }
    // Account and type stay empty, which means no filter on them; tests fill them in on their own
    // copy.
    SL::Pedido periodo() const { return {{}, {}, {2026, 3, 1}, {2026, 3, 31}}; }
};

TEST_F(SettledPayablesListingTest, AChequesTitlesShareOneGroupAndTotal)
{
    // The type is padded to four digits before the search. An unknown or empty code gives an empty
    // result, but text that is not a number throws.
    EXPECT_EQ(SL::tipo("7")->codigo, "0007");
    EXPECT_EQ(SL::tipo("0007")->descricao, "CHEQUE");
    EXPECT_FALSE(SL::tipo("8"));
    EXPECT_FALSE(SL::tipo(""));
    EXPECT_THROW(SL::tipo("7a"), ConversionError);

    const QList<SL::Linha> todas = SL::linhas(periodo());
    ASSERT_EQ(todas.size(), 5);  // every account and company of the period
    // Rows come ordered by cheque, so CH777 leads, CH900 takes places 1 to 3 and CH901 is last.
    EXPECT_EQ(todas[0].cheque, "CH777");
    EXPECT_EQ(todas[1].compensacao, QDate(2026, 3, 9));
    EXPECT_FALSE(todas[4].compensacao.isValid());  // CH901 has no movement
    SL::Pedido p = periodo();
    // 70 is the account's code, not its registro 7. It drops the title of account 80, leaving four
    // of the five.
    p.conta = "70";
    p.tipo = "0007";
    const QList<SL::Linha> ls = SL::linhas(p);
    ASSERT_EQ(ls.size(), 4);

    SL::Cabecalho c{"01/03/2026", "31/03/2026", "70 - BANCO UM", "CHEQUE", "MARIA", {2026, 4, 2}};
    const QString pdf = home() + "/lista.pdf";
    SL::relatorio(ls, c).savePdf(pdf);
    QProcess t;
    // Needs pdftotext on the machine. The -layout option keeps a printed row on one text line,
    // which the patterns below rely on, and "-" sends the text to standard output.
    t.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(t.waitForFinished(60000));
    const QString texto = QString::fromUtf8(t.readAllStandardOutput());
    // Four rows but two cheques, hence two totals: 60,00 for CH900 and 5,00 for CH901.
    EXPECT_EQ(texto.count("Total do documento"), 2) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Total do documento\\s+60,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Total do documento\\s+5,00")));
    EXPECT_TRUE(
        texto.contains(QRegularExpression("4\\s+04/03/2026\\s+PAPEL\\s+CH901")));  // blank clearing date
}

TEST_F(SettledPayablesListingTest, WithoutAnAccountOnlyTheUsersCompaniesAreListed)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    kv::test::LoggedUserSession ana(10);
    // The same request gives five rows in the test above; here the title of company 0002 drops
    // out.
    EXPECT_EQ(SL::linhas(periodo()).size(), 4);
}

TEST_F(SettledPayablesListingTest, TheListingWindowPadsTheTypeAndWarnsOfAnEmptyPeriod)
{
    TFrmRelContaCorrente form;
    form.EditTipo->setText("7");
    // Setting the text from code does not leave the field, so the exit handler is called by hand
    // to pad the code and fetch the caption.
    form.EditTipoExit();
    EXPECT_EQ(form.EditTipo->text(), "0007");
    EXPECT_EQ(form.LbTipo->text(), "CHEQUE");
    form.conta->MaContaCorrente->setText("70");
    form.MaContaCorrenteExit();
    form.MaDataI->setDate({2026, 3, 1});
    form.MaDataF->setDate({2026, 3, 31});
    // The result is empty when the period has no rows, so it must be tested before use.
    const auto doc = form.documento();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pageCount(), 1);
    // No message so far, so the single box counted further down comes from the empty period.
    EXPECT_EQ(boxes_->count(), 0);
    // No title was settled in May, so the same filters now find nothing.
    form.MaDataI->setDate({2026, 5, 1});
    form.MaDataF->setDate({2026, 5, 31});
    EXPECT_FALSE(form.documento());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Não há dados para serem impressos.");
    const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS");
    form.show();
    // The picture is saved only when KV_SCREENSHOTS names a folder; otherwise the window is just
    // shown.
    if (!pasta.isEmpty())
        form.grab().save(QDir(pasta).filePath("listagem_de_lancamentos.png"));
}

}  // namespace
}  // namespace kv::finance::bank
