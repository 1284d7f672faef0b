/*
 * Checks the portfolio queries without a form: which orders count as open or received, and which
 * of their items and invoices are returned. Orders are saved first, receipts are then booked
 * against single items, and the same filter is run with either status. One order can appear in
 * both lists, because the split follows received quantities per item and not a single state of the
 * order.
 */
#include "OrderFollowUpFixture.h"
#include "purchasing/CarteiraPedidoCompra.h"

namespace kv::purchasing {
namespace {

class OrderPortfolioTest : public test::OrderFollowUpFixture {
protected:
    QList<int> listados(const FiltroPedidos& f, char status)
    {
        QList<int> chaves;
        for (const PedidoListado& p : PesquisarCarteiraPedidos(f, status))
            chaves << p.OC_REGISTRO;
        return chaves;
    }
};

TEST_F(OrderPortfolioTest, OpenAndReceivedListsFollowWhatTheInvoicesReceived)
{
    const int aberto = pedidoGravado(QDate(2024, 3, 5), {2, 3});
    const int parcial = pedidoGravado(QDate(2024, 3, 6), {2, 3});
    const int liquidado = pedidoGravado(QDate(2024, 3, 7), {2});
    recebido(parcial, 1, 2, 1234567);
    // One of the 3 units of item 2 arrives, so 2 remain open; item 1 is complete with 2 of 2.
    recebido(parcial, 2, 1, 88);
    recebido(liquidado, 1, 1, 90);
    // Two invoices of one unit each complete the 2 ordered, so receipts have to be summed per
    // item.
    recebido(liquidado, 1, 1, 91);

    EXPECT_EQ(listados({}, kCarteiraAberto), (QList<int>{aberto, parcial}));
    EXPECT_EQ(listados({}, kCarteiraLiquidados), (QList<int>{parcial, liquidado}));

    const QList<ItemListadoPedido> falta = ItensDaCarteira(kCarteiraAberto, parcial);
    ASSERT_EQ(falta.size(), 1);
    EXPECT_EQ(falta[0].IT_CODIGO, 2);
    EXPECT_EQ(falta[0].IT_QUANTIDADE, Decimal(2));
    // The open item carries what is still missing, not what was ordered: 3 - 1 = 2 units at 50
    // give 100.00. Its invoice number is 0.
    EXPECT_EQ(falta[0].IT_VLRTOTAL, Decimal::fromString("100.00"));
    EXPECT_EQ(falta[0].NF_NUMERO, 0);

    const QList<ItemListadoPedido> recebidos = ItensDaCarteira(kCarteiraLiquidados, parcial);
    ASSERT_EQ(recebidos.size(), 2);
    // Received items come as one row per invoice. The numbers are sorted first, since their order
    // is not part of the check.
    QList<int> notas{recebidos[0].NF_NUMERO, recebidos[1].NF_NUMERO};
    std::sort(notas.begin(), notas.end());
    EXPECT_EQ(notas, (QList<int>{88, 1234567}));
    EXPECT_TRUE(ItensDaCarteira(kCarteiraAberto, liquidado).isEmpty());
}

TEST_F(OrderPortfolioTest, FiltersByProductSupplierAndNumbersWithoutBuyerNeverListed)
{
    const int a = pedidoGravado(QDate(2024, 3, 5));
    const int b = pedidoGravado(QDate(2024, 3, 6));
    exec(QString("UPDATE ORDCITENS SET PR_REGISTRO = 92 WHERE OC_REGISTRO = %1").arg(b));
    const int semComprador = pedidoGravado(QDate(2024, 3, 7));
    // Without a buyer the order drops out even of the unfiltered list, so only a and b are
    // expected.
    exec(QString("UPDATE ORDCOMPRA SET CO_REGISTRO = NULL WHERE OC_REGISTRO = %1").arg(semComprador));

    EXPECT_EQ(listados({}, kCarteiraAberto), (QList<int>{a, b}));
    FiltroPedidos produto;
    produto.PR_REGISTRO = ProdutoPorCodigoCompras(QStringLiteral("000200"));
    EXPECT_EQ(produto.PR_REGISTRO, 92);
    EXPECT_EQ(listados(produto, kCarteiraAberto), QList<int>{b});
    // An unknown code gives 0, the value with which the filter leaves products unrestricted.
    EXPECT_EQ(ProdutoPorCodigoCompras(QStringLiteral("999999")), 0) << "no product: no condition";

    FiltroPedidos fornecedor;
    fornecedor.CFCODIGO = 32;
    EXPECT_TRUE(listados(fornecedor, kCarteiraAberto).isEmpty());
    fornecedor.CFCODIGO = 31;
    EXPECT_EQ(listados(fornecedor, kCarteiraAberto), (QList<int>{a, b}));

    FiltroPedidos numero;
    // Equal bounds select a single order.
    numero.numeroInicio = numero.numeroFim = numeroDe(b);
    EXPECT_EQ(listados(numero, kCarteiraAberto), QList<int>{b});
}

}  // namespace
}  // namespace kv::purchasing
