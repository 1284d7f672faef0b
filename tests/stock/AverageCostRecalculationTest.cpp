/*
 * Checks the average-cost rebuild twice over: against posted documents in the test database, and
 * as plain arithmetic on lists of movements. The database tests share product 10 of company 0001;
 * they first post an opening balance and invoices, then run the rebuild in a unit of work, and
 * compare cost rows, balance rows and balances as text. The arithmetic tests hand movements
 * straight to calcularCustoMedio and need no tables. A document has to be posted before the
 * rebuild for its stock row to exist beforehand.
 */
#include "CostRows.h"

#include "common/StockMovement.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "stock/RecalculoCustoMedio.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

#include <QDateTime>

namespace kv::test {
namespace {

using stock::CustoCalculado;
using stock::MovimentoCusto;

// Stock operations 101 purchase, 201 sale, 250 and 450 other exits, 301 the
// opening balance; incoming operation 1 changes the purchase value, 2 does
// not; outgoing operations 1 (201), 2 (250), 3 (450) and 4 (no stock row).
class AverageCostRecalculationTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (2, 201, 'VENDA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (4, 250, 'PERDA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (5, 450, 'TRANSFERENCIA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (6, 301, 'SALDO INICIAL')");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OS_REGISTRO, OE_ALTERA_VALOR_COMPRA) "
             "values (1, '0001', '1102', 1, 'S')");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OS_REGISTRO, OE_ALTERA_VALOR_COMPRA) "
             "values (2, '0001', '1910', 1, 'N')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) values (1, '0001', '5102', "
             "2)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) values (2, '0001', '5927', "
             "4)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) values (3, '0001', '5152', "
             "5)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) values (4, '0001', '5949', "
             "99)");
        // The starting purchase values, 1.11 here and 2.22 for product 11, match no entry in these
        // tests, so a rebuild that changes or spares them can be told apart.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_VLRCOMPRA) "
             "values (10, '0001', 'P', '000010', 'PARAFUSO', 1.11)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_VLRCOMPRA) "
             "values (11, '0001', 'P', '000011', 'PORCA', 2.22)");
    }

    // Posts an opening balance of product 10 under stock operation 6 (code 301), with type 0 and
    // no invoice key. Quantity and value go into the SQL unquoted, so they need a decimal point,
    // as in "2.5".
    void abertura(const char* empresa, const char* momento, const char* qtde, const char* valor)
    {
        exec(QStringLiteral("execute procedure SP_ESTOQUE_INSERT('%1', 10, '%2', %3, %4, 6, 0, null, null)")
                 .arg(QLatin1String(empresa), QLatin1String(momento), QLatin1String(qtde),
                      QLatin1String(valor)));
    }

    // An incoming invoice of product 10, posted as the stored invoice posts it.
    void entrada(int nota, const char* dia, const char* qtde, const char* valor, int operacao = 1,
                 const char* empresa = "0001")
    {
        // The order of the arg calls matters, since each fills the lowest markers left: the
        // invoice key takes %1, the pair takes %2 and %3, the operation takes %4. %3 stands twice,
        // so issue and entry dates are equal.
        exec(QStringLiteral("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, NF_DTAENTRADA, "
                            "OE_REGISTRO) values (%1, '%2', '%3', '%3', %4)")
                 .arg(nota)
                 .arg(QLatin1String(empresa), QLatin1String(dia))
                 .arg(operacao));
        exec(QStringLiteral(
                 "insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                 "IT_VLRUNITARIO) values (%1, 1, 10, %2, %3)")
                 .arg(nota)
                 .arg(QLatin1String(qtde), QLatin1String(valor)));
        GravarMovimentoEstoque(3, nota, false);
    }

    // An outgoing invoice of product 10 to a client.
    void saida(int nota, const char* dia, const char* qtde, int operacao, const char* status = "1")
    {
        exec(QStringLiteral("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, OD_REGISTRO, "
                            "NF_TIPO_CLI_FOR, NF_STATUS) values (%1, '0001', '%2', %3, 'C', '%4')")
                 .arg(nota)
                 .arg(QLatin1String(dia))
                 .arg(operacao)
                 .arg(QLatin1String(status)));
        // The sale price is fixed at 20. It shows up as SE_VALOR of the exit row but has no part
        // in the average, which exits lower in quantity only.
        exec(QStringLiteral("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                            "IT_VLRUNITARIO) values (%1, 1, 10, %2, 20)")
                 .arg(nota)
                 .arg(QLatin1String(qtde)));
        GravarMovimentoEstoque(4, nota, false);
    }

    // Commits only after executar returns. If it throws, commit is skipped and the unit of work
    // goes out of scope uncommitted, which the failed-run test depends on.
    void recalcular(const QList<int>& produtos, const char* empresa = "0001")
    {
        db::UnitOfWork work;
        stock::RecalculoCustoMedio(QString::fromLatin1(empresa)).executar(work, produtos);
        work.commit();
    }

    // Cost rows of product 10 and company 0001 as "moment=cost".
    QStringList custos(const char* empresa = "0001", int produto = 10)
    {
        return linhasDeCusto(QString::fromLatin1(empresa), produto);
    }

    // Gives the balance rows of every company and product, one per line, with nulls as empty text.
    // The row key SE_REGISTRO is left out, so rows deleted and posted again compare equal to the
    // old ones as long as their content is the same.
    QString saldoRows()
    {
        db::DataSet q("select CECODEMP, OS_REGISTRO, SE_DATA, SE_QTDE, SE_VALOR, TM_REGISTRO, NF_ENTRADA, "
                      "NF_SAIDA from SALDOESTOQUE order by CECODEMP, SE_DATA, OS_REGISTRO, SE_QTDE");
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << QStringList{q.field("CECODEMP").asString(),
                                q.field("OS_REGISTRO").asString(),
                                q.field("SE_DATA").asDateTime().toString(Qt::ISODate),
                                q.field("SE_QTDE").asDecimal().toString(),
                                q.field("SE_VALOR").asDecimal().toString(2),
                                q.field("TM_REGISTRO").asString(),
                                q.field("NF_ENTRADA").asString(),
                                q.field("NF_SAIDA").asString()}
                        .join(',');
        return rows.join('\n');
    }

    // The balances per company, as the balance routine reads them.
    QString saldos()
    {
        // The date lies after all movements posted here, so the full balances are compared.
        db::DataSet q("select CECODEMP, QTDE from SP_SALDO_ESTOQUE('2026-12-31') order by CECODEMP");
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << q.field("CECODEMP").asString() + "=" + q.field("QTDE").asDecimal().toString();
        return rows.join(',');
    }

    // Expected averages: 10 at 5 less 4 and 2 leaves 4, and 6 at 8 give (20 + 48) / 10 = 6.80. The
    // 5 under operation 2 keep 6.80 but raise the stock to 15. Then 9 at 5 give (102 + 45) / 24 =
    // 6.125, stored as 6.13. The exit of 30 takes the stock to -6, so the last entry starts afresh
    // at 7.00.
    void exemploDoMes()
    {
        abertura("0001", "2026-03-01 10:15:00", "10", "5");
        saida(201, "2026-03-02", "4", 2);
        entrada(101, "2026-03-03", "6", "8");
        saida(202, "2026-03-03", "2", 1);
        entrada(102, "2026-03-04", "5", "9", 2);
        entrada(103, "2026-03-05", "9", "5");
        saida(203, "2026-03-07", "30", 3);
        entrada(104, "2026-03-08", "4", "7");
    }
};

