/*
 * Checks ImportarPedido, which fills an invoice in insert from a stored order. SetUp stores the
 * order and opens a new invoice without items; the tests then import by order key and part number
 * and read the results from the header dataset, the item dataset and the screen state in
 * formulario.tela. The part number matters only when body lines are limited, and a further part
 * needs a new invoice because the import refuses one that already has items.
 */
#include "CabecalhoFixture.h"

#include "invoicing/ImportacaoPedido.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::CabecalhoTela;

// Order 101 of client 1 with payment form 4, operation 1, carrier 12,
// sellers 1 (5 %) and 3 (2 %), CIF freight and three items of 100.
class OrderFillTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) values (4, '030', 'TRINTA DIAS')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO) "
             "values (1, '0001', '0012', 'VENDA', 1)");
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (6, 12, 'RAPIDO')");
        // The sellers' keys (13, 14) differ from their codes (3, 4), so a mix-up of the two shows
        // in the assertions.
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (13, '0001', 3, 'BRUNO')");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (14, '0001', 4, 'CARLA')");
        // Seller slots 1 and 3 are filled and slot 2 is left out, to show that a gap does not
        // shift the later seller. The freight of 10 does not divide evenly by the three equal
        // items.
        exec("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, FO_REGISTRO, OD_REGISTRO, "
             "TR_CODIGO, VE_REGISTRO, PV_COMISSAOVENDEDOR, VE_REGISTRO3, PV_COMISSAOVENDEDOR3, PV_FRETE, "
             "PV_TRANSPORTE, PV_VLRTOTALNF, PV_VLRFRETE) "
             "values (101, '0001', 15, 1, 4, 1, 12, 13, 5, 14, 2, 'S', 'A', 300, 10)");
        // Same number 15 as order 101 but in company 0002, so only the company tells the two
        // apart.
        exec("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO) values (102, '0002', 15, 1)");
        for (int i = 1; i <= 3; ++i)
            exec(QStringLiteral("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_QUANTIDADE, "
                                "IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_ALQICMS) "
                                "values (101, %1, '00000%1', 2, 50, 100, 100, 18)")
                     .arg(i));
        novaNota();
        // novaNota has already set client 1; clearing it means the client found after the import
        // can only have come from the order.
        h().setValue("CFCODIGO", QVariant());
        dm->formulario.usuario = 1;
    }
    // Reads the rows by index, so the dataset's current record stays where the import left it.
    QStringList produtos()
    {
        QStringList p;
        for (int r = 0; r < itens().recordCount(); ++r)
            p << itens().value(r, itens().fieldIndex("IT_PRODUTO")).toString();
        return p;
    }
};

TEST_F(OrderFillTest, TheOrdersHeaderSellersClientAndItemsFillTheNewInvoice)
{
    dm->formulario.LimitarLinhasCorpo = false;
    // The result is the number of items on the order, not of items added: the limited import below
    // also returns 3 after adding two.
    EXPECT_EQ(ImportarPedido(*dm, 101, 1), 3);
    EXPECT_EQ(h().field("CFCODIGO").asInteger(), 1);
    EXPECT_EQ(h().field("PV_REGISTRO").asInteger(), 101);
    EXPECT_EQ(h().field("FO_REGISTRO").asInteger(), 4);
    EXPECT_EQ(h().field("TR_REGISTRO").asInteger(), 6);
    EXPECT_EQ(h().field("VE_REGISTRO").asInteger(), 13);
    EXPECT_EQ(h().field("NF_COMISSAO_VENDEDOR1").asDecimal(), dec("5"));
    EXPECT_EQ(h().field("VE_REGISTRO3").asInteger(), 14);
    EXPECT_EQ(h().field("NF_COMISSAO_VENDEDOR3").asDecimal(), dec("2"));
    EXPECT_TRUE(h().field("VE_REGISTRO2").isNull());  // blank on the order: left alone
    EXPECT_EQ(h().field("NF_FRETE").asString(), "S");
    EXPECT_EQ(h().field("NF_TRANSPORTE").asString(), "A");
    // The items' total: each item's share of the order's freight is rounded
    // (3,33 three times) and no remainder is carried.
    EXPECT_EQ(h().field("NF_VLRTOTALNF").asDecimal(), dec("309.99"));
    EXPECT_EQ(h().field("NF_VLRDESCNOTA").asDecimal(), dec("0"));
    const CabecalhoTela& t = dm->formulario.tela;
    EXPECT_EQ(t.codigoOperacao, "0012");
    EXPECT_EQ(t.codigoFormaPagto, "030");
    // The screen codes are padded to five digits: carrier 12 becomes 00012 and seller 3 becomes
    // 00003. The vendedores array counts from zero, so slot 3 is index 2.
    EXPECT_EQ(t.codigoTransportadora, "00012");
    EXPECT_EQ(t.vendedores[0].codigo, "00003");
    EXPECT_EQ(t.vendedores[2].descricao, "CARLA");
    EXPECT_EQ(t.nomeParceiro, "CLIENTE");
    EXPECT_EQ(dm->formulario.ufParceiro, "RJ");
    EXPECT_EQ(produtos(), (QStringList{"000001", "000002", "000003"}));
    EXPECT_EQ(item("IT_VLRSUBTOTAL"), dec("100"));
    EXPECT_EQ(itens().field("IT_QUANTIDADE").asDouble(), 2.0);
}

TEST_F(OrderFillTest, WithTheLineLimitEachPartTakesTheNextSlice)
{
    dm->formulario.LimitarLinhasCorpo = true;
    dm->formulario.TotalLinhasCorpo = 2;
    EXPECT_EQ(ImportarPedido(*dm, 101, 1), 3);
    EXPECT_EQ(produtos(), (QStringList{"000001", "000002"}));
    // The first part has to be saved and a new invoice begun before the second is imported, since
    // existing items block the import. With 2 lines per invoice, part 2 starts after item 2 and
    // gets item 3 alone.
    gravar();
    novaNota();
    EXPECT_EQ(ImportarPedido(*dm, 101, 2), 3);
    EXPECT_EQ(produtos(), QStringList{"000003"});
}

TEST_F(OrderFillTest, NothingIsFilledWhereItMayNotBe)
{
    // Each refused import returns 1 and leaves the items as they were; here the key 0 names no
    // order.
    EXPECT_EQ(ImportarPedido(*dm, 0, 1), 1);
    EXPECT_EQ(ImportarPedido(*dm, 102, 1), 1);  // another company's order
    EXPECT_TRUE(itens().isEmpty());
    adicionarItem({});
    EXPECT_EQ(ImportarPedido(*dm, 101, 1), 1);  // items already there
    EXPECT_EQ(itens().recordCount(), 1);
    gravar();
    // The saved invoice is found again by its key and put in edit, so the header is no longer in
    // insert.
    dm->LocalizarRegistro(dm->registroNota());
    dm->cdsNfItens.close();
    dm->cdsNfItens.open();
    h().edit();
    EXPECT_EQ(ImportarPedido(*dm, 101, 1), 1);  // an edited invoice
}

}  // namespace
}  // namespace kv::test
