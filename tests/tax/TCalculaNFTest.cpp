/*
 * Checks the calculation of an order's item and header totals on one order with one item of
 * quantity 2. The calculator and the tests share the same data sets: a test sets fields or calls a
 * routine, the calculator writes its results into the rows being edited, and the test reads them
 * back. Header totals move by differences, so AtualizarTotais(2) has to come before a change to
 * the item and AtualizarTotais(3) after it.
 */
#include "tax/TCalculaNF.h"
#include "db/DataSet.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class TCalculaNFTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO IPITRIB (RTI_REGISTRO, RTI_CODIGO) VALUES (1, '001')");
        exec("INSERT INTO IPITRIB (RTI_REGISTRO, RTI_CODIGO) VALUES (2, '002')");
        exec("INSERT INTO IPITRIB (RTI_REGISTRO, RTI_CODIGO) VALUES (3, '003')");
        // RTC_TIPO decides what happens to the ICMS rate: in these tests type 1 takes the
        // calculator's rate and type 3 sets it to 0.
        exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) VALUES (1, '000', '1')");
        exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) VALUES (2, '040', '3')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_COMPL_DESCR, "
             "PR_UNDVENDA, "
             "PR_VLRVENDA, PR_ALQIPI, RTI_CODIGO, RTC_CODIGO) VALUES (1, '0001', '000100', 'Parafuso', "
             "'Inox', 'PC', "
             "100, 10, '001', '000')");
        // Freight, insurance and other expenses are 10 + 5 + 2 = 17, which the header tests find
        // in the total or left out of it, depending on PV_FRETE.
        exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_FRETE, PV_VLRFRETE, PV_VLRSEGURO, "
             "PV_VLROUTRASDESP, "
             "PV_VLRSUBTOTAL, PV_VLRIPI, PV_VLRBASEIPI, PV_VLRBASEICMS, PV_VLRISENTASIPI) "
             "VALUES (1, '0001', 'N', 10, 5, 2, 0, 0, 0, 0, 0)");
        exec("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_QUANTIDADE) VALUES (1, 1, 2)");
        pedido.setSql("SELECT * FROM PEDIDOVENDAS WHERE PV_REGISTRO = 1");
        itens.setSql("SELECT * FROM PEDIDOVENDASITENS WHERE PV_REGISTRO = 1");
        ipi.setSql("SELECT * FROM IPITRIB");
        icms.setSql("SELECT * FROM ICMSTRIB");
        produtos.setSql("SELECT * FROM PRODUTOS");
        // ipi has its query but is not opened here, so the calculator receives it closed, unlike
        // the other four.
        for (db::DataSet* d : {&pedido, &itens, &icms, &produtos})
            d->open();
        // Both rows must be in edit mode before a test starts, because the item and the header are
        // written in place.
        pedido.edit();
        itens.edit();
    }
    Decimal item(const char* f) { return itens.field(f).asDecimal(); }
    Decimal header(const char* f) { return pedido.field(f).asDecimal(); }

    db::DataSet pedido, itens, ipi, icms, produtos;
};

TEST_F(TCalculaNFTest, ProductFillsTheItemAndIpiSituationsMoveTheSubtotal)
{
    tax::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    calc.ipiDoProduto = true;
    calc.CarregarProduto();
    EXPECT_EQ(itens.field("IT_DESCRICAO").asString(), "Parafuso");
    EXPECT_EQ(itens.field("IT_UNIDADE").asString(), "PC");
    EXPECT_EQ(itens.field("IT_COMPL_DESCR").asString(), "Inox");
    // Price 100 times quantity 2 gives 200, and the product's IPI rate of 10 gives 20 on it.
    EXPECT_EQ(item("IT_VLRSUBTOTAL"), Decimal(200));
    EXPECT_EQ(item("IT_VLRBASEIPI"), Decimal(200));
    EXPECT_EQ(item("IT_VLRIPI"), Decimal(20));
    EXPECT_TRUE(calc.somenteLeitura("It_ALQIPI"));
    EXPECT_EQ(item("IT_ALQICMS"), Decimal(0)) << "the rate nobody sets";
    EXPECT_EQ(itens.field("IT_RTICMSTIPO").asString(), "1");

    calc.AplicarTributacaoIPI("002");
    // Situation 002 moves the whole subtotal from the IPI base to the exempt amount.
    EXPECT_EQ(item("IT_VLRISENTASIPI"), Decimal(200));
    EXPECT_EQ(item("IT_VLRBASEIPI"), Decimal(0));
    EXPECT_EQ(item("IT_VLRIPI"), Decimal(20)) << "only 001 changes the IPI value";
    // A short code is filled with zeros to three digits, and an empty one falls back to 001.
    calc.AplicarTributacaoIPI("3");
    EXPECT_EQ(itens.field("IT_RTIPI").asString(), "003");
    calc.AplicarTributacaoIPI("");
    EXPECT_EQ(itens.field("IT_RTIPI").asString(), "001");
}

TEST_F(TCalculaNFTest, IcmsSituationOfTypeThreeZeroesTheRate)
{
    tax::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    calc.aliquotaIcms = Decimal(18);
    calc.AplicarTributacaoICMS("000");
    EXPECT_EQ(item("IT_ALQICMS"), Decimal(18));
    calc.AplicarTributacaoICMS("040");
    EXPECT_EQ(item("IT_ALQICMS"), Decimal(0));
    EXPECT_EQ(itens.field("IT_RTICMSTIPO").asString(), "3");
    calc.AplicarTributacaoICMS("40");
    EXPECT_EQ(itens.field("IT_RTICMS").asString(), "040");

    // A quantity of 0 does not apply the ICMS situation.
    itens.setValue("IT_RTICMS", "000");
    // The rate is still the 0 that 040 left, so it would turn to 18 here if situation 000 were
    // applied.
    calc.CalcularItem(Decimal(0));
    EXPECT_EQ(item("IT_ALQICMS"), Decimal(0));
    calc.CalcularItem(Decimal(1));
    EXPECT_EQ(item("IT_ALQICMS"), Decimal(18));
}

