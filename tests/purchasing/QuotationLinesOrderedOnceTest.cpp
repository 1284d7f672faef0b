#include "PurchasingFixture.h"
#include "db/LockWait.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/GeracaoPedidosCotacao.h"
#include "purchasing/ImportacaoRequisicao.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/TDmPedidoCompra.h"
#include "support/OtherStation.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace kv::purchasing {
namespace {

Decimal Qt4(const char* t)
{
    return Decimal::fromString(t);
}

// A requisition of 10 of product 91 bought in two decisions (6, then 4: two
// approval rows), quoted by suppliers 00007 and 00008, each participant
// holding both approvals as two lines; all stored by their own saves.
class QuotationLinesOrderedOnceTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 5);
        rq_ = requisicaoGravada({{91, 10}});
        comprar(6, 10);
        comprar(4, 4);
        ASSERT_EQ(scalar(QString("SELECT COUNT(*) FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq_))
                      .toInt(),
                  2);
    }
    void comprar(double quantidade, double aberta)
    {
        LinhaDecisao l;
        l.IT_ITEM = 1;
        l.PR_REGISTRO = 91;
        l.QtdeRequisitada = 10;
        l.QtdeAprovar = aberta;
        l.QtdeAprovada = quantidade;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        l.marcada = true;
        GravarDecisoes(rq_, ModoDecisao::Comprar, {l}, 7);
    }
    // Prices of product 91 per supplier: {reduced code, price}; every
    // approval row of the company (`aprovacoes` of them) is quoted.
    int cotar(const std::vector<std::pair<const char*, const char*>>& precos, int aprovacoes = 2)
    {
        TDmCotacao dm;
        dm.NovaCotacao(7);
        dm.cotacao.CO_CODIGO = "3";
        FiltroImportacao f;
        f.empresa = "0001";
        QList<ItemAprovadoImportacao> aprovados = PesquisarItensAprovados(f);
        EXPECT_EQ(aprovados.size(), aprovacoes);
        MarcarTodos(aprovados, true);
        for (const auto& [reduzido, preco] : precos) {
            const int k = dm.NovoParticipante();
            dm.DefinirFornecedor(k, reduzido);
            ParticipanteCotacao& p = dm.cotacao.participantes[size_t(k)];
            ImportarParaCotacao(aprovados, p);
            for (ItemCotacao& i : p.itens) {
                i.IT_VLRUNIT = Qt4(preco);
                i.Calcular();
            }
        }
        dm.Gravar();
        return dm.cotacao.CO_REGISTRO;
    }
    QList<LinhaCarrinho> carrinhoPorItens(int co)
    {
        std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
        MelhorOfertaPorItens(ps);
        return MontarCarrinho(ps);
    }
    Decimal pedido()
    {
        return Qt4(scalar("SELECT CAST(COALESCE(SUM(IT_QUANTIDADE), 0) AS VARCHAR(30)) FROM ORDCITENS WHERE "
                          "PR_REGISTRO = 91")
                       .toString()
                       .toLatin1());
    }
    int rq_ = 0;
};

// Both approvals of the product are ordered from the cheapest supplier: the
// whole 10, and the quotation has nothing left to order.
TEST_F(QuotationLinesOrderedOnceTest, TheBestOfferByItemsOrdersEveryApprovedQuantity)
{
    const int co = cotar({{"7", "5"}, {"8", "4"}});
    const QList<LinhaCarrinho> carrinho = carrinhoPorItens(co);
    ASSERT_EQ(carrinho.size(), 2);
    for (const LinhaCarrinho& c : carrinho)
        EXPECT_EQ(c.CFCODIGO, 32);
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(carrinho, "obs", 7);
    ASSERT_EQ(r.erros, QStringList());
    EXPECT_EQ(r.pedidos.size(), 1);
    EXPECT_EQ(pedido(), Qt4("10"));
    EXPECT_EQ(
        linhas(QString("SELECT IA_STATUS, COUNT(*) FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1 GROUP BY 1")
                   .arg(rq_)),
        QStringList{"5 2"});
    EXPECT_TRUE(PesquisarCotacoesParaPedido({}).isEmpty());
}

