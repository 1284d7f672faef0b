// The movement model in the database: balances and average costs kept per
// company, division and product, inventories, back-dated postings and the
// retroactive check, all in exact amounts.

#include "StockFixture.h"

#include "db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3), d4(2024, 3, 4), d5(2024, 3, 5);

TEST_F(StockTest, EntriesExitCountAndEntryGiveTheBalancesAndAverages)
{
    mover(1, "E", d1, "10", "5.00");
    mover(1, "E", d2, "10", "7.00");
    EXPECT_EQ(saldo(d2), "20.0000");
    EXPECT_EQ(custo(d2), "6.0000");
    mover(2, "S", d3, "5", "0");
    EXPECT_EQ(saldo(d3), "15.0000");
    EXPECT_EQ(custo(d3), "6.0000");
    contar(d4, "12", "6.50");
    EXPECT_EQ(saldo(d4), "12.0000");
    EXPECT_EQ(custo(d4), "6.5000");
    mover(1, "E", d5, "3", "8.00");
    EXPECT_EQ(saldo(d5), "15.0000");
    EXPECT_EQ(custo(d5), "6.8000");
    // The count leaves a record row of the adjustment type with the difference.
    EXPECT_EQ(linhas(), (QStringList{"E 10.0000 10.0000 5.0000", "E 10.0000 20.0000 6.0000",
                                     "S 5.0000 15.0000 6.0000", "A -3.0000 12.0000 6.0000",
                                     "I 12.0000 12.0000 6.5000", "E 3.0000 15.0000 6.8000"}));
    EXPECT_EQ(scalar("select EMT_REGISTRO from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO = 'A'").toInt(), 5);
    // Other days and products are untouched.
    EXPECT_EQ(saldo(d1.addDays(-1)), "0.0000");
    EXPECT_EQ(saldo(d5, 11), "0.0000");
    EXPECT_EQ(custo(d5, 11), "0.0000");
    EXPECT_EQ(saldo(d5, 10, 2), "0.0000");
    EXPECT_EQ(estoque.ObterSaldo("0001", 1, 10, d3).toString(4), "15.0000");
}