TEST_F(AverageCostRecalculationTest, DocumentsPostOneBalanceRowEachWithTheirKey)
{
    // The entry is posted before the exit that precedes it by date, and the rows still come out by
    // date. Exits are stored with a positive quantity; the operation tells the direction. The
    // sixth column is 0 for the opening balance, 3 for an incoming and 4 for an outgoing invoice.
    abertura("0001", "2026-03-01 10:15:00", "10", "5");
    entrada(101, "2026-03-03", "6", "8");
    saida(201, "2026-03-02", "2.5", 2);
    EXPECT_EQ(saldoRows().toStdString(), "0001,6,2026-03-01T10:15:00,10,5.00,0,,\n"
                                         "0001,4,2026-03-02T00:00:00,2.5,20.00,4,,201\n"
                                         "0001,1,2026-03-03T00:00:00,6,8.00,3,101,");
}

TEST_F(AverageCostRecalculationTest, MonthOfEntriesAndExitsGivesTheAverageAfterEachEntry)
{
    exemploDoMes();
    // Another company's rows and history of the same product stay as they are.
    abertura("0002", "2026-03-01 08:00:00", "3", "4");
    exec("insert into CUSTO_MEDIO_PRODUTO (CECODEMP, PR_REGISTRO, CP_DATA, CP_CUSTOMEDIO) "
         "values ('0002', 10, '2026-03-01 08:00:00', 4)");
    // A stale cost older than the opening balance. It must be gone afterwards, because the
    // product's whole history in the company is replaced.
    exec("insert into CUSTO_MEDIO_PRODUTO (CECODEMP, PR_REGISTRO, CP_DATA, CP_CUSTOMEDIO) "
         "values ('0001', 10, '2025-01-01', 99)");
    const QString antes = saldoRows();
    const QString balanco = saldos();

    // The product is listed twice, as the selection screen allows, and its cost rows must still
    // come out once.
    recalcular({10, 10});

    const QStringList esperado{"01/03 10:15:00=5.00/0", "03/03 23:59:59=6.80/101", "04/03 23:59:59=6.80/102",
                               "05/03 23:59:59=6.13/103", "08/03 23:59:59=7.00/104"};
    EXPECT_EQ(custos(), esperado);
    EXPECT_EQ(custos("0002"), QStringList{"01/03 08:00:00=4.00/0"});
    // The rebuilt rows are the rows the documents posted; no balance moves.
    EXPECT_EQ(saldoRows(), antes);
    EXPECT_EQ(saldos(), balanco);
    // The purchase value becomes 7, the unit value of entry 104, the latest one. Comparing
    // decimals instead of text ignores trailing zeros.
    EXPECT_EQ(
        Decimal::fromString(scalar("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 10").toString()),
        dec("7"));
    // Running again gives the same history.
    recalcular({10});
    EXPECT_EQ(custos(), esperado);
}

