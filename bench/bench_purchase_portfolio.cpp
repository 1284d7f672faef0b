// The purchase-order portfolio's "Aberto" search (orders with something left
// to receive, each item's received quantity asked of SP_QTDENOTA) over 10k
// and 100k order items with as many incoming-invoice items, half of the
// orders received whole, beside the same orders found by one grouped
// statement over the invoice items, prepared once.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "purchasing/CarteiraPedidoCompra.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Two benchmarks search one generated database whose rows fix the answer in advance: odd-numbered
// orders keep half of each item open, even-numbered ones nothing. A file is built once per size
// and recalled afterwards, then both connections and the company settings are pointed at it, and
// the timing loop starts after that. Connections and settings are shared by the two benchmarks, so
// each sets them again before it queries. Both report how many orders their last pass found, which
// lets the two answers be compared as well as their times.
constexpr int kItensPorPedido = 4;

// The argument counts order items, not orders: 10,000 items at four an order make 2,500 orders,
// and 100,000 make 25,000. An argument that is not a multiple of four loses the remainder in the
// integer division below.
QString portfolioDatabase(int itens)
{
    // Remembers the file for each size, so the two benchmarks of one size search the same rows and
    // the fixture is requested once per size in a run.
    static QHash<int, QString> files;
    if (files.contains(itens))
        return files.value(itens);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("purchase-portfolio-%1").arg(itens), [itens](QSqlDatabase db) {
            // The search statement inner-joins company, payment terms, supplier and buyer, so one
            // row of each must exist and each order must point to it; without any of them the join
            // would drop all the orders.
            kv::bench::mustExec(db, "insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
            kv::bench::mustExec(db, "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) values (1, '00001', "
                                    "'A VISTA')");
            kv::bench::mustExec(db, "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA) "
                                    "values (1, '0001', '00001', 'FORNECEDOR')");
            kv::bench::mustExec(db, "insert into COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) "
                                    "values (1, '0001', 1, 'COMPRADOR')");
            kv::bench::inTransaction(db, [&] {
                // The four inserts are prepared once and rebound per row; values that do not vary
                // are written into the statements as literals.
                QSqlQuery pedido(db), item(db), nota(db), recebido(db);
                pedido.prepare("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO, FO_REGISTRO, "
                               "CO_REGISTRO, OC_DTACOMPRA, OC_STATUS) values (?, ?, '0001', 1, 1, 1, "
                               "'2024-03-05', '1')");
                item.prepare("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_PRODUTO, "
                             "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL) values (?, ?, 1, '000001', 2, 10, 20)");
                nota.prepare("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO) "
                             "values (?, '0001', ?, 1)");
                recebido.prepare("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                                 "OC_REGISTRO, IT_CODIGO) values (?, ?, 1, ?, ?, ?)");
                const int pedidos = itens / kItensPorPedido;
                // Order p and its invoice share the key p, so an invoice item names its order and
                // its own invoice with the same number.
                for (int p = 1; p <= pedidos; ++p) {
                    pedido.bindValue(0, p);
                    pedido.bindValue(1, p);
                    nota.bindValue(0, p);
                    nota.bindValue(1, p);
                    if (!pedido.exec() || !nota.exec())
                        kv::bench::fail(QStringLiteral("order fixture"));
                    for (int i = 1; i <= kItensPorPedido; ++i) {
                        item.bindValue(0, p);
                        item.bindValue(1, i);
                        // Every item is on an invoice: whole on the even
                        // orders, half on the odd ones.
                        recebido.bindValue(0, p);
                        recebido.bindValue(1, i);
                        // Each item orders 2. Order 6 receives 2 and leaves 0 open, while order 7
                        // receives 1 and leaves 1, so exactly the odd orders pass a test for more
                        // than zero: 1,250 of 2,500.
                        recebido.bindValue(2, p % 2 == 0 ? 2 : 1);
                        recebido.bindValue(3, p);
                        recebido.bindValue(4, i);
                        if (!item.exec() || !recebido.exec())
                            kv::bench::fail(QStringLiteral("item fixture"));
                    }
                }
            });
        });
    files.insert(itens, file);
    return file;
}

// Main and second connection open the same file, so whichever one a query uses sees the same rows.
// The company code has to equal the '0001' that the fixture writes.
void configurar(const QString& file)
{
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
}

void PortfolioOpenOrders(benchmark::State& state)
{
    // Building the fixture and opening the connections happen before the loop, so neither is part
    // of the measured time.
    configurar(portfolioDatabase(int(state.range(0))));
    size_t achados = 0;
    for (auto _ : state)
        achados = size_t(kv::purchasing::PesquisarCarteiraPedidos({}, kv::purchasing::kCarteiraAberto).size());
    state.counters["orders"] = double(achados);
}

void PortfolioOpenOrders_Bare(benchmark::State& state)
{
    configurar(portfolioDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    QSqlQuery q(db);
    // The subquery adds up the received quantity per order and item once for the whole table. The
    // left join with coalesce counts an item without any invoice row as 0 received, hence still
    // open. An open order matches through each of its four items, and distinct folds those four
    // rows into one.
    q.prepare("select distinct OC.OC_CODIGO, E.EM_RAZAO, FO.FO_FANTASIA, CO.CO_DESCRICAO, OC.OC_REGISTRO, "
              "OC.OC_DTACOMPRA, OC.OC_DTAPREVISAO from ORDCOMPRA OC "
              "join FORMAPAGTO FP on FP.FO_REGISTRO = OC.FO_REGISTRO join FORNECEDORES FO on FO.CFCODIGO = OC.CFCODIGO "
              "join EMPRESAS E on E.CECODEMP = OC.CECODEMP join COMPRADORES CO on CO.CO_REGISTRO = OC.CO_REGISTRO "
              "join ORDCITENS IT on IT.OC_REGISTRO = OC.OC_REGISTRO "
              "left join (select OC_REGISTRO, IT_CODIGO, sum(IT_QUANTIDADE) as QTDE from NOTAENTRADAITENS "
              "group by OC_REGISTRO, IT_CODIGO) R on R.OC_REGISTRO = IT.OC_REGISTRO and R.IT_CODIGO = IT.IT_CODIGO "
              "where OC.OC_REGISTRO > 0 and coalesce(IT.IT_QUANTIDADE, 0) - coalesce(R.QTDE, 0) > 0 "
              "order by OC.OC_DTACOMPRA, OC.OC_CODIGO");
    size_t achados = 0;
    for (auto _ : state) {
        if (!q.exec())
            state.SkipWithError("portfolio statement");
        // Reset on each pass; otherwise the counter would report the sum of all the passes instead
        // of one result.
        achados = 0;
        // Stepping through to the last row makes the fetching of the result part of the time, not
        // just its execution.
        while (q.next())
            ++achados;
    }
    state.counters["orders"] = double(achados);
}

}  // namespace

BENCHMARK(PortfolioOpenOrders)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PortfolioOpenOrders_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN();
