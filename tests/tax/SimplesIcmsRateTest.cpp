/*
 * Checks how the ICMS rate of a Simples company is found: a date gives a twelve-month window, the
 * billed invoices in it are summed, and the sum picks the band whose rate is returned. The fixture
 * writes the natures of operation and the rate bands, and the tests that need revenue add their
 * own invoices before reading the sum or the rate.
 */
#include "tax/SimplesIcmsRate.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class SimplesIcmsRateTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_FLGE_FATURAMENTO) VALUES (1, '5102', 'S')");
        exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_FLGE_FATURAMENTO) VALUES (2, '5949', 'N')");
        // The bands meet a cent apart: 1000 is still 1.25, 1000.01 is already 2.5. The expected
        // rates below rest on these edges.
        exec("INSERT INTO PLANILHA_SIMPLES_ICMS VALUES (1, 0, 1000, 1.25)");
        exec("INSERT INTO PLANILHA_SIMPLES_ICMS VALUES (2, 1000.01, 5000, 2.5)");
        exec("INSERT INTO PLANILHA_SIMPLES_ICMS VALUES (3, 5000.01, 10000, 3.75)");
    }
    // Writes an invoice with a single item. The defaults make it one that counts, so a test
    // changes one argument to show what leaves an invoice out.
    void invoice(int registro, const char* empresa, const char* data, double outras, double itens,
                 const char* tipo = "M", const char* status = "1", int natureza = 1)
    {
        insert("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, NF_TIPO, NF_STATUS, "
               "NF_TIPO_CLI_FOR, "
               "NF_VLROUTRASDESP) VALUES (?, ?, ?, ?, ?, 'C', ?)",
               {registro, empresa, QDateTime::fromString(data, Qt::ISODate), tipo, status, outras});
        insert("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, NO_REGISTRO, IT_VLRTOTAL) VALUES (?, 1, "
               "?, ?)",
               {registro, natureza, itens});
    }
};

TEST_F(SimplesIcmsRateTest, WindowIsTheTwelveMonthsBefore)
{
    // The day of the month plays no part: 15 March 2024 gives the first of March 2023 up to the
    // last day of February 2024, a leap day here.
    const struct {
        QDate data, inicio, fim;
    } cases[] = {
        {{2024, 3, 15}, {2023, 3, 1}, {2024, 2, 29}},
        {{2024, 1, 31}, {2023, 1, 1}, {2023, 12, 31}},
        {{2023, 3, 1}, {2022, 3, 1}, {2023, 2, 28}},
    };
    for (const auto& c : cases) {
        const tax::JanelaFaturamento j = tax::JanelaFaturamentoSimples(c.data);
        EXPECT_EQ(j.inicio, c.inicio) << c.data.toString().toStdString();
        EXPECT_EQ(j.fim, c.fim) << c.data.toString().toStdString();
    }
}

TEST_F(SimplesIcmsRateTest, RevenueCountsBilledInvoicesOfTheWindowOnce)
{
    invoice(1, "0001", "2023-03-01T00:00:00", 100, 500);
    // The evening hour also shows that the window's last day counts in full.
    invoice(2, "0001", "2024-02-29T18:30:00", 100, 400);              // same other expenses: both count
    invoice(3, "0001", "2024-03-01T00:00:00", 0, 9000);               // after the window
    invoice(4, "0001", "2023-02-28T23:59:59", 0, 9000);               // before it
    invoice(5, "0002", "2023-06-01T00:00:00", 0, 9000);               // another company
    invoice(6, "0001", "2023-06-01T00:00:00", 0, 9000, "M", "2");     // status 2
    invoice(7, "0001", "2023-06-01T00:00:00", 0, 9000, "E");          // kind not billed
    invoice(8, "0001", "2023-06-01T00:00:00", 0, 9000, "M", "1", 2);  // nature that does not bill
    const tax::JanelaFaturamento janela = tax::JanelaFaturamentoSimples(QDate(2024, 3, 15));
    // 100 + 500 + 100 + 400. Were the equal expenses of 100 taken once, the sum would be 1000 and
    // the rate below 1.25.
    EXPECT_EQ(tax::FaturamentoSimples("0001", janela), Decimal(1100));
    EXPECT_EQ(tax::AliquotaIcmsSimples("0001", QDate(2024, 3, 15)), dec("2.5"));
}

TEST_F(SimplesIcmsRateTest, BandsAtTheEdges)
{
    EXPECT_EQ(tax::AliquotaIcmsSimples("0001", QDate(2024, 3, 15)), dec("1.25")) << "no revenue: the band from 0";
    invoice(1, "0001", "2023-05-01T00:00:00", 0, 1000);
    EXPECT_EQ(tax::AliquotaIcmsSimples("0001", QDate(2024, 3, 15)), dec("1.25")) << "top of the first band";
    invoice(2, "0001", "2023-05-02T00:00:00", 0, 20000);
    // The sum is now 21000, past the last top of 10000, and the last band still applies.
    EXPECT_EQ(tax::AliquotaIcmsSimples("0001", QDate(2024, 3, 15)), dec("3.75")) << "above the last band";
    exec("DELETE FROM PLANILHA_SIMPLES_ICMS");
    EXPECT_EQ(tax::AliquotaIcmsSimples("0001", QDate(2024, 3, 15)), dec("0"));
}

// Summed as Decimals, 0.1 + 0.2 + 999.7 is the band's top of 1000 exactly,
// where floating point gave 1000.0000000000001.
TEST_F(SimplesIcmsRateTest, RevenueIsSummedExactly)
{
    invoice(1, "0001", "2023-05-01T00:00:00", 0.1, 0);
    invoice(2, "0001", "2023-05-02T00:00:00", 0.2, 0);
    // Other expenses and item values are mixed, so the sum must stay exact across both columns.
    invoice(3, "0001", "2023-05-03T00:00:00", 0, 999.7);
    EXPECT_EQ(tax::FaturamentoSimples("0001", tax::JanelaFaturamentoSimples(QDate(2024, 3, 15))), dec("1000"));
    EXPECT_EQ(tax::AliquotaIcmsSimples("0001", QDate(2024, 3, 15)), dec("1.25"));
}

}  // namespace
}  // namespace kv::test