TEST_F(AverageCostRecalculationTest, RebuildKeepsOnlyWhatTheDocumentsPost)
{
    abertura("0001", "2026-03-01 10:15:00", "10", "5");
    entrada(101, "2026-03-03", "6", "8");
    saida(201, "2026-03-04", "1", 1);
    // Cancelled, or through an operation that moves no stock: never re-posted.
    saida(202, "2026-03-04", "2", 1);
    // Cancelled after posting, so its balance row already exists and the rebuild has to remove it,
    // not merely refrain from posting it.
    exec("update NOTASAIDA set NF_STATUS = '2' where NF_REGISTRO = 202");
    saida(203, "2026-03-04", "3", 4);
    // A loose row no document posts, and rows before the opening balance.
    exec("insert into SALDOESTOQUE (CECODEMP, PR_REGISTRO, OS_REGISTRO, SE_DATA, SE_QTDE, SE_VALOR) "
         "values ('0001', 10, 5, '2026-03-05', 7, 0)");
    // Dated before the opening balance of 1 March, this row survives although no document posts
    // it, whereas the loose row of 5 March is dropped: the rebuild clears rows from the opening
    // balance onwards.
    exec("insert into SALDOESTOQUE (CECODEMP, PR_REGISTRO, OS_REGISTRO, SE_DATA, SE_QTDE, SE_VALOR) "
         "values ('0001', 10, 1, '2026-02-10', 50, 1)");

    recalcular({10, 11});

    EXPECT_EQ(saldoRows().toStdString(), "0001,1,2026-02-10T00:00:00,50,1.00,,,\n"
                                         "0001,6,2026-03-01T10:15:00,10,5.00,0,,\n"
                                         "0001,1,2026-03-03T00:00:00,6,8.00,3,101,\n"
                                         "0001,2,2026-03-04T00:00:00,1,20.00,4,,201");
    // The cancelled invoice's row, posted before it was cancelled, is gone.
    EXPECT_EQ(scalar("select count(*) from SALDOESTOQUE where NF_SAIDA = 202").toInt(), 0);
    // Product 11 has no rows: it loses only its cost history.
    EXPECT_EQ(
        Decimal::fromString(scalar("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 11").toString()),
        dec("2.22"));
}

// Whether an entry re-weights the average is its own document's word: a
// loose entry's and an incoming invoice's operation, and the incoming
// operation an invoice to a supplier returns goods under.
TEST_F(AverageCostRecalculationTest, FailedRunKeepsTheHistoryAndTheRows)
{
    exemploDoMes();
    // This run must come before the trigger exists, so that there is a good history to preserve.
    recalcular({10});
    const QStringList history = custos();
    const QString rows = saldoRows();
    exec("create exception E_TESTE_CUSTO 'custo recusado'");
    // 6.13 is the fourth of the five costs by date, so the refusal hits neither the first nor the
    // last row. Old costs and balance rows must both come back, which holds if the whole run sits
    // in one transaction.
    exec("create trigger T_TESTE_CUSTO for CUSTO_MEDIO_PRODUTO before insert as begin "
         "if (new.CP_CUSTOMEDIO = 6.13) then exception E_TESTE_CUSTO; end");
    EXPECT_ANY_THROW(recalcular({10}));
    EXPECT_EQ(custos(), history);
    EXPECT_EQ(saldoRows(), rows);
}