TEST_F(TCalculaNFTest, HeaderTotalsFollowTheItem)
{
    tax::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    calc.ipiDoProduto = true;
    // Call 1 opens the sequence and call 2 notes the item as it stands, still without values, so
    // that call 3 adds the full 200 and 20.
    calc.AtualizarTotais(1);
    calc.AtualizarTotais(2);
    calc.CarregarProduto();
    calc.AtualizarTotais(3);
    EXPECT_EQ(header("PV_VLRSUBTOTAL"), Decimal(200));
    EXPECT_EQ(header("PV_VLRIPI"), Decimal(20));
    // The ICMS base takes in neither the IPI nor the 17 of expenses.
    EXPECT_EQ(header("PV_VLRBASEICMS"), Decimal(200));
    // 200 + 20 + 17, as PV_FRETE is N.
    EXPECT_EQ(header("PV_VLRTOTALNF"), Decimal(237));
    pedido.setValue("PV_FRETE", "C");
    calc.AtualizarTotais(2);
    calc.AtualizarTotais(3);  // no change to the item
    EXPECT_EQ(header("PV_VLRSUBTOTAL"), Decimal(200));
    // With PV_FRETE at C the 17 is left out: 200 + 20. The subtotal stays at 200 because the item
    // did not change between calls 2 and 3.
    EXPECT_EQ(header("PV_VLRTOTALNF"), Decimal(220));
    // Call 4 takes the item's values out of the header. The total reaches 0, not 17, because
    // PV_FRETE is still C.
    calc.AtualizarTotais(4);
    EXPECT_EQ(header("PV_VLRSUBTOTAL"), Decimal(0));
    EXPECT_EQ(header("PV_VLRIPI"), Decimal(0));
    EXPECT_EQ(header("PV_VLRTOTALNF"), Decimal(0));
}

// Sums a binary float would get wrong come out exact: 0.1 three times is 0.3,
// and 10% of it is 0.03, not 0.030000000000000006.
TEST_F(TCalculaNFTest, ItemsAndTotalsAreExact)
{
    exec("UPDATE PRODUTOS SET PR_VLRVENDA = 0.1 WHERE PR_REGISTRO = 1");
    exec("UPDATE PEDIDOVENDASITENS SET IT_QUANTIDADE = 3");
    // Both sets were opened in SetUp, before these updates, so they must be read again to see the
    // new price and quantity. The item then goes back into edit mode.
    for (db::DataSet* d : {&itens, &produtos})
        d->refresh();
    itens.edit();
    tax::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    calc.ipiDoProduto = true;
    calc.AtualizarTotais(1);
    calc.AtualizarTotais(2);
    calc.CarregarProduto();
    EXPECT_EQ(item("IT_VLRSUBTOTAL"), Decimal::fromString("0.3"));
    EXPECT_EQ(item("IT_VLRIPI"), Decimal::fromString("0.03"));
    calc.AtualizarTotais(3);
    EXPECT_EQ(header("PV_VLRSUBTOTAL"), Decimal::fromString("0.3"));
    EXPECT_EQ(header("PV_VLRTOTALNF"), Decimal::fromString("17.33")) << "0.3 + 0.03 + 10 + 5 + 2";

    // The same item changed to 1.005 a unit: unrounded in the item, the
    // header moves by the exact difference.
    calc.AtualizarTotais(2);
    itens.setValue("IT_VLRUNITARIO", Decimal::fromString("1.005"));
    calc.CalcularItem(Decimal(1));
    EXPECT_EQ(item("IT_VLRSUBTOTAL"), Decimal::fromString("1.005"));
    EXPECT_EQ(item("IT_VLRIPI"), Decimal::fromString("0.1005"));
    // The subtotal moves by 1.005 - 0.3 = 0.705 and the IPI by 0.1005 - 0.03 = 0.0705. Rounding
    // either to cents would miss the values expected below.
    calc.AtualizarTotais(3);
    EXPECT_EQ(header("PV_VLRSUBTOTAL"), Decimal::fromString("1.005"));
    EXPECT_EQ(header("PV_VLRIPI"), Decimal::fromString("0.1005"));
}

TEST_F(TCalculaNFTest, UnknownSituationAsksWhetherToGoOn)
{
    tax::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    ScriptedAnswerer answers;
    // The answer is queued first because the question is asked inside the call. Yes ends in an
    // exception and leaves the item in edit mode, while No, further down, returns normally.
    answers.reply(MessageButton::Yes);
    EXPECT_THROW(calc.AplicarTributacaoIPI("999"), tax::TributacaoNaoEncontrada);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().text, "Rotina de Tributação de IPI não Encontrada.\nDeseja Continuar ?");
    EXPECT_EQ(answers.last().kind, MessageKind::Question);
    EXPECT_TRUE(itens.isEditing());
    answers.reply(MessageButton::No);
    calc.AplicarTributacaoICMS("999");
    EXPECT_EQ(answers.last().text, "Rotina de Tributação do ICMS não Encontrada.\nDeseja Continuar ?");
    EXPECT_FALSE(itens.isEditing()) << "No cancels the item's changes";
}

}  // namespace
}  // namespace kv::test
