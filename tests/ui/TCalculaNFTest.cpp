/*
 * Checks the tax and total amounts of a sales order as a product is loaded, a tax situation
 * applied or the totals refreshed. The calculator is built over five data sets and writes its
 * results into the current item and order rows, which the fixture has already put in edit mode.
 * Amounts go from the product to the item, and from the item to the header through
 * AtualizarTotais. The tests read the fields back from the same data sets and never post them.
 */
#include "ui/TCalculaNF.h"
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
        exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) VALUES (1, '000', '1')");
        exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) VALUES (2, '040', '3')");
        // A price of 100 and an IPI rate of 10, with the quantity of 2 inserted below, give the
        // item a subtotal of 200 and an IPI of 20.
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_COMPL_DESCR, "
             "PR_UNDVENDA, "
             "PR_VLRVENDA, PR_ALQIPI, RTI_CODIGO, RTC_CODIGO) VALUES (1, '0001', '000100', 'Parafuso', "
             "'Inox', 'PC', "
             "100, 10, '001', '000')");
        // The 10, 5 and 2 add up to the 17 that the header total gains while PV_FRETE is N.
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
        for (db::DataSet* d : {&pedido, &itens, &icms, &produtos})
            d->open();
        // The calculator's results go into these two rows, so both are in edit mode before a test
        // starts. The last test also relies on it to see the item's changes cancelled.
        pedido.edit();
        itens.edit();
    }
    double item(const char* f) { return itens.field(f).asDouble(); }
    double header(const char* f) { return pedido.field(f).asDouble(); }

    // Members of the fixture, so they outlive the calculator that each test builds over them.
    db::DataSet pedido, itens, ipi, icms, produtos;
};

TEST_F(TCalculaNFTest, ProductFillsTheItemAndIpiSituationsMoveTheSubtotal)
{
    ui::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    calc.ipiDoProduto = true;
    calc.CarregarProduto();
    EXPECT_EQ(itens.field("IT_DESCRICAO").asString(), "Parafuso");
    EXPECT_EQ(itens.field("IT_UNIDADE").asString(), "PC");
    EXPECT_EQ(itens.field("IT_COMPL_DESCR").asString(), "Inox");
    EXPECT_DOUBLE_EQ(item("IT_VLRSUBTOTAL"), 200);
    EXPECT_DOUBLE_EQ(item("IT_VLRBASEIPI"), 200);
    EXPECT_DOUBLE_EQ(item("IT_VLRIPI"), 20);
    EXPECT_TRUE(calc.somenteLeitura("It_ALQIPI"));
    // aliquotaIcms is not set in this test, so the rate stays 0 although situation 000 is of type
    // 1, which takes the rate when there is one.
    EXPECT_DOUBLE_EQ(item("IT_ALQICMS"), 0) << "the rate nobody sets";
    EXPECT_EQ(itens.field("IT_RTICMSTIPO").asString(), "1");

    // Situation 002 moves the whole 200 from the IPI base to the exempt amount and leaves the IPI
    // value from the product as it was.
    calc.AplicarTributacaoIPI("002");
    EXPECT_DOUBLE_EQ(item("IT_VLRISENTASIPI"), 200);
    EXPECT_DOUBLE_EQ(item("IT_VLRBASEIPI"), 0);
    EXPECT_DOUBLE_EQ(item("IT_VLRIPI"), 20) << "only 001 changes the IPI value";
    // A short code is stored as its three-digit form, and an empty one falls back to 001.
    calc.AplicarTributacaoIPI("3");
    EXPECT_EQ(itens.field("IT_RTIPI").asString(), "003");
    calc.AplicarTributacaoIPI("");
    EXPECT_EQ(itens.field("IT_RTIPI").asString(), "001");
}

TEST_F(TCalculaNFTest, IcmsSituationOfTypeThreeZeroesTheRate)
{
    ui::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    // Situation 000, of type 1, takes this rate; 040, of type 3, sets it to 0 whatever is given
    // here.
    calc.aliquotaIcms = 18;
    calc.AplicarTributacaoICMS("000");
    EXPECT_DOUBLE_EQ(item("IT_ALQICMS"), 18);
    calc.AplicarTributacaoICMS("040");
    EXPECT_DOUBLE_EQ(item("IT_ALQICMS"), 0);
    EXPECT_EQ(itens.field("IT_RTICMSTIPO").asString(), "3");
    calc.AplicarTributacaoICMS("40");
    EXPECT_EQ(itens.field("IT_RTICMS").asString(), "040");

    // A quantity of 0 does not apply the ICMS situation.
    itens.setValue("IT_RTICMS", "000");
    // The rate is 0 from situation 040, and writing IT_RTICMS directly did not change it. A
    // quantity of 0 therefore leaves the 0 in place, and the quantity of 1 brings in the 18 of
    // situation 000.
    calc.CalcularItem(0);
    EXPECT_DOUBLE_EQ(item("IT_ALQICMS"), 0);
    calc.CalcularItem(1);
    EXPECT_DOUBLE_EQ(item("IT_ALQICMS"), 18);
}

TEST_F(TCalculaNFTest, HeaderTotalsFollowTheItem)
{
    ui::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    calc.ipiDoProduto = true;
    // Step 2 comes before the item changes and step 3 after it. Run around an unchanged item, as
    // further down, the pair leaves the subtotal at 200 and not 400, so an item is not counted
    // twice.
    calc.AtualizarTotais(1);
    calc.AtualizarTotais(2);
    calc.CarregarProduto();
    calc.AtualizarTotais(3);
    EXPECT_DOUBLE_EQ(header("PV_VLRSUBTOTAL"), 200);
    EXPECT_DOUBLE_EQ(header("PV_VLRIPI"), 20);
    EXPECT_DOUBLE_EQ(header("PV_VLRBASEICMS"), 200);
    // 200 of goods plus 20 of IPI plus the 17 of freight, insurance and other expenses.
    EXPECT_DOUBLE_EQ(header("PV_VLRTOTALNF"), 237);
    pedido.setValue("PV_FRETE", "C");
    calc.AtualizarTotais(2);
    calc.AtualizarTotais(3);  // no change to the item
    EXPECT_DOUBLE_EQ(header("PV_VLRSUBTOTAL"), 200);
    // With PV_FRETE at C the whole 17 drops out, not just the freight of 10: 200 + 20 = 220.
    EXPECT_DOUBLE_EQ(header("PV_VLRTOTALNF"), 220);
    // Step 4 takes the item out of the header; with no other item the total goes to 0 as well.
    calc.AtualizarTotais(4);
    EXPECT_DOUBLE_EQ(header("PV_VLRSUBTOTAL"), 0);
    EXPECT_DOUBLE_EQ(header("PV_VLRIPI"), 0);
    EXPECT_DOUBLE_EQ(header("PV_VLRTOTALNF"), 0);
}

TEST_F(TCalculaNFTest, UnknownSituationAsksWhetherToGoOn)
{
    ui::TCalculaNF calc(pedido, itens, ipi, icms, produtos);
    ScriptedAnswerer answers;
    // The reply is queued first because the question is asked inside the call.
    answers.reply(MessageButton::Yes);
    // Yes is reported by an exception and keeps the item in edit mode. No, further down, returns
    // normally but cancels the edit, so a caller has to handle both ways out.
    EXPECT_THROW(calc.AplicarTributacaoIPI("999"), ui::TributacaoNaoEncontrada);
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