// The value is the quantity times the latest stored cost: 24 x 6.13 = 147.12 on 5 March, and -6 x
// 6.13 = -36.78 once the stock is negative. A moment within a day still takes in that whole day:
// 08:00 on 3 March gives 10 x 6.80 = 68. Before the first movement both figures are 0.
TEST_F(AverageCostRecalculationTest, ProductBalanceCountsEntriesAndExitsByCodeToTheEndOfTheDay)
{
    exemploDoMes();
    recalcular({10});
    struct Caso {
        const char* dia;
        double qtde;
        const char* valor;
    };
    // 10 - 4; + 6 - 2; + 5; + 9; - 30 (the stock goes below zero); + 4
    const Caso casos[] = {
        {"2026-02-28", 0, "0"},       {"2026-03-02", 6, "30"},      {"2026-03-03 08:00:00", 10, "68"},
        {"2026-03-05", 24, "147.12"}, {"2026-03-07", -6, "-36.78"}, {"2026-03-31", -2, "-14"}};
    for (const Caso& c : casos) {
        db::DataSet q(QStringLiteral("select QTDE, VALOR from SP_SALDO_PRODUTO(10, '%1')").arg(c.dia));
        q.open();
        EXPECT_DOUBLE_EQ(q.field("QTDE").asDouble(), c.qtde) << c.dia;
        EXPECT_EQ(q.field("VALOR").asDecimal(), dec(c.valor)) << c.dia;
    }
    // The entries the purchase value is restored from, latest first.
    EXPECT_EQ(scalar("select first 1 VALOR_UNITARIO from VW_ENTRADAS_ESTOQUE where PR_REGISTRO = 10 "
                     "order by DATA desc")
                  .toString(),
              "7");
}

// Builds one movement by hand. Exits carry a positive quantity and are told from entries by the
// operation code; a negative quantity on an entry code is a reversal. The key matters where an
// opening balance's key cuts off earlier movements.
MovimentoCusto mov(const char* momento, int codigo, const char* qtde, const char* valor, qint64 chave,
                   bool altera = true)
{
    MovimentoCusto m;
    m.SE_DATA = QDateTime::fromString(QLatin1String(momento), Qt::ISODate);
    m.OS_CODIGO = codigo;
    m.SE_QTDE = dec(qtde);
    m.SE_VALOR = dec(valor);
    m.SE_REGISTRO = chave;
    m.alteraValorCompra = altera;
    return m;
}

// Shows day and time as well as cost, because an entry at midnight is moved to 23:59:59. Costs are
// the stored ones, in cents.
QStringList medias(const QList<MovimentoCusto>& movimentos, qint64 chaveInicial = 0)
{
    QStringList out;
    for (const CustoCalculado& c : stock::calcularCustoMedio(movimentos, chaveInicial))
        out << c.CP_DATA.toString("dd HH:mm:ss") + "=" + c.CP_CUSTOMEDIO.toString(2);
    return out;
}

