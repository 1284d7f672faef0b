/*
 * Checks how the header of an outgoing invoice gets its totals, its discount pair and its ICMS
 * rates from the items and from typed header fields. Each test starts an invoice with novaNota(),
 * adds items or header values, runs one of the invoicing functions on the shared data module and
 * compares the header fields read through cab(). The functions also read screen state from
 * dm->formulario, such as the item page, the partner's state and the certificate flag, so the
 * tests change those members between calls. Calls within a test build on the same invoice, so
 * their order matters.
 */
#include "NotaSaidaFixture.h"

#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/RecalculoItens.h"

namespace kv::test {
namespace {

class HeaderTotalsTest : public NotaSaidaTest {
protected:
    // Goods item 1 at 18 %: base 1000.00, ICMS 180.00; freight 100.00 added.
    void notaComFrete(const char* modalidade)
    {
        // The item goes in before the freight fields, so the explicit recalculation at the end is
        // needed for the totals to reflect the freight.
        novaNota();
        adicionarItem({.base = "1000", .icms = "180", .subtotal = "1000", .total = "1000"});
        h().setValue("NF_FRETE", QString::fromLatin1(modalidade));
        h().setValue("NF_SOMAFRETE", "S");
        h().setValue("NF_VLRFRETE", dec("100"));
        invoicing::CalcularTotaisNota(*dm);
    }
};

TEST_F(HeaderTotalsTest, CifFreightJoinsTheIcmsBaseAtTheFirstItemsRate)
{
    notaComFrete("S");
    // The freight of 100 joins the base, 1000 + 100, and is taxed at 18 %, so the ICMS is 180 + 18
    // = 198. The item subtotal stays at 1000 because freight enters only the invoice total.
    EXPECT_EQ(cab("NF_VLRBASEICMS_CALC"), dec("1100.00"));
    EXPECT_EQ(cab("NF_VLRICMS"), dec("198.00"));
    EXPECT_EQ(cab("NF_VLRSUBITEM"), dec("1000"));
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1100"));
}

TEST_F(HeaderTotalsTest, FobFreightLeavesBaseAndIcmsAsTheItemsGiveThem)
{
    notaComFrete("N");
    // NF_SOMAFRETE is still "S" here, so that flag alone does not put the freight into the ICMS
    // base.
    EXPECT_EQ(cab("NF_VLRBASEICMS_CALC"), dec("1000.00"));
    EXPECT_EQ(cab("NF_VLRICMS"), dec("180"));
}

TEST_F(HeaderTotalsTest, TheCifIcmsKeepsTheGoodsIcmsWhicheverItemPageWasLastTouched)
{
    novaNota();
    adicionarItem({.base = "1000", .icms = "180", .subtotal = "1000", .total = "1000"});
    h().setValue("NF_FRETE", "S");
    h().setValue("NF_SOMAFRETE", "S");
    h().setValue("NF_VLRFRETE", dec("100"));
    // The same invoice is recalculated three times. Each pass must start again from the goods'
    // 180; adding to the stored header value would give 216 on the second pass.
    for (int pagina : {0, 1, 2}) {
        SCOPED_TRACE(pagina);
        dm->formulario.paginaItem = pagina;
        invoicing::CalcularTotaisNota(*dm);
        EXPECT_EQ(cab("NF_VLRICMS"), dec("198"));  // 180 + 100 x 18 %
    }
}

TEST_F(HeaderTotalsTest, ATotalTypedByHandIsKept)
{
    novaNota();
    // The flag and the typed total are in place before the item is added, so the amount has to
    // survive that step.
    h().setValue("NF_ALTVALORTOTAL", "S");
    h().setValue("NF_VLRTOTALNF", dec("12.34"));
    adicionarItem({});
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("12.34"));
}

TEST_F(HeaderTotalsTest, TheInvoiceDiscountIsSubtractedUnlessTheCompanyIssuesNfe)
{
    novaNota();
    adicionarItem({.subtotal = "1000", .total = "1000"});
    h().setValue("NF_VLRDESCNOTA", dec("50"));
    invoicing::CalcularTotaisNota(*dm);
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("950"));
    // NF_VLRDESCNOTA still holds 50 here; only the certificate flag changes, and the total goes
    // back from 950 to 1000.
    dm->formulario.certificado = true;
    invoicing::CalcularTotaisNota(*dm);
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1000"));
}

