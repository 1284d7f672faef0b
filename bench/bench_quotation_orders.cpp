// "Gerar Pedidos" for a cart of 4 suppliers x 250 items (four orders, each
// saved in its own unit of work with its items and its approvals moved to
// status 5) into a table of 10k and 100k orders, beside the bare inserts of
// the same rows and the same approval updates, statements prepared once.
// Each run's orders are taken out again outside the timing, so every run
// starts from the same table.

#include "support/BenchDatabase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/Decimal.h"
#include "purchasing/GeracaoPedidosCotacao.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// A fixed cart of 1,000 rows becomes four purchase orders on each timed pass, by the application's
// own routine or by plain inserts, and is then removed again. The fixture supplies one approval
// per cart row, and both ways move those approvals on. The quotation's key ties the steps
// together: generated orders carry it, the filler orders do not, and the cleanup deletes by it.
// The cleanup therefore has to follow each pass, or the next one would meet a larger table and
// approvals already processed.
constexpr int kFornecedores = 4;
constexpr int kProdutos = 250;
constexpr int kItensFixture = 3;
constexpr int kCotacao = 1;

QString ordersDatabase(int pedidos)
{
    // One file per table size, shared by both benchmarks; that works because each pass takes its
    // own orders out again.
    static QHash<int, QString> files;
    if (files.contains(pedidos))
        return files.value(pedidos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("quotation-orders-%1").arg(pedidos), [pedidos](QSqlDatabase db) {
            kv::bench::mustExec(db, "insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_PEDIDO) values (1, '0001', 0)");
            kv::bench::mustExec(db,
                                "insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0001', 'MATRIZ', 1)");
            kv::bench::mustExec(db, "insert into COTACAO (CO_REGISTRO, CECODEMP, CO_NUMERO, CO_DATA) "
                                    "values (1, '0001', 1, '2026-01-05')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery produto(db), aprovacao(db), pedido(db), item(db);
                produto.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, "
                                "PR_UNDVENDA) values (?, '0001', ?, 'PRODUTO', 'P', 'UN')");
                for (int p = 1; p <= kProdutos; ++p) {
                    produto.bindValue(0, p);
                    produto.bindValue(1, QString::number(p).rightJustified(6, u'0'));
                    if (!produto.exec())
                        kv::bench::fail(QStringLiteral("product fixture"));
                }
                // One approval per cart row, quoted (status 3).
                aprovacao.prepare("insert into ITENSAPROVADOS_REQ (IA_REGISTRO, RQ_REGISTRO, IT_ITEM, PR_REGISTRO, "
                                  "IA_STATUS, IA_QUANTIDADE) values (?, 1, ?, ?, 3, 2)");
                for (int k = 1; k <= kFornecedores * kProdutos; ++k) {
                    aprovacao.bindValue(0, k);
                    aprovacao.bindValue(1, k);
                    // Products repeat for each supplier while approval keys run on: approval 250
                    // is for product 250 and approval 251 for product 1 again. This must stay in
                    // step with carrinho(), which counts its rows in the same order.
                    aprovacao.bindValue(2, (k - 1) % kProdutos + 1);
                    if (!aprovacao.exec())
                        kv::bench::fail(QStringLiteral("approval fixture"));
                }
                // CO_COTACAO is left out and so stays unset in the filler orders, which is what
                // protects them from the cleanup's delete by quotation.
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
            // The filler orders use the keys 1 to pedidos without drawing them, so the generator
            // is moved past them. With 10,000 orders the next key drawn by ones is 10,001; left at
            // its start, it would hand out keys already taken.
            kv::bench::mustExec(db, QStringLiteral("set generator GEN_ORDCOMPRA to %1").arg(pedidos));
        });
    files.insert(pedidos, file);
    return file;
}

void configurar(const QString& file)
{
    // Both connections see the same file, and the company code is the one the fixture's company
    // and orders are stored under.
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::ConfiguracaoEmpresa& c = kv::configuracaoEmpresa();
    c.CECODEMP = QStringLiteral("0001");
    c.tipoCodigoCompras = QStringLiteral("0");
}

QList<kv::purchasing::LinhaCarrinho> carrinho()
{
    QList<kv::purchasing::LinhaCarrinho> linhas;
    // Runs over the whole cart and is not reset per supplier, so supplier 2's product 1 carries
    // approval 251, the row the fixture made for that product.
    int aprovacao = 0;
    for (int f = 1; f <= kFornecedores; ++f) {
        for (int p = 1; p <= kProdutos; ++p) {
            kv::purchasing::LinhaCarrinho c;
            c.CO_NUMERO = 1;
            c.CO_REGISTRO = kCotacao;
            c.CFCODIGO = f;
            c.CECODEMP = QStringLiteral("1");
            c.FO_FANTASIA = QStringLiteral("FORNECEDOR");
            c.PR_REGISTRO = p;
            c.PR_DESCRICAO = QStringLiteral("PRODUTO");
            c.QTDE = kv::Decimal(2);
            c.VLRUNIT = kv::Decimal::fromString(QStringLiteral("10.00"));
            c.DESCONTO = kv::Decimal::fromString(QStringLiteral("3.333"));
            c.PC_FRETE = QStringLiteral("1");
            c.TIPO = QStringLiteral("P");
            c.UNIDADE = QStringLiteral("UN");
            c.RQ_REGISTRO = 1;
            c.IA_REGISTRO = ++aprovacao;
            // The fixture numbers an approval's requisition item like the approval itself, so key
            // and item are equal here, while CO_ITEM starts again at 1 for each supplier.
            c.IT_ITEM = aprovacao;
            c.CO_ITEM = p;
            linhas << c;
        }
    }
    return linhas;
}

