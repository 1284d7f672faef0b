/*
 * Checks the month-closing rules against rows in FECHAMENTO_MENSAL, which holds a month, a year
 * and separate flags for finance and stock. The functions only read, so each test inserts its own
 * rows first.
 */
#include "common/MonthClosingChecks.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class MonthClosingChecksTest : public DatabaseTest {};

TEST_F(MonthClosingChecksTest, ClosedFlagsOfAMonth)
{
    // The flags are crossed between March and April, so reading the wrong column would fail.
    exec("INSERT INTO FECHAMENTO_MENSAL (MES, ANO, FINANCEIRO, ESTOQUE) VALUES (3, 2024, 'S', 'N')");
    exec("INSERT INTO FECHAMENTO_MENSAL (MES, ANO, FINANCEIRO, ESTOQUE) VALUES (4, 2024, 's', 'S')");
    EXPECT_TRUE(MesFechadoFinanceiro(3, 2024));
    EXPECT_FALSE(MesFechadoEstoque(3, 2024));
    EXPECT_FALSE(MesFechadoFinanceiro(4, 2024));  // only exactly "S" closes
    EXPECT_TRUE(MesFechadoEstoque(4, 2024));
    EXPECT_FALSE(MesFechadoFinanceiro(5, 2024));  // no row
    EXPECT_FALSE(MesFechadoEstoque(3, 2023));
}

TEST_F(MonthClosingChecksTest, MonthBeforeTheEarliestClosing)
{
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_FALSE(MesAnteriorAoFechamento(mes, 2010)) << "empty table";
    exec("INSERT INTO FECHAMENTO_MENSAL (MES, ANO) VALUES (9, 2010)");
    exec("INSERT INTO FECHAMENTO_MENSAL (MES, ANO) VALUES (7, 2010)");
    // Has the lowest month number but not the earliest date: year counts before month, so the
    // earliest closing stays 7/2010.
    exec("INSERT INTO FECHAMENTO_MENSAL (MES, ANO) VALUES (1, 2011)");
    // The earliest month itself counts as before, hence true for 7/2010. 12/2009 is true although
    // 12 is above 7, and 1/2011 is false although it has a row.
    const struct {
        int mes, ano;
        bool expected;
    } cases[] = {{7, 2010, true}, {6, 2010, true}, {12, 2009, true}, {8, 2010, false}, {1, 2011, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MesAnteriorAoFechamento(c.mes, c.ano), c.expected) << c.mes << "/" << c.ano;
}

TEST_F(MonthClosingChecksTest, DateTooOldAgainstTheServerClock)
{
    // Taken from the test machine's clock, so it must agree with the server's on the year.
    const int serverYear = QDate::currentDate().year();
    EXPECT_TRUE(DataMuitoAntiga(10, QDate(serverYear - 11, 6, 1)));
    // Exactly ten years back is still accepted, even on 1 January: the years are compared, not the
    // days.
    EXPECT_FALSE(DataMuitoAntiga(10, QDate(serverYear - 10, 1, 1)));
    EXPECT_FALSE(DataMuitoAntiga(0, QDate(serverYear, 1, 1)));
}

TEST_F(MonthClosingChecksTest, TableRefusesImpossibleMonthsAndRepeats)
{
    exec("INSERT INTO FECHAMENTO_MENSAL (MES, ANO) VALUES (3, 2024)");
    EXPECT_ANY_THROW(db::DataSet("INSERT INTO FECHAMENTO_MENSAL (MES, ANO) VALUES (3, 2024)").execSql());
    // Not a repeat of the first row, so the refusal comes from the month itself; likewise the
    // two-digit year below.
    EXPECT_ANY_THROW(db::DataSet("INSERT INTO FECHAMENTO_MENSAL (MES, ANO) VALUES (13, 2024)").execSql());
    EXPECT_ANY_THROW(db::DataSet("INSERT INTO FECHAMENTO_MENSAL (MES, ANO) VALUES (3, 24)").execSql());
}

}  // namespace
}  // namespace kv::test
