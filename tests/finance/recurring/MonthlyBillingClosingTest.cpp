#include "finance/recurring/MonthlyBillingClosing.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

Decimal d(const char* t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

using C = MonthlyBillingClosing;

C::Regras regras(const char* baseMinima = "0")
{
    C::Regras r;
    r.minimoIrrf = d("10.00");
    r.minimoInss = d("10.00");
    r.baseMinimaPisCofins = d(baseMinima);
    r.aliquotaPis = d("0.65");
    r.aliquotaCofins = d("3.00");
    return r;
}

// IRRF under its minimum stays in the title and is still written on the
// invoice and withheld for the title's line; ISS always leaves the title.
TEST(MonthlyBillingClosingTest, MinimumsAndIss)
{
    C::Impostos t{d("50.03"), d("9.00"), d("11.00"), {}, {}};
    const C::Fechamento f = C::fechar(true, d("1000.50"), t, t, t, regras(), {});
    EXPECT_EQ(f.valorTitulo, d("939.47"));  // 1000.50 - 50.03 - 11.00
    EXPECT_EQ(f.gravados.irrf, d("9.00"));
    EXPECT_EQ(f.retidos.irrf, d("9.00"));
    EXPECT_EQ(f.base, Decimal());

    // A delivery note withholds nothing and keeps its gross total.
    const C::Fechamento ro = C::fechar(false, d("1000.50"), t, t, t, regras(), {});
    EXPECT_EQ(ro.valorTitulo, d("1000.50"));
    EXPECT_EQ(ro.gravados.iss, Decimal());
    EXPECT_EQ(ro.calculados.iss, Decimal());
}

// The accumulated base: under the minimum nothing; over it, PIS and COFINS
// of the whole base less what the month's earlier invoices withheld; more
// than the gross total, the gross total shared by the rates.
TEST(MonthlyBillingClosingTest, AccumulatedBaseOfPisAndCofins)
{
    const C::Fechamento primeira = C::fechar(true, d("1000.00"), {}, {}, {}, regras("5000.00"), {});
    EXPECT_EQ(primeira.base, d("1000.00"));
    EXPECT_EQ(primeira.gravados.pis, Decimal());
    EXPECT_EQ(primeira.valorTitulo, d("1000.00"));

    // 3,000.00 earlier, withholding nothing, then 2,500.00: base 5,500.00.
    const C::Fechamento segunda =
        C::fechar(true, d("2500.00"), {}, {}, {}, regras("5000.00"), {d("3000.00"), {}, {}});
    EXPECT_EQ(segunda.base, d("5500.00"));
    EXPECT_EQ(segunda.gravados.pis, d("35.75"));
    EXPECT_EQ(segunda.gravados.cofins, d("165.00"));
    EXPECT_EQ(segunda.retidos.cofins, d("165.00"));
    EXPECT_EQ(segunda.valorTitulo, d("2299.25"));

    // Earlier invoices withheld 20.00 and 90.00 of it.
    const C::Fechamento menos =
        C::fechar(true, d("2500.00"), {}, {}, {}, regras("5000.00"), {d("3000.00"), d("20.00"), d("90.00")});
    EXPECT_EQ(menos.gravados.pis, d("15.75"));
    EXPECT_EQ(menos.gravados.cofins, d("75.00"));

    // A small invoice after a large month: the due PIS and COFINS pass its
    // gross total, which is shared 0.65 : 3.00.
    const C::Fechamento pequena =
        C::fechar(true, d("100.00"), {}, {}, {}, regras("5000.00"), {d("9000.00"), {}, {}});
    EXPECT_EQ(pequena.gravados.pis, d("17.81"));
    EXPECT_EQ(pequena.gravados.cofins, d("82.19"));
    EXPECT_EQ(pequena.valorTitulo, Decimal());
}

}  // namespace
}  // namespace kv::finance::recurring

#include "RecurringFixture.h"

namespace kv::finance::recurring {
namespace {

class MonthlyBillingAccumulatedTest : public RecurringTest {};

// The month's service invoices of the client count; delivery notes
// (status 4), cancelled invoices, other months, clients and companies don't.
TEST_F(MonthlyBillingAccumulatedTest, AccumulatedBaseReadsTheMonthsServiceInvoices)
{
    const char* linhas[][6] = {
        {"0001", "1", "2024-04-03", "1", "3000.00", "S"}, {"0001", "1", "2024-04-20", "1", "500.00", "S"},
        {"0001", "1", "2024-04-20", "4", "700.00", "S"},  {"0001", "1", "2024-05-01", "1", "900.00", "S"},
        {"0001", "2", "2024-04-03", "1", "800.00", "S"},  {"0002", "1", "2024-04-03", "1", "600.00", "S"},
        {"0001", "1", "2024-04-03", "1", "400.00", "E"},
    };
    int registro = 0;
    for (const auto& l : linhas)
        insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAEMISSAO, NF_STATUS, "
               "NF_VLRSUBITEM, "
               "NF_VLRPIS, NF_TIPO) values (?, ?, ?, ?, ?, ?, 1, ?)",
               {++registro, l[0], QString::fromLatin1(l[1]).toInt(), l[2], l[3], l[4], l[5]});
    exec(QStringLiteral(
        "insert into NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAEMISSAO, NF_VLRSUBITEM, "
        "NF_TIPO, NF_CANCELA) values (99, '0001', 1, '2024-04-05', 250, 'S', 1)"));
    const MonthlyBillingClosing::Acumulado a = MonthlyBillingClosing::acumulado(1, 4, 2024);
    EXPECT_EQ(a.base, dec("3500.00"));
    EXPECT_EQ(a.pis, dec("2"));
    EXPECT_EQ(a.cofins, Decimal());
}

}  // namespace
}  // namespace kv::finance::recurring
