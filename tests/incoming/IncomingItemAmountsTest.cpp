// The incoming item editor's amounts: subtotal, IPI, ICMS base, tax
// substitution and total, on the worked figures.

#include "incoming/ItemNotaEntrada.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using incoming::ValoresItemEntrada;
namespace ie = incoming::item_entrada;

// Works one item through: 3 × 10.00 = 30.00, less 10 % is 27.00, and 10 % IPI on that is 2.70. The
// caller stores each result in the item itself, because the base and the total read valorIpi from
// there.
TEST(IncomingItemAmountsTest, DiscountIpiAndTheIpiInTheIcmsBase)
{
    ValoresItemEntrada v;
    v.quantidade = dec("3");
    v.unitario = dec("10.00");
    v.descontoPercentual = dec("10");
    v.aliquotaIpi = dec("10");
    const Decimal s = ie::CalcularSubTotal(v);
    EXPECT_EQ(s, dec("27.0000"));
    v.valorIpi = ie::CalcularValorIPI(v, s);
    EXPECT_EQ(v.valorIpi, dec("2.70"));
    EXPECT_EQ(ie::CalcularBaseICMS(v, s), dec("27.0000")) << "IPI stays out unless asked";
    // The flag moves only the ICMS base, from 27.00 to 29.70. The total adds the IPI with or
    // without it, as the substitution test shows with the flag unset.
    v.ipiNaBaseIcms = true;
    EXPECT_EQ(ie::CalcularBaseICMS(v, s), dec("29.70"));
    EXPECT_EQ(ie::CalcularTotal(v, s), dec("29.70"));
}

TEST(IncomingItemAmountsTest, SubstitutionIsAddedToTheTotalOnlyWhenRetained)
{
    ValoresItemEntrada v;
    v.aliquotaIva = dec("40");
    v.valorIpi = dec("10.00");
    v.aliquotaIcmsSubs = dec("18");
    v.valorIcms = dec("18.00");
    const Decimal s = dec("100.00");
    // CalcularTotal also fills the substitution fields of v, so it has to run before they are
    // read. The base is (100.00 + 10.00) × 1.40 = 154.00, 18 % of it is 27.72, and taking off the
    // item's own ICMS of 18.00 leaves 9.72 retained.
    EXPECT_EQ(ie::CalcularTotal(v, s), dec("110.00"));
    EXPECT_EQ(v.baseSubs, dec("154.00"));
    EXPECT_EQ(v.valorIcmsSubs, dec("27.72"));
    EXPECT_EQ(v.valorRetido, dec("9.72"));
    v.retidoNaNota = true;
    // The same 9.72 now enters the total: 110.00 + 9.72 = 119.72.
    EXPECT_EQ(ie::CalcularTotal(v, s), dec("119.72"));

    // The copy still has retidoNaNota set and the 9.72 worked out above, so the result depends on
    // produto alone to keep the substitution out.
    ValoresItemEntrada servico = v;
    servico.produto = false;
    servico.valorIpi = Decimal();
    EXPECT_EQ(ie::CalcularTotal(servico, s), dec("100.00")) << "a service carries no substitution";
}

TEST(IncomingItemAmountsTest, EmptyAmountsGiveZeroWithoutFailing)
{
    // A complementary item of 0 × 0, a missing rate, a base of nothing.
    ValoresItemEntrada v;
    const Decimal s = ie::CalcularSubTotal(v);
    EXPECT_EQ(s, Decimal());
    EXPECT_EQ(ie::CalcularTotal(v, s), Decimal());
    // A rate left at zero gives zero tax even on a base of 100.
    EXPECT_EQ(ie::CalcularValorIPI(v, dec("100")), Decimal());
    v.aliquotaIcms = dec("18");
    // A negative base is taken as no base: the result is zero, not -0.18.
    EXPECT_EQ(ie::CalcularValorICMS(v, dec("-1")), Decimal());
    // Withholdings keep four places: 33.3333 × 1.65 % = 0.5500 (0.54999945).
    EXPECT_EQ(ie::CalcularValorTaxa(dec("33.3333"), dec("1.65")), dec("0.5500"));
    EXPECT_EQ(ie::CalcularValorTaxa(dec("0"), dec("1.65")), Decimal());
}

TEST(IncomingItemAmountsTest, TypedTaxValuesSurviveLeavingTheirRateUnlessItChangedOrIsZero)
{
    ValoresItemEntrada base;
    base.aliquotaIpi = dec("10");
    base.aliquotaIcms = dec("18");
    base.baseIcms = dec("100.00");
    const Decimal s = dec("100.00");
    const struct {
        const char* porque;
        const char* ipiDigitado;
        bool alterada;
        const char* ipi;
    } casos[] = {
        {"typed value kept", "12.34", false, "12.34"},
        {"rate changed", "12.34", true, "10.00"},
        {"nothing typed", "0", false, "10.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        ValoresItemEntrada v = base;
        // A value on the item stays only if it is not zero and the rate did not change. Otherwise
        // it is worked out again, here as 10 % of 100.00 = 10.00.
        v.valorIpi = dec(c.ipiDigitado);
        ie::SairAliquotaIpi(v, s, c.alterada);
        EXPECT_EQ(v.valorIpi, dec(c.ipi));

        ValoresItemEntrada w = base;
        w.valorIcms = dec(c.ipiDigitado);
        // No subtotal is passed here: the ICMS comes from the item's own baseIcms, 18 % of 100.00
        // = 18.00. Starting again from base keeps the IPI case from affecting it.
        ie::SairAliquotaIcms(w, c.alterada);
        EXPECT_EQ(w.valorIcms, c.alterada || std::string(c.ipiDigitado) == "0" ? dec("18.00") : dec(c.ipiDigitado));
    }

    // The IPI going into the ICMS base moves the base, and the ICMS follows it;
    // an unchanged base keeps a typed ICMS.
    ValoresItemEntrada v = base;
    v.valorIcms = dec("5.00");
    // Without the IPI the base comes out at 100.00, the value it already had, so the typed 5.00 is
    // left alone.
    ie::RecalcularBaseIcms(v, s);
    EXPECT_EQ(v.valorIcms, dec("5.00"));
    v.ipiNaBaseIcms = true;
    v.valorIpi = dec("10.00");
    // The base goes from 100.00 to 110.00, and that change overwrites the typed ICMS with 18 % of
    // 110.00.
    ie::RecalcularBaseIcms(v, s);
    EXPECT_EQ(v.baseIcms, dec("110.00"));
    EXPECT_EQ(v.valorIcms, dec("19.80"));
}

}  // namespace
}  // namespace kv::test
