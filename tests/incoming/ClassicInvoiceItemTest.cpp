// The classic incoming invoice's item computations and running header sums,
// on exact decimals.

#include "incoming/ItemNotaEntradaClassica.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "incoming/TotaisCorrentesNota.h"
#include "support/DecimalText.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using incoming::ItemNotaClassica;
using incoming::TotaisCorrentesNota;
using incoming::ValoresItemClassico;

// Builds an item straight from its subtotal, with quantity and unit value left unset, so the tax
// functions are tested apart from the subtotal step. Situation 001 and ICMS type 1 are the cases
// in which the rates apply; a test that needs another case overwrites rtIpi or tipoIcms
// afterwards.
ItemNotaClassica itemDe(const char* subtotal, const char* ipi, const char* icms, const char* reducao = "0")
{
    ItemNotaClassica i;
    i.codigo = QStringLiteral("000001");
    i.subtotal = dec(subtotal);
    i.aliquotaIpi = dec(ipi);
    i.aliquotaIcms = dec(icms);
    i.reducaoIcms = dec(reducao);
    i.rtIpi = QStringLiteral("001");
    i.tipoIcms = QStringLiteral("1");
    return i;
}

TEST(ClassicInvoiceItemTest, SubtotalUsesTheUnitValueRoundedHalfUpToTheEntryPlaces)
{
    ItemNotaClassica i;
    i.quantidade = dec("3");
    i.valorUnitario = dec("12.3456");
    incoming::CalcularSubtotalItem(i, 2);
    // The unit value is rounded before it is multiplied: 12.3456 becomes 12.35, and 3 × 12.35 =
    // 37.05. Rounding the product instead would turn 37.0368 into 37.04.
    EXPECT_EQ(i.subtotal, dec("37.05"));
    EXPECT_EQ(incoming::arredondarEntrada(dec("12.3456"), 2), dec("12.35"));
    // An exact tie, which tells half up from half to even: the latter would give 12.34.
    EXPECT_EQ(incoming::arredondarEntrada(dec("12.345"), 2), dec("12.35"));
}

TEST(ClassicInvoiceItemTest, IpiSituationsTwoAndThreeMoveTheWholeSubtotal)
{
    // mostra is the expected return value, true just for situation 001, where IPI is charged. The
    // other two keep the 10 % rate on the item but must end with an IPI of 0 and the full 100 in
    // isentas or outras.
    struct Caso {
        const char* situacao;
        const char* isentas;
        const char* outras;
        bool mostra;
    } casos[] = {{"002", "100", "0", false}, {"003", "0", "100", false}, {"001", "0", "0", true}};
    for (const Caso& c : casos) {
        ItemNotaClassica i = itemDe("100", "10", "0");
        i.rtIpi = QLatin1String(c.situacao);
        EXPECT_EQ(incoming::CalcularIpiItem(i), c.mostra) << c.situacao;
        EXPECT_EQ(i.isentasIpi, dec(c.isentas)) << c.situacao;
        EXPECT_EQ(i.outrasIpi, dec(c.outras)) << c.situacao;
        EXPECT_EQ(i.ipi, c.mostra ? dec("10") : dec("0")) << c.situacao;
    }
}

TEST(ClassicInvoiceItemTest, IcmsBaseTakesTheIpiAndTheReduction)
{
    // The reduction cuts the subtotal and not the IPI: 100 less 20 % is 80, plus 10 of IPI is
    // 90.00, and 18 % of that is 16.20. Reducing the sum of both would give 88.
    struct Caso {
        const char* reducao;
        bool ipiNaBase;
        const char* base;
        const char* icms;
    } casos[] = {{"0", true, "110.00", "19.80"}, {"20", true, "90.00", "16.20"}, {"0", false, "100", "18.00"}};
    for (const Caso& c : casos) {
        ItemNotaClassica i = itemDe("100.00", "10", "18", c.reducao);
        // The IPI has to be on the item before the ICMS base is built, because the first two bases
        // contain its 10.00.
        incoming::CalcularIpiItem(i);
        incoming::CalcularImpostosItem(i, c.ipiNaBase);
        EXPECT_EQ(i.ipi, dec("10.00"));
        EXPECT_EQ(i.baseIcms, dec(c.base)) << c.reducao << c.ipiNaBase;
        EXPECT_EQ(i.icms, dec(c.icms)) << c.reducao << c.ipiNaBase;
    }
    // Without a rate the ICMS is 0 and the base stays as it was.
    ItemNotaClassica semAliquota = itemDe("100", "0", "0");
    // Non-zero starting values tell the two outcomes apart: the 9 must be cleared, while the 55
    // must survive the call.
    semAliquota.baseIcms = dec("55");
    semAliquota.icms = dec("9");
    incoming::CalcularImpostosItem(semAliquota, true);
    EXPECT_EQ(semAliquota.icms, dec("0"));
    EXPECT_EQ(semAliquota.baseIcms, dec("55"));
}

