// Saving a purchase order of 30 items (its key from the generator, its number
// drawn in the save's unit of work, header and items in one transaction) into
// a table of 10k and 100k orders, beside the bare inserts of the same rows
// prepared once, their key and number drawn by the same two procedures. The
// save reads only by key and by the number's index, so it stays flat in the
// table's size.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/Decimal.h"
#include "purchasing/TDmPedidoCompra.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItens = 30;
constexpr int kItensFixture = 3;

QString ordersDatabase(int pedidos)
{
    static QHash<int, QString> files;
    if (files.contains(pedidos))
        return files.value(pedidos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("purchase-orders-%1").arg(pedidos), [pedidos](QSqlDatabase db) {
            kv::bench::mustExec(db, "insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_PEDIDO) values (1, '0001', 0)");
            kv::bench::mustExec(db, "insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0001', 'MATRIZ', 1)");
            kv::bench::mustExec(db, "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) "
                                    "values (1, '0001', '000001', 'PRODUTO', 'P')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery pedido(db), item(db);
                pedido.prepare("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO, OC_STATUS, "
                               "OC_VLRTOTAL) values (?, ?, '0001', 1, '0', 30)");
                item.prepare("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_PRODUTO, OC_TIPO, "
                             "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL) values (?, ?, 1, '000001', 'P', 1, 10, 10)");
                for (int p = 1; p <= pedidos; ++p) {
                    pedido.bindValue(0, p);
                    pedido.bindValue(1, p);
                    if (!pedido.exec())
                        kv::bench::fail(QStringLiteral("order fixture"));
                    for (int i = 1; i <= kItensFixture; ++i) {
                        item.bindValue(0, p);
                        item.bindValue(1, i);
                        if (!item.exec())
                            kv::bench::fail(QStringLiteral("item fixture"));
                    }
                }
            });
            kv::bench::mustExec(db, QStringLiteral("set generator GEN_ORDCOMPRA to %1").arg(pedidos));
        });
    files.insert(pedidos, file);
    return file;
}

void configurar(const QString& file)
{
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.CECODEMP = QStringLiteral("0001");
    c.tipoCodigoCompras = QStringLiteral("0");
}

void SavePurchaseOrder(benchmark::State& state)
{
    configurar(ordersDatabase(int(state.range(0))));
    kv::purchasing::TDmPedidoCompra dm;
    for (auto _ : state) {
        dm.NovoPedido();
        dm.pedido.CFCODIGO = 1;
        for (int i = 0; i < kItens; ++i) {
            kv::purchasing::ItemPedidoCompra& item = dm.pedido.NovoItem();
            item.PR_REGISTRO = 1;
            item.IT_PRODUTO = QStringLiteral("000001");
            item.IT_QUANTIDADE = kv::Decimal(2);
            item.IT_VLRUNITARIO = kv::Decimal::fromString(QStringLiteral("12.5"));
            item.IT_VLRTOTAL = item.Total();
        }
        dm.Gravar(true, 0, 7);
    }
    state.counters["orders"] = double(state.range(0));
}

void SavePurchaseOrder_Bare(benchmark::State& state)
{
    configurar(ordersDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    for (auto _ : state) {
        kv::bench::inTransaction(db, [&] {
            QSqlQuery chaveSorteada(db), numeroSorteado(db), pedido(db), item(db);
            // The key from the orders' generator and the number drawn and
            // recorded in the save's transaction, as the save must take them
            // (a second workstation saving at once gets others).
            if (!chaveSorteada.exec("execute procedure SP_GENERATOR_ORDCOMPRA") || !chaveSorteada.next() ||
                !numeroSorteado.exec("execute procedure SP_PROXIMO_NUMERO_ORDCOMPRA 'ORDCOMPRA'") ||
                !numeroSorteado.next())
                state.SkipWithError("key or number");
            pedido.prepare("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO, OC_STATUS, "
                           "OC_VLRSUBTOTAL, OC_VLRTOTAL) values (?, ?, '0001', 1, '0', 750, 750)");
            item.prepare("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_PRODUTO, OC_TIPO, "
                         "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL) values (?, ?, 1, '000001', 'P', 2, 12.5, 25)");
            const int chave = chaveSorteada.value(0).toInt();
            pedido.bindValue(0, chave);
            pedido.bindValue(1, numeroSorteado.value(0).toInt());
            if (!pedido.exec())
                state.SkipWithError("order insert");
            for (int i = 1; i <= kItens; ++i) {
                item.bindValue(0, chave);
                item.bindValue(1, i);
                if (!item.exec())
                    state.SkipWithError("item insert");
            }
        });
    }
}

}  // namespace

BENCHMARK(SavePurchaseOrder)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePurchaseOrder_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN();