// A second generation from a cart read before the first committed orders
// nothing again: it names each line, and neither order is doubled.
TEST_F(QuotationLinesOrderedOnceTest, ACartReadBeforeAnotherGenerationCommittedOrdersNothingTwice)
{
    const int co = cotar({{"7", "5"}, {"8", "4"}});
    const QList<LinhaCarrinho> primeiro = carrinhoPorItens(co);
    QList<LinhaCarrinho> segundo = carrinhoPorItens(co);
    // The second station chose the other supplier for the first line.
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
    for (ParticipantePedido& p : ps)
        for (ItemParaPedido& i : p.itens)
            i.marcado = p.CFCODIGO == 31 && i.CO_ITEM == 1;
    segundo << MontarCarrinho(ps);

    ASSERT_EQ(GerarPedidosDoCarrinho(primeiro, "primeira", 7).erros, QStringList());
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(segundo, "segunda", 7);
    EXPECT_TRUE(r.pedidos.isEmpty());
    ASSERT_EQ(r.erros.size(), 3) << r.erros.join('|').toStdString();
    for (const QString& e : r.erros)
        EXPECT_TRUE(e.contains(QString::fromUtf8("já gerado"))) << e.toStdString();
    EXPECT_EQ(pedido(), Qt4("10"));
    EXPECT_EQ(linhas("SELECT CFCODIGO, COUNT(*), MAX(OC_OBSERCACAO) FROM ORDCOMPRA GROUP BY 1"),
              QStringList{"32 1 primeira"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCITENS").toInt(), 2);
}

// Two generations at once: the other station's holds the supplier's
// participation and the quotation's items while it stores its order; this
// one waits for it and, once it has committed, runs again on what is there
// now, storing its order once.
TEST_F(QuotationLinesOrderedOnceTest, TwoGenerationsAtOnceGoOneAfterTheOther)
{
    const int co = cotar({{"7", "5"}, {"8", "4"}});
    const QList<LinhaCarrinho> carrinho = carrinhoPorItens(co);
    std::promise<void> segurando;
    std::thread outra([&, arquivo = databaseFile_] {
        kv::test::OtherStation estacao(arquivo, QStringLiteral("geracao-concorrente"));
        const bool ok =
            estacao.hold(
                QString("UPDATE PARTCOTACAO SET CFCODIGO = CFCODIGO WHERE CO_REGISTRO = %1").arg(co)) &&
            estacao.hold(
                QString("UPDATE ITENSCOTACAO SET IC_REGISTRO = IC_REGISTRO WHERE CO_REGISTRO = %1").arg(co));
        EXPECT_TRUE(ok) << estacao.error().toStdString();
        segurando.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_TRUE(estacao.commit()) << estacao.error().toStdString();
    });
    segurando.get_future().wait();
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(carrinho, "esta", 7);
    outra.join();
    EXPECT_EQ(r.erros, QStringList());
    EXPECT_EQ(r.pedidos.size(), 1);
    EXPECT_EQ(pedido(), Qt4("10"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 1);
}

// A supplier's order waits for every participant's items of its products:
// while another station holds only supplier 00008's lines of product 91, a
// generation ordering 91 from 00007 cannot go on, and stores nothing.
TEST_F(QuotationLinesOrderedOnceTest, AGenerationWaitsForTheProductsLinesOfEverySupplier)
{
    const int co = cotar({{"7", "5"}, {"8", "6"}});
    const QList<LinhaCarrinho> carrinho = carrinhoPorItens(co);
    ASSERT_EQ(carrinho.size(), 2);
    for (const LinhaCarrinho& c : carrinho)
        ASSERT_EQ(c.CFCODIGO, 31);
    kv::test::OtherStation outra(databaseFile_);
    ASSERT_TRUE(outra.hold(QString("UPDATE ITENSCOTACAO SET IC_REGISTRO = IC_REGISTRO WHERE CO_REGISTRO = %1 "
                                   "AND CFCODIGO = 32")
                               .arg(co)))
        << outra.error().toStdString();
    const int antes = db::lockWaitTimeoutMs();
    db::setLockWaitTimeout(1000);
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(carrinho, "obs", 7);
    db::setLockWaitTimeout(antes);
    EXPECT_TRUE(r.pedidos.isEmpty());
    EXPECT_EQ(r.erros.size(), 1) << r.erros.join('|').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0);
    outra.release();
    EXPECT_EQ(GerarPedidosDoCarrinho(carrinho, "obs", 7).erros, QStringList());
    EXPECT_EQ(pedido(), Qt4("10"));
}

// The approval rows the order took go to 5, each under its own requisition;
// a row of the same requisition the cart left out stays quoted.
TEST_F(QuotationLinesOrderedOnceTest, OnlyTheApprovalRowsOrderedMoveToFive)
{
    const int outra = requisicaoGravada({{91, 3}});
    LinhaDecisao l;
    l.IT_ITEM = 1;
    l.PR_REGISTRO = 91;
    l.QtdeRequisitada = l.QtdeAprovar = l.QtdeAprovada = 3;
    l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    l.marcada = true;
    GravarDecisoes(outra, ModoDecisao::Comprar, {l}, 7);
    const int co = cotar({{"7", "5"}}, 3);
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
    ASSERT_EQ(ps.size(), 1u);
    ASSERT_EQ(ps[0].itens.size(), 3u);
    // The first requisition's second row (its 4) stays out of the cart.
    int deixada = 0;
    for (const ItemParaPedido& i : ps[0].itens)
        if (i.RQ_REGISTRO == rq_)
            deixada = std::max(deixada, i.IA_REGISTRO);
    for (ItemParaPedido& i : ps[0].itens)
        i.marcado = i.IA_REGISTRO != deixada;
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(MontarCarrinho(ps), "obs", 7);
    ASSERT_EQ(r.erros, QStringList());
    EXPECT_EQ(pedido(), Qt4("9"));
    EXPECT_EQ(linhas("SELECT RQ_REGISTRO, IA_QUANTIDADE, IA_STATUS FROM ITENSAPROVADOS_REQ ORDER BY IA_REGISTRO"),
              (QStringList{QString("%1 6 5").arg(rq_), QString("%1 4 3").arg(rq_), QString("%1 3 5").arg(outra)}));
}

// The offer's total is quantity x price less the discount and the rate x
// price / 100, not the item totals with their IPI.
TEST_F(QuotationLinesOrderedOnceTest, TheSuppliersTotalIsTheOffersFormula)
{
    TDmCotacao dm;
    dm.NovaCotacao(7);
    dm.cotacao.CO_CODIGO = "3";
    const int k = dm.NovoParticipante();
    dm.DefinirFornecedor(k, "7");
    ParticipanteCotacao& p = dm.cotacao.participantes[size_t(k)];
    ItemCotacao a;
    a.CO_ITEM = 1;
    a.PR_REGISTRO = 91;
    a.IT_QTDE = Qt4("10");
    a.IT_VLRUNIT = Qt4("2.50");
    a.IT_VLRDESC = Qt4("10");
    a.IT_ALIQ = Qt4("5");
    a.Calcular();
    ItemCotacao b;
    b.CO_ITEM = 2;
    b.PR_REGISTRO = 92;
    b.PR_TIPO = "S";
    b.IT_QTDE = Qt4("1");
    b.IT_VLRUNIT = Qt4("6");
    b.Calcular();
    p.itens = {a, b};
    dm.Gravar();
    const std::vector<ParticipantePedido> ps = ParticipantesParaPedido(dm.cotacao.CO_REGISTRO);
    ASSERT_EQ(ps.size(), 1u);
    // 25,00 + 6,00 - (2,50 + 5 x 2,50 / 100) = 28,375
    EXPECT_EQ(ps[0].TOTAL, Qt4("28.375"));
}

// An approval row whose own quantity is ordered whole is not offered, even
// while its requisition item still has another row to order; one ordered
// by another station after the list was read adds no item of quantity 0.
TEST_F(QuotationLinesOrderedOnceTest, TheImportOffersOnlyWhatIsLeftToOrder)
{
    FiltroImportacao f;
    f.empresa = "0001";
    QList<ItemAprovadoImportacao> lista = PesquisarItensAprovados(f);
    ASSERT_EQ(lista.size(), 2);
    // The 6 ordered through an order of its own.
    {
        TDmPedidoCompra dm;
        PedidoCompra& p = novoPedido(dm, 0);
        for (ItemAprovadoImportacao& l : lista)
            l.marcado = l.APROVADO == Qt4("6");
        ASSERT_EQ(ImportarParaPedido(lista, 0, p), 1);
        dm.Gravar(true, 0, 7);
    }
    const QList<ItemAprovadoImportacao> depois = PesquisarItensAprovados(f);
    ASSERT_EQ(depois.size(), 1);
    EXPECT_EQ(depois[0].TOTAL(), Qt4("4"));

    // The list read before another station's order took the 4 as well.
    QList<ItemAprovadoImportacao> marcadas = depois;
    MarcarTodos(marcadas, true);
    {
        TDmPedidoCompra outra;
        PedidoCompra& p = novoPedido(outra, 0);
        ASSERT_EQ(ImportarParaPedido(marcadas, 0, p), 1);
        outra.Gravar(true, 0, 7);
    }
    TDmPedidoCompra dm;
    PedidoCompra& p = novoPedido(dm, 0);
    EXPECT_EQ(ImportarParaPedido(marcadas, 0, p), 0);
    EXPECT_TRUE(p.itens.empty());
    EXPECT_TRUE(PesquisarItensAprovados(f).isEmpty());
    EXPECT_EQ(pedido(), Qt4("10"));
}

}  // namespace
}  // namespace kv::purchasing