TEST(ClassicInvoiceItemTest, IcmsTypesTwoAndThreeAndTheCentsRoundHalfAwayFromZero)
{
    ItemNotaClassica isento = itemDe("80", "0", "18");
    isento.tipoIcms = QStringLiteral("2");
    incoming::CalcularIcmsItem(isento, false);
    EXPECT_EQ(isento.isentas, dec("80"));
    // The item still came in with a rate of 18; type 2 clears the rate itself as well as moving
    // the 80 to isentas.
    EXPECT_EQ(isento.aliquotaIcms, dec("0"));
    ItemNotaClassica outras = itemDe("80", "0", "18");
    outras.tipoIcms = QStringLiteral("3");
    incoming::CalcularIcmsItem(outras, false);
    EXPECT_EQ(outras.outras, dec("80"));
    EXPECT_EQ(outras.icms, dec("0"));
    // 12.5 % of 0.20 is 0.025: half a cent goes up.
    ItemNotaClassica meio = itemDe("0.20", "0", "12.5");
    incoming::CalcularIcmsItem(meio, false);
    // Half to even would give 0.02 here, so this case fixes the direction of the tie.
    EXPECT_EQ(meio.icms, dec("0.03"));
}

TEST(ClassicInvoiceItemTest, ProductDefaultsFillWhatTheItemLacks)
{
    incoming::ProdutoItemClassico p;
    p.registro = 7;
    p.descricao = QStringLiteral("PARAFUSO");
    p.unidade = QStringLiteral("UN");
    p.situacaoIpi = QStringLiteral("001");
    p.valorCompra = dec("4.5678");
    p.aliquotaIpi = dec("5");
    ItemNotaClassica i;
    // A supplier's state without an ICMS rate gives 0, and so does the item of
    // a product without a rate.
    incoming::AplicarProdutoItem(i, p, dec("0"), 2);
    EXPECT_EQ(i.produto, 7);
    // The purchase price becomes the unit value at the places passed as the last argument: 4.5678
    // to two places is 4.57.
    EXPECT_EQ(i.valorUnitario, dec("4.57"));
    EXPECT_EQ(i.aliquotaIpi, dec("5"));
    EXPECT_EQ(i.aliquotaIcms, dec("0"));
    EXPECT_EQ(i.unidade, "UN");
    ItemNotaClassica comEstado;
    incoming::AplicarProdutoItem(comEstado, p, dec("12"), 2);
    // The state's rate reaches the item even though the product carries no ICMS rate of its own.
    EXPECT_EQ(comEstado.aliquotaIcms, dec("12"));
}

TEST(ClassicInvoiceItemTest, TypedCodesAndRatesAsTheGridTakesThem)
{
    // A short code is padded with zeros to three digits, and 060 below is already that long. The
    // flag decides what a blank means: true falls back to 001, false leaves it empty.
    EXPECT_EQ(incoming::SituacaoDigitada(QStringLiteral("2"), true), "002");
    EXPECT_EQ(incoming::SituacaoDigitada(QStringLiteral(" "), true), "001");
    EXPECT_EQ(incoming::SituacaoDigitada(QString(), false), "");
    EXPECT_EQ(incoming::SituacaoDigitada(QStringLiteral("060"), false), "060");
    // The accepted range is 0 up to but not including 100: both 0 and 99.99 pass, -0.01 and 100 do
    // not.
    EXPECT_FALSE(incoming::AliquotaIpiValida(dec("-0.01")));
    EXPECT_TRUE(incoming::AliquotaIpiValida(dec("0")));
    EXPECT_TRUE(incoming::AliquotaIpiValida(dec("99.99")));
    EXPECT_FALSE(incoming::AliquotaIpiValida(dec("100")));
    EXPECT_TRUE(incoming::NaturezaComEmpresaOrigem(QStringLiteral("1223")));
    EXPECT_FALSE(incoming::NaturezaComEmpresaOrigem(QStringLiteral("1102")));
}