// An exit counts from the previous entry's moment to the current one, both ends included, and
// exits before the first entry are dropped. In the first case that gives (10 x 4 + 10 x 6) / 20 =
// 5.00; taking the early exit of 5 would give 5.33.
TEST(AverageCostTest, WindowsAndAveragesFollowTheEntries)
{
    // chaveInicial is the opening balance's key; left at 0, it lets all the movements of a case
    // count.
    struct Caso {
        const char* nome;
        QList<MovimentoCusto> movimentos;
        QStringList esperado;
        qint64 chaveInicial = 0;
    };
    // An entry that keeps the average still adds its quantity: in the third case 30 units at 4
    // meet 30 at 8, giving 6.00, where ignoring the two middle entries would give 7.00. A reversal
    // has both quantity and value negative, yet takes its amount out: (20 x 6 - 80) / 10 = 4.00.
    // If it leaves no stock there is nothing to divide by, and the old average stays. In the last
    // case key 1 is below 2, so just 10 at 5 and 10 at 7 are averaged.
    const QList<Caso> casos{
        {"exits before the first entry are not taken",
         {mov("2026-03-01T00:00:00", 201, "5", "0", 1), mov("2026-03-02T10:00:00", 101, "10", "4", 2),
          mov("2026-03-03T10:00:00", 101, "10", "6", 3)},
         {"02 10:00:00=4.00", "03 10:00:00=5.00"}},
        {"an exit at an entry's moment counts in both windows",
         {mov("2026-03-02T10:00:00", 101, "10", "4", 1), mov("2026-03-03T10:00:00", 201, "4", "0", 2),
          mov("2026-03-03T10:00:00", 101, "2", "10", 3), mov("2026-03-04T10:00:00", 101, "2", "4", 4)},
         // 10 - 4 = 6 @ 4 + 2 @ 10 -> 5.50; then 8 - 4 = 4 @ 5.50 + 2 @ 4 -> 5.00
         {"02 10:00:00=4.00", "03 10:00:00=5.50", "04 10:00:00=5.00"}},
        {"a value of zero or a flag of N keeps the average",
         {mov("2026-03-02T10:00:00", 101, "10", "4", 1), mov("2026-03-03T10:00:00", 101, "10", "0", 2),
          mov("2026-03-04T10:00:00", 101, "10", "9", 3, false),
          mov("2026-03-05T10:00:00", 101, "30", "8", 4)},
         {"02 10:00:00=4.00", "03 10:00:00=4.00", "04 10:00:00=4.00", "05 10:00:00=6.00"}},
        {"a run-out stock restarts at the entry's value whatever the flag",
         {mov("2026-03-02T10:00:00", 101, "10", "4", 1), mov("2026-03-02T12:00:00", 401, "10", "0", 2),
          mov("2026-03-03T10:00:00", 101, "5", "9", 3, false)},
         {"02 10:00:00=4.00", "03 10:00:00=9.00"}},
        {"an entry that empties the stock keeps the average",
         {mov("2026-03-02T10:00:00", 101, "10", "4", 1), mov("2026-03-03T10:00:00", 101, "-10", "-4", 2)},
         {"02 10:00:00=4.00", "03 10:00:00=4.00"}},
        {"a reversal takes out the value it brought",
         {mov("2026-03-02T10:00:00", 101, "10", "4", 1), mov("2026-03-02T11:00:00", 101, "10", "8", 2),
          mov("2026-03-02T12:00:00", 101, "-10", "-8", 3)},
         {"02 10:00:00=4.00", "02 11:00:00=6.00", "02 12:00:00=4.00"}},
        {"an entry at midnight stands after the day's exits",
         {mov("2026-03-02T10:00:00", 101, "10", "4", 1), mov("2026-03-03T00:00:00", 201, "10", "0", 2),
          mov("2026-03-03T00:00:00", 101, "3", "7", 3)},
         {"02 10:00:00=4.00", "03 23:59:59=7.00"}},
        {"entries below the opening balance's key do not count",
         {mov("2026-03-01T09:00:00", 101, "10", "1", 1), mov("2026-03-01T10:15:00", 301, "10", "5", 2),
          mov("2026-03-02T10:00:00", 101, "10", "7", 3)},
         {"01 10:15:00=5.00", "02 10:00:00=6.00"},
         2},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(medias(c.movimentos, c.chaveInicial), c.esperado) << c.nome;
}

TEST(AverageCostTest, AverageKeepsTwelvePlacesAndStoresCentsHalfUp)
{
    // 1 @ 1 + 2 @ 1.0025 -> 3.005 / 3 = 1.001666666667; 3 @ that + 1 @ 1.0085
    const QList<CustoCalculado> c = stock::calcularCustoMedio(
        {mov("2026-03-02T10:00:00", 101, "1", "1", 1), mov("2026-03-03T10:00:00", 101, "2", "1.0025", 2),
         mov("2026-03-04T10:00:00", 101, "1", "1.0085", 3)});
    // Asserted rather than expected, because the lines below index the list and must not run on a
    // shorter one.
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[1].media, dec("1.001666666667"));
    // 3 x 1.001666666667 + 1.0085 = 4.013500000001 / 4
    EXPECT_EQ(c[2].media, dec("1.003375000000"));
    // The next average builds on media, not on this rounded cost; chaining from cents would lose
    // the fractions checked above.
    EXPECT_EQ(c[2].CP_CUSTOMEDIO, dec("1.00"));
    // 6.125 lies exactly between two cents, so it tells half-up, 6.13, from rounding to the even
    // cent, 6.12.
    const QList<CustoCalculado> meio =
        stock::calcularCustoMedio({mov("2026-03-02T10:00:00", 101, "8", "6.125", 1)});
    EXPECT_EQ(meio[0].CP_CUSTOMEDIO, dec("6.13"));
}

}  // namespace
}  // namespace kv::test
