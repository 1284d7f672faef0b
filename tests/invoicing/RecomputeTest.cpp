/*
 * Checks how an invoice's items and header totals are recomputed from their rates, subtotals and
 * the invoice discount. Each test builds an invoice in the data module's datasets, sets the
 * discount on the header, runs the recompute and reads the figures back. Recomputing the items
 * spreads the discount and refreshes the header; recomputing the total alone only sums the lines
 * into it. Changing a header value spreads nothing by itself, so the recompute has to come after
 * the last change.
 */
#include "NotaSaidaFixture.h"

#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/RecalculoItens.h"

namespace kv::test {
namespace {

class RecomputeTest : public NotaSaidaTest {
protected:
    // Goods items of the given totals at 18 %, one unit each.
    void notaComItens(std::initializer_list<const char*> totais, const char* desconto)
    {
        novaNota();
        for (const char* t : totais)
            adicionarItem({.base = t, .icms = "0", .subtotal = t, .total = t},
                          [&](db::DataSet& it) { it.setValue("IT_QUANTIDADE", 1.0); });
        // The discount goes on the header after the items are in, and they keep their full totals
        // until the recompute runs.
        h().setValue("NF_VLRDESCNOTA", dec(desconto));
    }
    Decimal doItem(int numero, const char* campo)
    {
        // Moves the item dataset to the wanted line before reading. If the line is missing the
        // test fails here but still reads the current record.
        EXPECT_TRUE(itens().locate("IT_NUMERO", numero));
        return item(campo);
    }
};

TEST_F(RecomputeTest, TheInvoiceDiscountIsSpreadByTheItemsTotals)
{
    notaComItens({"100", "300"}, "40");
    EXPECT_EQ(cab("NF_VLRSUBITEM"), dec("400"));
    invoicing::RecalcularItens(*dm);
    // The rate is 40 / 400 = 10 %, so the items carry 10.00 and 30.00 of the discount.
    EXPECT_EQ(cab("NF_ALQDESCONTO"), dec("10.0000"));
    EXPECT_EQ(doItem(1, "IT_VLRDESCRATEIO"), dec("10.00"));
    EXPECT_EQ(doItem(2, "IT_VLRDESCRATEIO"), dec("30.00"));
    EXPECT_EQ(doItem(1, "IT_VLRTOTAL"), dec("90.00"));
    EXPECT_EQ(doItem(2, "IT_VLRTOTAL"), dec("270.00"));
    EXPECT_EQ(doItem(2, "IT_VLRSUBTOTAL"), dec("270.00"));
    EXPECT_EQ(doItem(2, "IT_VLRBASEICMS"), dec("270.00"));
    // 18 % of the discounted 270.00; with the 16.20 of item 1 it makes the header's 64.80.
    EXPECT_EQ(doItem(2, "IT_VLRICMS"), dec("48.60"));
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("360"));
    EXPECT_EQ(cab("NF_VLRICMS"), dec("64.80"));

    // Saved, opened again and recomputed: the same shares.
    const int nota = dm->registroNota();
    gravar();
    // Reopening shows that the rate is taken from the undiscounted totals. Based on the stored 90
    // + 270 = 360 it would be 11.11 %, and the discount would grow with each recompute.
    dm->LocalizarRegistro(nota);
    h().edit();
    invoicing::RecalcularItens(*dm);
    EXPECT_EQ(cab("NF_ALQDESCONTO"), dec("10.0000"));
    EXPECT_EQ(doItem(1, "IT_VLRDESCRATEIO"), dec("10.00"));
    EXPECT_EQ(doItem(1, "IT_VLRTOTAL"), dec("90.00"));
    EXPECT_EQ(doItem(2, "IT_VLRTOTAL"), dec("270.00"));

