/*
 * Checks order arithmetic against hand-worked figures: item values, cascading order discounts, the
 * spreading of those discounts over the products, and the numbering of new rows. Rows are keyed by
 * column name, so a test builds its inputs with item() or through SalesOrder, runs a calculation
 * and reads the written columns back. The totals test computes its item values first, while the
 * share test hands over product rows whose values are still missing.
 */
#include "sales/OrderValues.h"

#include <gtest/gtest.h>

namespace kv::sales {
namespace {

// Amounts are parsed from text, so 17.82 is compared as a decimal and not as the nearest binary
// double.
Decimal d(const char* text)
{
    return Decimal::fromString(text);
}

// Fills the inputs alone; discount, subtotal, tax and total columns are absent until a calculation
// writes them. A service uses the same row, with `ipi` carrying its ISS rate.
OrderRow item(double qtde, const char* preco, const char* desconto, const char* ipi, const char* icms,
              const char* tipoIcms)
{
    OrderRow r;
    r.insert("IT_QUANTIDADE", qtde);
    setDecimal(r, "IT_VLRUNITARIO", d(preco));
    setDecimal(r, "IT_ALQDESCONTO", d(desconto));
    setDecimal(r, "IT_ALQIPI", d(ipi));
    setDecimal(r, "IT_ALQICMS", d(icms));
    r.insert("IT_RTICMSTIPO", tipoIcms);
    return r;
}

TEST(OrderValuesTest, AProductItemsValuesFollowItsIcmsBaseKind)
{
    // 2 x 50.00 less 10% leaves 90.00, and 10% IPI on that is 9.00. Kind 2 takes the 18% ICMS on
    // 99.00, IPI included (17.82); kind 1 takes it on 90.00 (16.20); the empty kind and kind 3
    // give zero, with the other values unchanged.
    struct Case {
        const char* tipo;
        const char* icms;
    } cases[] = {{"2", "17.82"}, {"1", "16.20"}, {"", "0.00"}, {"3", "0.00"}};
    for (const Case& c : cases) {
        OrderRow r = item(2, "50.00", "10", "10", "18", c.tipo);
        calcularItemProduto(r);
        EXPECT_EQ(decimalOf(r, "IT_VLRDESCONTO"), d("10.00")) << c.tipo;
        EXPECT_EQ(decimalOf(r, "IT_VLRSUBTOTAL"), d("90.00")) << c.tipo;
        EXPECT_EQ(decimalOf(r, "IT_VLRIPI"), d("9.00")) << c.tipo;
        EXPECT_EQ(decimalOf(r, "IT_VLRICMS"), d(c.icms)) << "ICMS kind '" << c.tipo << "'";
        EXPECT_EQ(decimalOf(r, "IT_VLRTOTAL"), d("99.00")) << c.tipo;
    }
}

TEST(OrderValuesTest, AServiceKeepsItsIssOutOfItsTotal)
{
    OrderRow r = item(3, "80.00", "0", "5", "0", "");
    calcularItemServico(r);
    // The ISS sits in the IPI columns: 5% of 240.00 is 12.00, which a product would have added to
    // its total.
    EXPECT_EQ(decimalOf(r, "IT_VLRIPI"), d("12.00"));
    EXPECT_EQ(decimalOf(r, "IT_VLRTOTAL"), d("240.00"));
}

TEST(OrderValuesTest, TheDiscountsCascadeAndTheTotalsAddUp)
{
    SalesOrder o;
    o.produtos << item(10, "100.00", "0", "0", "0", "1");
    calcularItemProduto(o.produtos[0]);
    setDecimal(o.header, "PV_PERCDESC1", d("10"));
    setDecimal(o.header, "PV_PERCDESC2", d("5"));
    setDecimal(o.header, "PV_VLRFRETE", d("7.50"));
    OrderRow s = item(1, "20.00", "0", "2", "0", "");
    calcularItemServico(s);
    // The service is computed but not yet in the order, so these totals cover the product alone.
    // The second discount works on what the first left: 10% of 1000 is 100, then 5% of 900 is 45,
    // not 50. Freight enters only totalComDespesas: 855 + 7.50.
    const OrderTotals semServico = calcularTotaisPedido(o);
    EXPECT_EQ(semServico.desconto1, d("100"));
    EXPECT_EQ(semServico.desconto2, d("45"));
    EXPECT_EQ(semServico.descontoTotal(), d("145"));
    EXPECT_EQ(semServico.totalPedido, d("855"));
    EXPECT_EQ(semServico.totalComDespesas, d("862.50"));
    EXPECT_EQ(formatarValor(semServico.totalComDespesas), "862,50");

    o.servicos << s;
    const OrderTotals t = calcularTotaisPedido(o);
    EXPECT_EQ(t.base, d("1020"));
    EXPECT_EQ(t.iss, d("0.40"));
    EXPECT_EQ(t.itens, 2);
    EXPECT_DOUBLE_EQ(t.quantidade, 11);
    EXPECT_EQ(formatarValor(d("1234567.891")), "1.234.567,89");
    EXPECT_EQ(formatarValor(d("-1234.5"), 3), "-1.234,500");
    // Rounding comes before grouping: 999.5 without decimals becomes 1000 and so gains a thousands
    // dot.
    EXPECT_EQ(formatarValor(d("999.5"), 0), "1.000");
}

// Three items whose shares do not round evenly, with and without IPI: the
// shares always sum to D1 + D2 and the largest item takes the difference.
TEST(OrderValuesTest, TheSharesAlwaysSumToTheOrderDiscounts)
{
    for (const char* ipi : {"0", "10"}) {
        SalesOrder o;
        o.produtos << item(1, "33.33", "0", ipi, "0", "1") << item(1, "33.33", "0", ipi, "0", "1")
                   << item(1, "66.67", "0", ipi, "0", "1");
        o.servicos << item(1, "100.00", "0", "0", "0", "");
        calcularItemServico(o.servicos[0]);
        setDecimal(o.header, "PV_PERCDESC1", d("7"));
        setDecimal(o.header, "PV_PERCDESC2", d("3"));
        // The products were not run through calcularItemProduto, so this call has to fill their
        // values as well as the shares. The service's 100.00 stays out of the base: 7% of 133.33,
        // then 3% of the remaining 123.9969.
        const OrderTotals t = calcularDescontoRateado(o);
        Decimal soma;
        for (const OrderRow& r : o.produtos)
            soma += decimalOf(r, "IT_VLRDESCRATEIO");
        // Bp = 133.33: D1 = 9.3331, D2 = 3.72; together 13.05.
        EXPECT_EQ(soma, d("13.05")) << "IPI " << ipi;
        EXPECT_EQ(decimalOf(o.servicos[0], "IT_VLRDESCRATEIO"), Decimal()) << "services take no share";
        EXPECT_EQ(decimalOf(o.produtos[2], "IT_VLRSUBTOTAL"),
                  d("66.67") - decimalOf(o.produtos[2], "IT_VLRDESCRATEIO"));
        EXPECT_EQ(t.produtos, d("133.33")) << "the shares are inside the products' value";
    }
    // No discount: every share back to 0.
    SalesOrder o;
    o.produtos << item(1, "10", "0", "0", "0", "1");
    // A share left from an earlier discount: unless it is cleared, the total would stay at 7
    // instead of 10.
    setDecimal(o.produtos[0], "IT_VLRDESCRATEIO", d("3"));
    calcularDescontoRateado(o);
    EXPECT_EQ(decimalOf(o.produtos[0], "IT_VLRDESCRATEIO"), Decimal());
    EXPECT_EQ(decimalOf(o.produtos[0], "IT_VLRTOTAL"), d("10"));
}

TEST(OrderValuesTest, NewItemsTakeTheNumberAboveTheHighest)
{
    SalesOrder o;
    o.header.insert("PV_REGISTRO", 9);
    setDecimal(o.header, "PV_COMISSAOVENDEDOR", d("3.5"));
    // Asking for a new row does not add it to the order, so the loop below still starts at number
    // 1. Services count from 10001, apart from the products.
    EXPECT_EQ(integerOf(o.novoItemProduto(), "IT_NUMERO"), 1);
    EXPECT_EQ(integerOf(o.novoItemServico(), "IT_NUMERO"), 10001);
    for (int i = 0; i < 3; ++i)
        o.produtos << o.novoItemProduto();
    // The argument is a position from 0, not an IT_NUMERO. With items 1 and 3 left, counting rows
    // would give 3 again; the highest number plus one gives 4.
    o.removerProduto(1);  // items 1 and 3 are left
    const OrderRow novo = o.novoItemProduto();
    EXPECT_EQ(integerOf(novo, "IT_NUMERO"), 4);
    EXPECT_EQ(decimalOf(novo, "IT_ALQCOMISSAO"), d("3.5"));
    EXPECT_EQ(textOf(novo, "IT_ESTOQUE"), "S");
    EXPECT_DOUBLE_EQ(measureOf(novo, "IT_QUANTIDADE"), 1);
    EXPECT_FALSE(o.novoItemServico().contains("IT_QUANTIDADE"));

    o.definirProgramacao(3, {{0, 0, QDate(2026, 1, 5), 1}, {0, 0, QDate(2026, 1, 6), 2}});
    o.definirProgramacao(3, o.programacaoDoItem(3).mid(1));  // row 1 deleted
    // The argument is the item, the result a schedule row: row 2 is the one left, so the next is
    // 3, although one row remains.
    EXPECT_EQ(o.proximaProgramacao(3), 3);
}

}  // namespace
}  // namespace kv::sales