TEST(ClassicInvoiceItemTest, RunningSumsFollowEachChangeAndADeletionTakesExactlyItsAmountsOff)
{
    TotaisCorrentesNota t;
    t.frete = dec("10");
    t.seguro = dec("2");
    t.outrasDespesas = dec("1");
    t.icmsRetido = dec("3");
    t.desconto = dec("4");

    ItemNotaClassica a = itemDe("100.00", "10", "18");
    incoming::CalcularIpiItem(a);
    incoming::CalcularImpostosItem(a, true);
    // The snapshot holds what the current item has already added to the sums. It is cleared before
    // a new item, so that the item's full amounts count as the difference.
    t.limparInstantaneo();
    t.somarDiferenca(ValoresItemClassico::de(a));
    // Posting the same item again adds nothing.
    t.somarDiferenca(ValoresItemClassico::de(a));
    EXPECT_EQ(t.subtotal, dec("100"));
    EXPECT_EQ(t.icms, dec("19.80"));
    // Goods 100 + IPI 10 + freight 10 + insurance 2 + other expenses 1 + retained ICMS 3 -
    // discount 4 = 122. The ordinary ICMS of 19.80 is not added.
    EXPECT_EQ(t.total, dec("122"));

    ItemNotaClassica b = itemDe("50.00", "0", "12");
    incoming::CalcularImpostosItem(b, true);
    // Without this the snapshot would still hold the first item, and posting 50 would add 50 - 100
    // = -50 to the subtotal.
    t.limparInstantaneo();
    t.somarDiferenca(ValoresItemClassico::de(b));
    // b changes: only the difference goes in.
    t.tirarInstantaneo(ValoresItemClassico::de(b));
    b.subtotal = dec("60.00");
    incoming::CalcularImpostosItem(b, true);
    t.somarDiferenca(ValoresItemClassico::de(b));
    EXPECT_EQ(t.subtotal, dec("160"));
    // 19.80 from the first item plus 12 % of 60.00, which is 7.20. The 6.00 that the second item
    // had at a subtotal of 50.00 has been replaced, not added to.
    EXPECT_EQ(t.icms, dec("27.00"));
    EXPECT_EQ(t.baseIcms, dec("170"));

    t.subtrairItem(ValoresItemClassico::de(a));
    EXPECT_EQ(t.subtotal, dec("60"));
    EXPECT_EQ(t.ipi, dec("0"));
    EXPECT_EQ(t.icms, dec("7.20"));
    EXPECT_EQ(t.baseIcms, dec("60"));
    // The remaining 60 plus the header amounts, which net to 10 + 2 + 1 + 3 - 4 = 12 and are
    // untouched by the deletion.
    EXPECT_EQ(t.total, dec("72"));
}

TEST(ClassicInvoiceItemTest, DiscountPercentageOfTheGoodsRoundsHalfUp)
{
    std::vector<ItemNotaClassica> itens(2);
    itens[0].quantidade = dec("1");
    itens[0].valorUnitario = dec("1000.005");
    itens[1].quantidade = dec("2");
    itens[1].valorUnitario = dec("117.28");
    // The goods are summed from quantity times unit value, without rounding: 1000.005 + 2 × 117.28
    // = 1234.565. The items' subtotals were not computed here.
    EXPECT_EQ(incoming::SomarProdutos(itens), dec("1234.565"));
    TotaisCorrentesNota t;
    const Decimal dez = dec("10");
    t.calcularDesconto(incoming::SomarProdutos(itens), &dez, 2);
    // 10 % of 1234.565 is 123.4565, stored to two places. The percentage goes in by pointer, so
    // null can mean that none was typed, which differs from a typed 0.
    EXPECT_EQ(t.desconto, dec("123.46"));
    // No percentage typed: the typed discount stays.
    t.desconto = dec("5");
    t.calcularDesconto(incoming::SomarProdutos(itens), nullptr, 2);
    EXPECT_EQ(t.desconto, dec("5"));
}

}  // namespace
}  // namespace kv::test