// The run's orders out again and the approvals back at 3, untimed.
void desfazer(benchmark::State& state)
{
    // Timing is stopped before the connection is fetched and resumed after the transaction has
    // ended, so the deletes and their commit stay out of the result.
    state.PauseTiming();
    QSqlDatabase db = kv::bench::mainDatabase();
    kv::bench::inTransaction(db, [&] {
        QSqlQuery q(db);
        // Items go first because they are found through their order's quotation key. Once the
        // orders were deleted, the subselect would match nothing and the items would remain.
        q.exec(QStringLiteral("delete from ORDCITENS where OC_REGISTRO in "
                              "(select OC_REGISTRO from ORDCOMPRA where CO_COTACAO = %1)")
                   .arg(kCotacao));
        q.exec(QStringLiteral("delete from ORDCOMPRA where CO_COTACAO = %1").arg(kCotacao));
        // Needs no condition, since the fixture creates all its approvals at status 3. The order
        // generator is not set back, so keys drawn from it go on rising from pass to pass.
        q.exec(QStringLiteral("update ITENSAPROVADOS_REQ set IA_STATUS = 3"));
    });
    state.ResumeTiming();
}

void GenerateOrdersFromQuotation(benchmark::State& state)
{
    configurar(ordersDatabase(int(state.range(0))));
    // Built once before the loop and passed unchanged to each pass, so assembling the cart is not
    // timed.
    const QList<kv::purchasing::LinhaCarrinho> linhas = carrinho();
    for (auto _ : state) {
        const kv::purchasing::ResultadoGeracaoPedidos r =
            kv::purchasing::GerarPedidosDoCarrinho(linhas, QStringLiteral("ENTREGA URGENTE"), 7);
        // Four suppliers must give four orders. With fewer, the first reported error becomes the
        // message, and a fixed text is used when the error list is empty.
        if (r.pedidos.size() != kFornecedores)
            state.SkipWithError(r.erros.isEmpty() ? "orders missing" : qPrintable(r.erros.first()));
        desfazer(state);
    }
    state.counters["orders"] = double(state.range(0));
}

void GenerateOrdersFromQuotation_Bare(benchmark::State& state)
{
    configurar(ordersDatabase(int(state.range(0))));
    QSqlDatabase db = kv::bench::mainDatabase();
    // Far above the fixture's highest key, 100,000, so the bare orders cannot meet a filler order.
    // It keeps rising from pass to pass and serves as both key and order number.
    int chave = 40'000'000;
    for (auto _ : state) {
        // Begins again at zero on each pass because the same 1,000 approvals are used once more,
        // after desfazer has put them back to status 3.
        int aprovacao = 0;
        for (int f = 1; f <= kFornecedores; ++f) {
            // One transaction per supplier, so each order is committed with its 250 items and
            // approvals and the pass pays for four commits.
            kv::bench::inTransaction(db, [&] {
                QSqlQuery pedido(db), item(db), status(db);
                // The totals are those of the cart: 10.00 less 3.333 percent is 9.67 to the cent,
                // two units make 19.34, and 250 such items make 4,835. Setting CO_COTACAO is what
                // lets desfazer find these orders.
                pedido.prepare("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO, CO_COTACAO, "
                               "OC_STATUS, OC_VLRSUBTOTAL, OC_VLRTOTAL) values (?, ?, '0001', ?, ?, '0', 4835, 4835)");
                item.prepare("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_PRODUTO, OC_TIPO, "
                             "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL, RQ_REGISTRO, IA_REGISTRO) "
                             "values (?, ?, ?, ?, 'P', 2, 9.67, 19.34, 1, ?)");
                // Executed once per item with the approval's key as its last parameter, so the
                // approvals change inside their order's transaction.
                status.prepare("execute procedure SP_ITENSCOTADO(5, 0, 0, 0, 1, ?)");
                ++chave;
                if (!kv::bench::bindAndExec(pedido, {chave, chave, f, kCotacao}, state))
                    return;
                for (int p = 1; p <= kProdutos; ++p) {
                    ++aprovacao;
                    if (!kv::bench::bindAndExec(
                            item, {chave, p, p, QString::number(p).rightJustified(6, u'0'), aprovacao}, state) ||
                        !kv::bench::bindAndExec(status, {aprovacao}, state))
                        return;
                }
            });
        }
        desfazer(state);
    }
    // Reports the number of filler orders in the table, not the four generated ones.
    state.counters["orders"] = double(state.range(0));
}

}  // namespace

// The argument is the number of orders already in the table; the cart stays at 1,000 rows, so a
// difference between the two sizes comes from the table.
BENCHMARK(GenerateOrdersFromQuotation)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateOrdersFromQuotation_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN();