TEST_F(HeaderTotalsTest, ATypedDiscountRateGivesItsValueAndAValueItsRate)
{
    novaNota();
    adicionarItem({.subtotal = "1000", .total = "1000"});
    // Each handler derives the other half of the pair and renews the total itself: 10 % of 1000
    // gives 100 and leaves 900, while a value of 50 gives 50 / 1000 = 5 %.
    h().setValue("NF_ALQDESCONTO", dec("10"));
    invoicing::DescontoTaxaDigitada(*dm);
    EXPECT_EQ(cab("NF_VLRDESCNOTA"), dec("100.00"));
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("900"));

    h().setValue("NF_VLRDESCNOTA", dec("50"));
    invoicing::DescontoValorDigitado(*dm);
    EXPECT_EQ(cab("NF_ALQDESCONTO"), dec("5.00"));
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("950"));

    h().setValue("NF_VLRDESCNOTA", dec("0"));
    invoicing::DescontoValorDigitado(*dm);
    EXPECT_EQ(cab("NF_ALQDESCONTO"), dec("0"));
}

TEST_F(HeaderTotalsTest, ADiscountValueOnABaseOfZeroGivesRateZero)
{
    novaNota();
    // Without items the base is zero, so the rate cannot come from a division by it.
    h().setValue("NF_VLRDESCNOTA", dec("50"));
    EXPECT_NO_THROW(invoicing::DescontoValorDigitado(*dm));
    EXPECT_EQ(cab("NF_ALQDESCONTO"), dec("0"));
}

TEST_F(HeaderTotalsTest, TheFreightRateFallsBackToTheInterstateRate)
{
    // AL_DESTINO selects the row by the partner's state, and the SP_ column holds the rate.
    exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_) values (1, 'RJ', 12)");
    novaNota();
    dm->formulario.ufParceiro = QStringLiteral("RJ");
    EXPECT_EQ(invoicing::AliquotaIcmsFrete(*dm), dec("12"));
    // A first item with rate zero counts as having no rate, so the interstate 12 still applies.
    adicionarItem({.aliquota = "0", .icms = "0"});
    EXPECT_EQ(invoicing::AliquotaIcmsFrete(*dm), dec("12"));
    adicionarItem({.aliquota = "7", .icms = "7"});  // item 2 does not count
    EXPECT_EQ(invoicing::AliquotaIcmsFrete(*dm), dec("12"));
}

TEST_F(HeaderTotalsTest, TheOrderItemRateFollowsItsSources)
{
    exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_) values (1, 'RJ', 12)");
    exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_) values (2, 'SP', 18)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_ALQICMS) values (5, '0001', 0)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_ALQICMS) values (6, '0001', 4)");
    exec("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP) values (1, '0001')");
    exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_RTICMS) values (1, 1, 5, '0')");
    exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_RTICMS) values (1, 2, 6, '0')");
    novaNota();
    dm->formulario.ufParceiro = QStringLiteral("RJ");
    // The rate is worked out for the record the cursor stands on, so pd.next() below moves the
    // check from product 5, without a rate, to product 6 at 4 %.
    db::DataSet& pd = dm->cdsPDTodosItens;
    pd.setParam("PV_REGISTRO", 1);
    pd.open();
    ASSERT_EQ(pd.recordCount(), 2);
    EXPECT_EQ(invoicing::PegarAliquotaICMS(*dm), dec("12"));  // situation 000 is taxed: interstate
    EXPECT_EQ(dm->TipoTributacaoItem, 1);
    pd.next();
    EXPECT_EQ(invoicing::PegarAliquotaICMS(*dm), dec("4"));   // the product's rate
    // The flags add up: own use overrides the product's 4 %, and item page 1 then gives zero
    // although own use is still set.
    dm->formulario.usoConsumo = true;
    EXPECT_EQ(invoicing::PegarAliquotaICMS(*dm), dec("18"));  // the company state's own rate
    dm->formulario.paginaItem = 1;
    EXPECT_EQ(invoicing::PegarAliquotaICMS(*dm), dec("0"));
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST_F(HeaderTotalsTest, ATypedBaseOrIcmsBecomesTheInvoicesUnlessTheBaseIsReadOnly)
{
    novaNota();
    // The two copies run in opposite directions: the base is typed in the _CALC field and copied
    // to the plain one, the ICMS is typed in the plain field and copied to _CALC. With true as
    // second argument neither copy happens.
    h().setValue("NF_VLRBASEICMS_CALC", dec("123.45"));
    h().setValue("NF_VLRICMS", dec("22.22"));
    invoicing::BaseIcmsDigitada(*dm, true);
    invoicing::IcmsDigitado(*dm, true);
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("0"));
    EXPECT_EQ(cab("NF_VLRICMS_CALC"), dec("0"));
    invoicing::BaseIcmsDigitada(*dm);
    invoicing::IcmsDigitado(*dm);
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("123.45"));
    EXPECT_EQ(cab("NF_VLRICMS_CALC"), dec("22.22"));
}

}  // namespace
}  // namespace kv::test