    // No discount any more: the undiscounted values come back.
    h().setValue("NF_VLRDESCNOTA", dec("0"));
    // With a discount of zero the item totals must return to 100 and 300, so the earlier shares
    // are undone and not just left in place.
    invoicing::RecalcularItens(*dm);
    EXPECT_EQ(cab("NF_ALQDESCONTO"), dec("0"));
    EXPECT_EQ(doItem(1, "IT_VLRTOTAL"), dec("100.00"));
    EXPECT_EQ(doItem(2, "IT_VLRSUBTOTAL"), dec("300.00"));
    EXPECT_EQ(doItem(2, "IT_VLRDESCRATEIO"), dec("0"));
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("400"));
}

TEST_F(RecomputeTest, AShareThatRoundsToNothingIsNotSpread)
{
    // 0.01 over 300 gives each item of 100 a share of about 0.0033, which rounds to 0.00. The cent
    // isn't moved to any one item.
    notaComItens({"100", "100", "100"}, "0.01");
    invoicing::RecalcularItens(*dm);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(doItem(n, "IT_VLRDESCRATEIO"), dec("0"));
        EXPECT_EQ(doItem(n, "IT_VLRTOTAL"), dec("100"));
    }
}

TEST_F(RecomputeTest, ADiscountWithoutABaseSpreadsNothing)
{
    // The items add up to zero, so there is nothing to divide the 10 by; the rate must come out as
    // 0 without an exception.
    notaComItens({"0", "0"}, "10");
    EXPECT_NO_THROW(invoicing::RecalcularItens(*dm));
    EXPECT_EQ(cab("NF_ALQDESCONTO"), dec("0"));
    EXPECT_EQ(doItem(1, "IT_VLRDESCRATEIO"), dec("0"));
}

TEST_F(RecomputeTest, ImportAndComplementaryInvoicesAreLeftAlone)
{
    // Each pass begins a new invoice, so only one of the two conditions holds at a time. An
    // ordinary invoice would give item 1 a total of 90 here.
    for (const char* caso : {"I", "C"}) {
        notaComItens({"100", "300"}, "40");
        if (QLatin1String(caso) == QLatin1String("I"))
            h().setValue("NF_TIPO", "I");
        else
            h().setValue("NF_COMPLEMENTAR", "S");
        invoicing::RecalcularItens(*dm);
        EXPECT_EQ(doItem(1, "IT_VLRTOTAL"), dec("100")) << caso;
        EXPECT_EQ(doItem(1, "IT_VLRDESCRATEIO"), dec("0")) << caso;
    }
}

TEST_F(RecomputeTest, AnItemIsRebuiltFromItsRates)
{
    // The 10 % reduction of the PIS and COFINS base is reached from the item through product 5 and
    // its fiscal class code.
    exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO, CF_ALQ_REDUCAO_PISCOFINS) values (1, '8471', 10)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CLASSFISCAL) values (5, '0001', '8471')");
    novaNota();
    adicionarItem({.aliquota = "0", .base = "0", .icms = "0", .subtotal = "200", .total = "200"},
                  [](db::DataSet& it) {
                      it.setValue("PR_REGISTRO", 5);
                      it.setValue("IT_QUANTIDADE", 2.0);
                      it.setValue("IT_VLRUNITARIO", dec("100"));
                      it.setValue("IT_RTIPI", "002");
                      it.setValue("IT_VLRBASEIPI", dec("7"));
                      it.setValue("IT_ALQIPI", dec("10"));
                      it.setValue("RTP_CODIGO_PIS", "01");
                      it.setValue("RTP_CODIGO_COFINS", "50");
                      it.setValue("IR_ALQPIS", dec("1.65"));
                      it.setValue("IT_ALQCOFINS", dec("7.6"));
                      it.setValue("IT_VLRFRETE", dec("10"));
                      it.setValue("IT_SOMAFRETE", "S");
                  });
    h().setValue("NF_VLRDESCNOTA", dec("20"));
    invoicing::RecalcularItens(*dm);
    ASSERT_TRUE(itens().locate("IT_NUMERO", 1));
    // The single item takes the whole discount: 200 - 20 = 180, the amount the figures below start
    // from. The freight of 10 isn't added to them.
    EXPECT_EQ(item("IT_VLRDESCRATEIO"), dec("20.00"));
    EXPECT_EQ(item("IT_VLRBASEICMS"), dec("0"));        // rate 0: no base
    EXPECT_EQ(item("IT_VLRISENTASIPI"), dec("180.00"));  // situation 002
    EXPECT_EQ(item("IT_VLRBASEIPI"), dec("7"));          // kept
    // 10 % of the discounted 180, not of the kept base of 7.
    EXPECT_EQ(item("IT_VLRIPI"), dec("18.00"));
    EXPECT_EQ(item("IT_BASEPIS"), dec("162.00"));        // 180 less 10 %
    EXPECT_EQ(item("IT_BASECOFINS"), dec("180.00"));     // situation 50: no reduction
    // 162.00 x 1.65 % = 2.673, rounded to 2.67; COFINS is 180.00 x 7.6 % = 13.68.
    EXPECT_EQ(item("IT_VLRPIS"), dec("2.67"));
    EXPECT_EQ(item("IT_VLRCOFINS"), dec("13.68"));
}