TEST_F(StockTest, EachKindMovesTheBalanceItsWay)
{
    struct Caso {
        int tipo;
        const char* letra;
        const char* qtde;
        const char* saldo;
    };
    const Caso casos[] = {
        {7, "D", "2", "12.0000"}, {8, "R", "3", "7.0000"},   {6, "T", "4", "6.0000"},
        {5, "A", "-1", "9.0000"}, {5, "A", "2", "12.0000"},  {4, "E", "50", "10.0000"},
        {2, "S", "10", "0.0000"}, {2, "S", "11", "-1.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letra);
        exec("delete from ESTOQUE_MOVIMENTO_DETALHE");
        mover(1, "E", d1, "10", "5.00");
        mover(c.tipo, c.letra, d2, c.qtde, "9.00", "S");
        EXPECT_EQ(saldo(d2), c.saldo);
        // Only entries with the flag re-weight the cost; D is an entry too.
        if (QLatin1String(c.letra) != QLatin1String("D"))
            EXPECT_EQ(custo(d2), "5.0000");
    }
}

TEST_F(StockTest, AnEntryWithoutTheCostFlagKeepsTheAverage)
{
    mover(1, "E", d1, "10", "5.00");
    mover(1, "E", d2, "10", "9.00", "N");
    EXPECT_EQ(saldo(d2), "20.0000");
    EXPECT_EQ(custo(d2), "5.0000");
    // An additional cost alone re-weights the average over the balance.
    stock::Movimento m;
    m.CECODEMP = "0001";
    m.DV_REGISTRO = 1;
    m.PR_REGISTRO = 10;
    m.EMT_REGISTRO = 1;
    m.EMT_TIPO = "E";
    m.EM_DATA = QDateTime(d3, QTime(0, 0));
    m.EM_CUSTO_TOTAL = dec("20.00");
    m.ALTERA_CUSTO = "S";
    estoque.IncluirMovimento(m);
    EXPECT_EQ(saldo(d3), "20.0000");
    EXPECT_EQ(custo(d3), "6.0000");
}

TEST_F(StockTest, ABackDatedPostingRecomputesTheRowsAfterIt)
{
    mover(1, "E", d1, "10", "5.00");
    mover(2, "S", d3, "4", "0");
    mover(1, "E", d2, "10", "7.00");
    EXPECT_EQ(linhas(), (QStringList{"E 10.0000 10.0000 5.0000", "E 10.0000 20.0000 6.0000",
                                     "S 4.0000 16.0000 6.0000"}));
    // Same-day rows follow EM_ID, each with its own running balance.
    mover(2, "S", d3, "1", "0");
    const int ultimo = scalar("select max(EM_ID) from ESTOQUE_MOVIMENTO_DETALHE").toInt();
    EXPECT_EQ(estoque.ObterSaldoAtual("0001", 1, 10, d3, ultimo).toString(4), "15.0000");
    EXPECT_EQ(estoque.ObterSaldoAtual("0001", 1, 10, d3, ultimo - 2).toString(4), "16.0000");
}

TEST_F(StockTest, TheRetroactiveCheckRefusesDatesBeforeACount)
{
    mover(1, "E", d1, "10", "5.00");
    contar(d3, "8", "5.00");
    const QString e = "0001";
    EXPECT_FALSE(estoque.PermiteRetroativo(e, 1, 10, 1, QDateTime(d2, QTime(12, 0)), 0));
    // The count stands at the end of its recording day, after that day's
    // movements: one more dated that day would fall before it.
    EXPECT_FALSE(estoque.PermiteRetroativo(e, 1, 10, 1, QDateTime(d3, QTime(0, 0)), 0));
    EXPECT_TRUE(estoque.PermiteRetroativo(e, 1, 10, 1, QDateTime(d4, QTime(0, 0)), 0));
    // Another division and another product are free; no division means any.
    EXPECT_TRUE(estoque.PermiteRetroativo(e, 2, 10, 1, QDateTime(d2, QTime(0, 0)), 0));
    EXPECT_TRUE(estoque.PermiteRetroativo(e, 1, 11, 1, QDateTime(d2, QTime(0, 0)), 0));
    EXPECT_FALSE(estoque.PermiteRetroativo(e, 0, 10, 1, QDateTime(d2, QTime(0, 0)), 0));
    // A count equal to the balance posts no record row.
    contar(d4, "8", "5.00");
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO = 'A'").toInt(), 1);
    // The highest movement not after a day, of any product.
    EXPECT_EQ(stock::TdmEstoque::UltimoMovimentoAte(d2), 1);
    EXPECT_EQ(stock::TdmEstoque::UltimoMovimentoAte(d1.addDays(-1)), 0);
}

TEST_F(StockTest, DocumentNumbersAreFreshAndBalancesAreCompanyWide)
{
    const int a = estoque.NovoDocumento();
    const int b = estoque.NovoDocumento();
    EXPECT_NE(a, b);
    mover(1, "E", d1, "10", "5.00", "S", 10, 1);
    mover(1, "E", d1, "2.5", "5.00", "S", 10, 2);
    EXPECT_EQ(
        scalar("select cast(SALDO as varchar(30)) from ESTOQUE_OBTER_SALDO_EMPRESA('0001', 10)").toString(),
        "12.5000");
    // It answers with the company and product asked, to be joined on them.
    EXPECT_EQ(scalar("select SCECODEMP || '/' || SPR_REGISTRO from ESTOQUE_OBTER_SALDO_EMPRESA('0001', 10)")
                  .toString(),
              "0001/10");
    // The selectable procedures answer inside a select, one row per product.
    EXPECT_EQ(
        scalar("select count(*) from PRODUTOS P where (select SALDO from ESTOQUE_OBTER_SALDO('0001', 1, "
               "P.PR_REGISTRO, '2024-03-09', 1)) > 0")
            .toInt(),
        1);
    // Product 10 is on no purchase order nor sales order: nothing on order or
    // reserved, one row each.
    EXPECT_EQ(scalar("select cast(QTDE as varchar(30)) from ESTOQUE_OBTER_QTDE_COMPRADA(10)").toString(),
              "0.0000");
    EXPECT_EQ(
        scalar(
            "select count(*) from PRODUTOS P where (select QTDE from ESTOQUE_OBTER_RESERVA(P.PR_REGISTRO)) "
            "= 0 and (select QTDE from ESTOQUE_OBTER_QTDE_COMPRADA(P.PR_REGISTRO)) = 0")
            .toInt(),
        2);
}

TEST_F(StockTest, AnOverflowIsAnErrorNotAFigure)
{
    mover(1, "E", d1, "10000000", "90000.00");
    EXPECT_THROW(mover(1, "E", d2, "10000000", "90000.00"), db::DatabaseError);
    EXPECT_EQ(linhas().size(), 1);
}

TEST_F(StockTest, TypesOneAndTwoShipAndAnEmptyNumberPassesOverTakenOnes)
{
    EXPECT_EQ(scalar("select EMT_TIPO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 1").toString(), "E");
    EXPECT_EQ(scalar("select EMT_TIPO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 2").toString(), "S");
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_DESCRICAO, EMT_TIPO) values ('NOVO', 'E')");
    EXPECT_EQ(
        scalar("select max(EMT_REGISTRO) from ESTOQUE_MOVIMENTO_TIPO where EMT_DESCRICAO = 'NOVO'").toInt(),
        9);
}

}  // namespace
}  // namespace kv::test
