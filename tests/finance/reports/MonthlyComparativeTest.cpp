/*
 * Runs the monthly comparative for a filter and compares the rows kept under a run key with sums
 * taken straight from the title tables. The fixture adds three titles to the base data, so that
 * February, March and April each have something to show. In both tests executar comes before
 * linhas with the same key, because linhas is given nothing else to find the rows by. The first
 * test pairs date kinds with settlement statuses; the second covers company rows, day bounds and a
 * period that holds no month.
 */
#include "db/DataSet.h"
#include "finance/reports/CashFlowFixture.h"
#include "finance/reports/MonthlyComparativeRun.h"
#include "support/QStringPrinting.h"

namespace kv::finance::reports {
namespace {

using test::dec;

// The cash-flow titles of March 2024, and a payable and a receivable of
// April and of February.
class MonthlyComparativeTest : public test::CashFlowTest {
protected:
    void SetUp() override
    {
        CashFlowTest::SetUp();
        // The 500.00 of 30 April and the 80.00 of 29 February fall on the last day of their month,
        // so a month cut one day short would lose them.
        const struct {
            bool pagar;
            const char* empresa;
            QDate dia;
            const char* valor;
        } outros[] = {{true, "0001", QDate(2024, 4, 30), "500.00"},
                      {false, "0002", QDate(2024, 4, 15), "120.00"},
                      {false, "0001", QDate(2024, 2, 29), "80.00"}};
        for (const auto& o : outros)
            tituloQuitado(o.pagar, o.empresa, o.dia, o.valor);
    }
    // Covers February to April with both companies added together. The date kinds and statuses are
    // left for each test to set. Day 31 is past the end of both February and April.
    static MonthlyComparativeFilter filtro()
    {
        MonthlyComparativeFilter f;
        f.mesInicial = 2;
        f.mesFinal = 4;
        f.anoInicial = f.anoFinal = 2024;
        f.diaInicial = 1;
        f.diaFinal = 31;
        f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
        return f;
    }
    // One month's titles of the companies, apart from the procedure.
    Decimal independente(const char* tabela, const char* coluna, const char* condicao, const QDate& de,
                         const QDate& ate, const QStringList& empresas)
    {
        // The cast drops any time of day, which would otherwise put a title of the last date
        // outside the range. The join supplies the inner quotes and the pattern the outer ones,
        // giving ('0001','0002'). Without coalesce a month with no titles would be null instead of
        // 0.
        return soma(
            QStringLiteral("select coalesce(sum(TI_VLRTITULO), 0) from %1 where cast(%2 as date) between "
                           "'%3' and '%4' and %5 and CECODEMP in ('%6')")
                .arg(QLatin1String(tabela), QLatin1String(coluna), de.toString(Qt::ISODate),
                     ate.toString(Qt::ISODate), QLatin1String(condicao), empresas.join("','")));
    }
};

TEST_F(MonthlyComparativeTest, EveryMonthRowEqualsTheTitlesForEachDateAndStatus)
{
    // Each case pairs the filter's values with the column and condition that select the same
    // titles in SQL. The open case needs its coalesce: a null flag compared with 'S' is neither
    // true nor false, and the title would drop out of the sum.
    const struct {
        DataFluxo data;
        const char* coluna;
        SituacaoFluxo s;
        const char* condicao;
    } casos[] = {{DataFluxo::Pagamento, "TI_DTABAIXA", SituacaoFluxo::Quitados, "TI_BAIXADO = 'S'"},
                 {DataFluxo::Vencimento, "TI_DTAVENCIMENTO", SituacaoFluxo::Abertos,
                  "coalesce(TI_BAIXADO, 'N') <> 'S'"},
                 {DataFluxo::Emissao, "TI_DTAEMISSAO", SituacaoFluxo::Todos, "1 = 1"}};
    for (const auto& c : casos) {
        MonthlyComparativeFilter f = filtro();
        f.dataPagar = f.dataReceber = c.data;
        f.baixaPagar = f.baixaReceber = c.s;
        // Each case runs again under key "4", so the count of 3 below also shows that rows of the
        // earlier case do not pile up.
        MonthlyComparativeRun::executar(f, QStringLiteral("4"), QDateTime(QDate(2024, 5, 2), QTime(10, 0)));
        auto r = MonthlyComparativeRun::linhas(QStringLiteral("4"));
        ASSERT_EQ(r->recordCount(), 3) << c.coluna;
        // The month is counted along with the rows, so they must come back in ascending order
        // starting from February.
        int mes = 2;
        for (r->first(); !r->eof(); r->next(), ++mes) {
            const QDate de(2024, mes, 1), ate(2024, mes, QDate(2024, mes, 1).daysInMonth());
            const Decimal pagos = independente("FORTITULOS", c.coluna, c.condicao, de, ate, f.empresas);
            const Decimal recebidos = independente("CLITITULOS", c.coluna, c.condicao, de, ate, f.empresas);
            EXPECT_EQ(r->field("MES").asInteger(), mes);
            EXPECT_EQ(r->field("PAGAMENTOS").asDecimal(), pagos) << c.coluna << " " << mes;
            EXPECT_EQ(r->field("RECEBIMENTOS").asDecimal(), recebidos) << c.coluna << " " << mes;
            // The difference stands in one column and the other is zero: payments of 500 and
            // receipts of 120 give DEFICT 380 and SUPERAVIT 0, and 0 - 380 equals 120 - 500.
            EXPECT_EQ(r->field("SUPERAVIT").asDecimal() - r->field("DEFICT").asDecimal(), recebidos - pagos);
            EXPECT_TRUE(r->field("DEFICT").asDecimal() == Decimal() ||
                        r->field("SUPERAVIT").asDecimal() == Decimal());
            // Without porEmpresa a row adds the companies together and so belongs to none.
            EXPECT_TRUE(r->field("CECODEMP").isNull());
        }
    }
    // The rows still stored are those of the last case, issue date with all titles.
    auto r = MonthlyComparativeRun::linhas(QStringLiteral("4"));
    r->last();
    EXPECT_EQ(r->field("MES_STRING").asString(), "ABR");
    EXPECT_EQ(r->field("DEFICT").asDecimal(), dec("380.00"))
        << "April by issue date, all titles: 500 against 120";
    EXPECT_EQ(r->field("SUPERAVIT").asDecimal(), dec("0"));
}

TEST_F(MonthlyComparativeTest, PerCompanyRowsDayBoundsAndAnEmptyPeriod)
{
    MonthlyComparativeFilter f = filtro();
    f.porEmpresa = true;
    // Given in reverse on purpose of the check below: the lines are expected by company code, then
    // by month.
    f.empresas = {QStringLiteral("0002"), QStringLiteral("0001")};
    f.mesInicial = 3;
    f.diaInicial = 5;  // from 5 March
    f.diaFinal = 31;   // April has 30 days: to 30 April
    f.baixaPagar = f.baixaReceber = SituacaoFluxo::Todos;
    f.dataPagar = f.dataReceber = DataFluxo::Vencimento;
    MonthlyComparativeRun::executar(f, QStringLiteral("6"), QDateTime(QDate(2024, 5, 2), QTime(10, 0)));
    auto r = MonthlyComparativeRun::linhas(QStringLiteral("6"));
    QStringList linhas;
    for (r->first(); !r->eof(); r->next())
        linhas << QStringLiteral("%1 %2/%3 %4 %5")
                      .arg(r->field("CECODEMP").asString())
                      .arg(r->field("MES").asInteger())
                      .arg(r->field("ANO").asInteger())
                      .arg(r->field("PAGAMENTOS").asDecimal().toString(2),
                           r->field("RECEBIMENTOS").asDecimal().toString(2));
    // 0001 from the 5th of March: nothing due; April: the 500.00 due on the
    // 30th. 0002: the 33.33 and 1.11 due on the 5th, the 9.99 received; April's 120.
    EXPECT_EQ(linhas, (QStringList{"0001 3/2024 0.00 0.00", "0001 4/2024 500.00 0.00",
                                   "0002 3/2024 34.44 9.99", "0002 4/2024 0.00 120.00"}));

    // A last month before the first: no month rows, and the run's old rows gone.
    f.mesFinal = 2;
    MonthlyComparativeRun::executar(f, QStringLiteral("6"), QDateTime(QDate(2024, 5, 2), QTime(11, 0)));
    EXPECT_EQ(MonthlyComparativeRun::linhas(QStringLiteral("6"))->recordCount(), 0);
}

}  // namespace
}  // namespace kv::finance::reports