TEST_F(RecomputeTest, TheHeaderTotalsBillTheGoodsAndTheServicesOfACombinedInvoice)
{
    novaNota("C");
    adicionarItem({}, [](db::DataSet& it) { it.setValue("IT_VLRIPI", dec("5")); });
    adicionarItem({.aliquota = "0", .base = "0", .icms = "0", .subtotal = "50", .total = "50"});
    db::DataSet& s = dm->cdsNfItensServ;
    s.append();
    s.setValue("IT_VLRSUBTOTAL", dec("300"));
    s.setValue("IT_VLRISS", dec("15"));
    s.setValue("IT_ALQICMS", dec("18"));  // a rate the service carries: still no ICMS base
    s.post();
    invoicing::RecalcularTotalNota(*dm);
    // Goods only, 100 from the default item and 50 from the second; the service's 300 is totalled
    // apart.
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("150"));
    EXPECT_EQ(cab("NF_VLRIPI"), dec("5"));
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("100"));
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("300"));
    EXPECT_EQ(cab("NF_VLRISS"), dec("15"));
    // The recompute leaves the header in edit state, so its new totals are not posted yet.
    EXPECT_TRUE(h().isEditing());

    // Without goods the services decide.
    excluirItem(1);
    excluirItem(2);
    invoicing::RecalcularTotalNota(*dm);
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("300"));
    EXPECT_EQ(cab("NF_VLRISS"), dec("15"));
    EXPECT_EQ(cab("NF_VLRSUBTOTAL"), dec("0"));
    // With the goods gone, the service's subtotal becomes the ICMS base because its line carries a
    // rate of 18; beside goods the same line added nothing.
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("300"));  // a services-only invoice with a rate
    EXPECT_EQ(cab("NF_VLRBASEICMS_CALC"), dec("300"));

    // With others alone, their subtotals (the post rule sums their totals).
    s.first();
    s.deleteRecord();
    db::DataSet& r = dm->cdsNfItensRemessa;
    r.append();
    r.setValue("IT_VLRSUBTOTAL", dec("40"));
    r.setValue("IT_VLRTOTAL", dec("44"));
    r.post();
    // Posting the line has already written 44, so the 40 after the recompute shows that the value
    // was replaced, not added to.
    EXPECT_EQ(cab("NF_VLRSOPERACAO"), dec("44"));
    invoicing::RecalcularTotalNota(*dm);
    EXPECT_EQ(cab("NF_VLRSOPERACAO"), dec("40"));
    // The deleted service's 300 must not linger in the header.
    EXPECT_EQ(cab("NF_VLRTOTALSRV"), dec("0"));
}

}  // namespace
}  // namespace kv::test
