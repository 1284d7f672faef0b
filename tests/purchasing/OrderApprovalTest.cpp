/*
 * Checks the approval listing, the situation change and the item listing of purchase orders
 * against rows stored in the database. Tests create orders with pedidoGravado, which returns the
 * key, and then shift single columns by a direct UPDATE or move an order on through
 * MudarSituacaoPedido or recebido. The outcome is read back through the listing functions or a
 * plain SELECT, so the stored state is compared as well as the returned flags.
 */
#include "OrderFollowUpFixture.h"
#include "purchasing/AprovacaoPedidoCompra.h"

namespace kv::purchasing {
namespace {

class OrderApprovalTest : public test::OrderFollowUpFixture {
protected:
    // Reduces a listing to its keys. Duplicates are kept, so an order listed twice breaks an
    // equality check.
    QList<int> listados(const FiltroPedidos& f, int situacao = kAprovacaoTodos)
    {
        QList<int> chaves;
        for (const PedidoListado& p : PesquisarPedidosAprovacao(f, situacao))
            chaves << p.OC_REGISTRO;
        // Expected lists are written in creation order, which matches ascending keys; sorting
        // keeps the listing's own row order out of the comparison.
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }
};

TEST_F(OrderApprovalTest, ListsOnlyOrdersIssuedAfterTheFirstOfDecember2006WithSupplierAndBuyer)
{
    const int novembro = pedidoGravado(QDate(2006, 11, 30));
    const int primeiro = pedidoGravado(QDate(2006, 12, 1));
    const int segundo = pedidoGravado(QDate(2006, 12, 2));
    const int semComprador = pedidoGravado(QDate(2024, 3, 5));
    // The 2024 date passes the date limit, so only the missing buyer can keep this order out.
    exec(QString("UPDATE ORDCOMPRA SET CO_REGISTRO = NULL WHERE OC_REGISTRO = %1").arg(semComprador));
    const QList<int> lista = listados({});
    EXPECT_FALSE(lista.contains(novembro));
    EXPECT_FALSE(lista.contains(primeiro));
    EXPECT_EQ(lista, QList<int>{segundo});
}

TEST_F(OrderApprovalTest, FiltersBySituationCodesNumbersAndWholeDateRanges)
{
    const int a = pedidoGravado(QDate(2024, 3, 5));
    const int b = pedidoGravado(QDate(2024, 3, 31));
    const int c = pedidoGravado(QDate(2024, 4, 1));
    // pedidoGravado stores midnight; with 17:30, an upper limit of 31 March 00:00 would lose b.
    exec(QString("UPDATE ORDCOMPRA SET OC_DTACOMPRA = '2024-03-31 17:30' WHERE OC_REGISTRO = %1").arg(b));
    ASSERT_TRUE(MudarSituacaoPedido(c, QStringLiteral("1"), QDate(2024, 4, 2), 7));

    EXPECT_EQ(listados({}, 0), (QList<int>{a, b}));
    EXPECT_EQ(listados({}, 1), QList<int>{c});
    EXPECT_EQ(listados({}, 2), QList<int>{});
    EXPECT_EQ(listados({}, kAprovacaoTodos), (QList<int>{a, b, c}));

    FiltroPedidos marco;
    marco.emissaoInicio = QDate(2024, 3, 1);
    marco.emissaoFim = QDate(2024, 3, 31);
    EXPECT_EQ(listados(marco), (QList<int>{a, b})) << "the last day counts whole";
    marco.emissaoFim = QDate();
    EXPECT_EQ(listados(marco), (QList<int>{a, b, c})) << "a range with one end blank filters nothing";

    FiltroPedidos numeros;
    // Both ends are inclusive: b and c carry the limits themselves, and a falls below.
    numeros.numeroInicio = numeroDe(b);
    numeros.numeroFim = numeroDe(c);
    EXPECT_EQ(listados(numeros), (QList<int>{b, c}));

    // Each row fills one filter and leaves the others empty. The last two values contain quotes
    // and must match nothing as plain text; read as SQL, their OR would make the condition true.
    const struct {
        const char* empresa;
        const char* comprador;
        const char* reduzido;
        int quantos;
    } casos[] = {{"0001", "", "", 3},       {"0002", "", "", 0},          {"", "3", "", 3},
                 {"", "4", "", 0},          {"", "", "00007", 3},         {"", "", "00008", 0},
                 {"0001' or '1'='1", "", "", 0}, {"", "", "00007' or 'x'='x", 0}};
    for (const auto& caso : casos) {
        FiltroPedidos f;
        f.empresa = QString::fromLatin1(caso.empresa);
        f.comprador = QString::fromLatin1(caso.comprador);
        f.fornecedorReduzido = QString::fromLatin1(caso.reduzido);
        EXPECT_EQ(listados(f).size(), caso.quantos) << caso.empresa << "|" << caso.comprador << "|" << caso.reduzido;
    }
}

TEST_F(OrderApprovalTest, ApprovalWritesTheSituationDateAndUserUnlessAnInvoiceReceivedTheOrder)
{
    const int livre = pedidoGravado(QDate(2024, 3, 5));
    const int recebidoPedido = pedidoGravado(QDate(2024, 3, 6));
    // Receives 1 of the 2 ordered, so a partial receipt already counts. It first approves the
    // order, dated the day before the default entry of 1 April.
    recebido(recebidoPedido, 1, 1, 55);
    users::configModulos().Usuario = 9;

    EXPECT_FALSE(PedidoRecebido(livre));
    EXPECT_TRUE(PedidoRecebido(recebidoPedido));
    EXPECT_TRUE(MudarSituacaoPedido(livre, QStringLiteral("1"), QDate(2024, 3, 7), 9));
    EXPECT_EQ(linhas(QString("SELECT OC_STATUS, CAST(OC_DTAAPROVACAO AS DATE), US_REGISTRO FROM ORDCOMPRA "
                             "WHERE OC_REGISTRO = %1")
                         .arg(livre)),
              QStringList{"1 2024-03-07 9"});
    EXPECT_TRUE(MudarSituacaoPedido(livre, QStringLiteral("2"), QDate(2024, 3, 8), 9)) << "an approved order is rejected";

    // The invoice arrived after the form tested: the change still stops.
    EXPECT_FALSE(MudarSituacaoPedido(recebidoPedido, QStringLiteral("2"), QDate(2024, 3, 7), 9));
    // Status 1 and 2024-03-31 come from the approval inside recebido; the refused change leaves
    // both untouched.
    EXPECT_EQ(linhas(QString("SELECT OC_STATUS, CAST(OC_DTAAPROVACAO AS DATE) FROM ORDCOMPRA WHERE OC_REGISTRO = %1")
                         .arg(recebidoPedido)),
              QStringList{"1 2024-03-31"}) << "as approved before the invoice received it";
}

TEST_F(OrderApprovalTest, ItemsOfTheOrderInItemOrder)
{
    // Item 2 has quantity 4 at 50.00, hence the total of 200.00; item 1 would give 150.00.
    const int oc = pedidoGravado(QDate(2024, 3, 5), {3, 4});
    const QList<ItemListadoPedido> itens = ItensDoPedidoAprovacao(oc);
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].IT_DESCRICAO, "PARAFUSO");
    EXPECT_EQ(itens[1].IT_QUANTIDADE, Decimal(4));
    EXPECT_EQ(itens[1].IT_VLRTOTAL, Decimal::fromString("200.00"));
}

}  // namespace
}  // namespace kv::purchasing
