// The product balance query over a company of 10k and 100k products (balance,
// average cost, reserved and bought quantities: a procedure call each per
// product, one statement), and one product's history over 10k and 100k
// movements (the running balance a key read per row), each beside its bare
// twin: the balance query's own statement, and the history's figures read
// straight from the rows' kept balances, with statements the QIBASE driver
// prepares once.

#include "support/BenchDatabase.h"

#include "stock/ConsultaSaldo.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Builds stock databases of a chosen size and times two product queries on them, each against a
// hand-written statement over the same data. A fixture is created on the first call for its size
// and its file name is then reused, so the program's query and its twin read identical rows.
// Opening the connections and preparing the twin's statement come before the timing loop, leaving
// execution and reading inside it. Every run compares the number of rows with the benchmark's
// argument, so a query that returns too few or too many is marked as an error.
const QDate kInicio(2024, 1, 1);

// A movement row as the model keeps it: an entry of one unit at 2.00, the
// balance after it `saldo`.
void movimento(QSqlQuery& q, int id, int produto, const QDateTime& data, int saldo)
{
    // The four positions follow the question marks of kInsereMovimento, which must already be
    // prepared on `q`: id, product, moment, balance. Reordering that statement's columns means
    // reordering these.
    q.bindValue(0, id);
    q.bindValue(1, produto);
    q.bindValue(2, data);
    q.bindValue(3, saldo);
    if (!q.exec())
        kv::bench::fail(QStringLiteral("movement fixture"));
}

// Quantity 1, cost 2, total 2 and average cost 2 agree with each other, so only the running
// balance differs from row to row and the caller has to supply it.
const char* const kInsereMovimento = "insert into ESTOQUE_MOVIMENTO_DETALHE (EM_ID, CECODEMP, DV_REGISTRO, "
                                     "PR_REGISTRO, EMT_REGISTRO, EMT_TIPO, "
                                     "EM_DATA, EM_QTDE, EM_UNITARIO, EM_CUSTO, EM_CUSTO_TOTAL, EM_SALDO, "
                                     "EM_CUSTO_MEDIO, EM_ALTERA_CUSTO, NF_TIPO) "
                                     "values (?, '0001', 1, ?, 1, 'E', ?, 1, 2, 2, 2, ?, 2, 'S', 'A')";

// Company '0001' is the one the products, the movements and all the filters below use.
void empresa(QSqlDatabase db)
{
    kv::bench::mustExec(db, "insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
}

// `produtos` products, each with one movement.
QString productsDatabase(int produtos)
{
    // Kept for the life of the process and keyed by size, because the benchmark and its twin both
    // ask for 10,000 and 100,000 products.
    static QHash<int, QString> files;
    if (files.contains(produtos))
        return files.value(produtos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("stock-products-%1").arg(produtos), [produtos](QSqlDatabase db) {
            empresa(db);
            // One transaction for the whole fill, as a commit for each row would make 100,000
            // products far slower to load.
            kv::bench::inTransaction(db, [&] {
                QSqlQuery p(db), m(db);
                p.prepare("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, "
                          "PR_UNDCOMPRA) values (?, '0001', 'P', ?, 'PRODUTO', 'UN')");
                m.prepare(kInsereMovimento);
                for (int i = 1; i <= produtos; ++i) {
                    p.bindValue(0, i);
                    p.bindValue(1, QString::number(i));
                    if (!p.exec())
                        kv::bench::fail(QStringLiteral("product fixture"));
                    // The product's number serves as the movement's id too, which stays unique
                    // because each product has just one movement. Its balance is 1, the single
                    // unit entered.
                    movimento(m, i, i, QDateTime(kInicio, QTime(8, 0)), 1);
                }
            });
            // The ids were written by hand, so the generator is moved up to the last one used.
            // With 10,000 products the next id drawn with a step of one is 10001, clear of the
            // existing rows.
            kv::bench::mustExec(
                db, QStringLiteral("set generator GEN_ESTOQUE_MOVIMENTO_DETALHE to %1").arg(produtos));
        });
    files.insert(produtos, file);
    return file;
}

// Product 1 with `movimentos` movements, ten a day.
QString historyDatabase(int movimentos)
{
    // A cache of its own: the same number means movements of one product here, and products in
    // productsDatabase.
    static QHash<int, QString> files;
    if (files.contains(movimentos))
        return files.value(movimentos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("stock-history-%1").arg(movimentos), [movimentos](QSqlDatabase db) {
            empresa(db);
            kv::bench::mustExec(
                db, "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) "
                    "values (1, '0001', 'P', '1', 'PRODUTO')");
            kv::bench::inTransaction(db, [&] {
                QSqlQuery m(db);
                m.prepare(kInsereMovimento);
                // Movements 1 to 9 fall on the first day at 08:01 to 08:09, and movement 10 opens
                // the second day at 08:00. Time therefore rises with the id, and the balance after
                // movement i is i, since each one adds a single unit.
                for (int i = 1; i <= movimentos; ++i)
                    movimento(m, i, 1, QDateTime(kInicio.addDays(i / 10), QTime(8, i % 10)), i);
            });
        });
    files.insert(movimentos, file);
    return file;
}

QDate fimDoHistorico(int movimentos)
{
    // The day after the last movement. For 10,000 movements the last one is 1000 days after the
    // start, on 27 September 2026, and this gives 28 September.
    return kInicio.addDays(movimentos / 10 + 1);
}

void BalanceQuery(benchmark::State& state)
{
    const QString file = productsDatabase(int(state.range(0)));
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::stock::FiltroSaldo f;
    f.empresa = QStringLiteral("0001");
    f.divisao = 1;
    // The movements are at 08:00 on 1 January, so midnight of 2 January already has them all
    // behind it. The twin uses the same moment.
    f.data = kInicio.addDays(1);
    for (auto _ : state) {
        const auto linhas = kv::stock::ConsultarSaldos(f);
        if (linhas.size() != state.range(0))
            state.SkipWithError("rows");
    }
    state.counters["products"] = double(state.range(0));
}

// The query's own statement (each product's balance, average cost, reserved
// and bought quantities through the stock procedures) through the driver
// alone, prepared once and read by position.
void BalanceQuery_Bare(benchmark::State& state)
{
    const QString file = productsDatabase(int(state.range(0)));
    kv::bench::openMain(file);
    QSqlQuery q(kv::bench::mainDatabase());
    // The rows are read once from first to last, so the result need not be kept for moving
    // backwards.
    q.setForwardOnly(true);
    q.prepare(
        "select P.PR_REGISTRO, P.PR_CODIGO as CODIGO, P.PR_DESCRICAO, P.PR_UNDCOMPRA, "
        "(select SALDO from ESTOQUE_OBTER_SALDO(?, ?, P.PR_REGISTRO, ?, 1)) as QTDE, "
        "(select ULTIMO_CUSTO from SP_ULTIMO_CUSTO_MEDIO(?, ?, P.PR_REGISTRO, 0, ?)) as CUSTO_MEDIO, "
        "(select QTDE from ESTOQUE_OBTER_RESERVA(P.PR_REGISTRO)) as QTDE_RESERVADA, "
        "(select QTDE from ESTOQUE_OBTER_QTDE_COMPRADA(P.PR_REGISTRO)) as QTDE_COMPRADA, P.PR_CODIGO, "
        "P.PR_CHAVE01, P.PR_CHAVE02, P.PR_CHAVE03, P.PR_BARRAS from PRODUTOS P where P.CECODEMP = ?");
    const QDateTime data(kInicio.addDays(1), QTime(0, 0));
    for (auto _ : state) {
        // Seven values in the order of the question marks: company, division and moment for the
        // balance, the same three for the average cost, then the company of the outer where
        // clause.
        const QVariantList valores{"0001", 1, data, "0001", 1, data, "0001"};
        if (!kv::bench::bindAndExec(q, valores, state))
            break;
        int linhas = 0;
        while (q.next()) {
            // All 13 selected columns are fetched, the product code twice as the statement names
            // it twice. DoNotOptimize keeps the compiler from dropping reads whose values are not
            // used.
            for (int c = 0; c < 13; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++linhas;
        }
        if (linhas != state.range(0))
            state.SkipWithError("rows");
    }
}

void ProductHistory(benchmark::State& state)
{
    const QString file = historyDatabase(int(state.range(0)));
    kv::bench::openMain(file);
    kv::bench::openSecond(file);
    kv::stock::FiltroHistorico f;
    f.empresa = QStringLiteral("0001");
    f.divisao = 1;
    f.produto = 1;
    f.inicio = kInicio;
    f.fim = fimDoHistorico(int(state.range(0)));
    for (auto _ : state) {
        const auto linhas = kv::stock::ConsultarHistorico(f);
        if (linhas.size() != state.range(0))
            state.SkipWithError("rows");
    }
    state.counters["movements"] = double(state.range(0));
}

void ProductHistory_Bare(benchmark::State& state)
{
    const QString file = historyDatabase(int(state.range(0)));
    kv::bench::openMain(file);
    QSqlQuery q(kv::bench::mainDatabase());
    q.setForwardOnly(true);
    // The join is an inner one, so a movement whose type is absent from ESTOQUE_MOVIMENTO_TIPO
    // would vanish from the result and fail the row check.
    q.prepare(
        "select M.EM_ID, M.EM_DATA, M.EMT_TIPO, T.EMT_DESCRICAO, M.EM_QTDE, M.EM_CUSTO, M.EM_CUSTO_TOTAL, "
        "M.EM_SALDO, M.EM_CUSTO_MEDIO from ESTOQUE_MOVIMENTO_DETALHE M join ESTOQUE_MOVIMENTO_TIPO T on "
        "T.EMT_REGISTRO = M.EMT_REGISTRO where M.CECODEMP = ? and M.DV_REGISTRO = ? and M.PR_REGISTRO = ? "
        "and M.EM_DATA >= ? and M.EM_DATA < ? order by M.EM_DATA, M.EM_ID");
    // The end is compared with "less than", so one more day is added to take in the whole of the
    // final day.
    const QVariantList valores{"0001", 1, 1, QDateTime(kInicio, QTime(0, 0)),
                               QDateTime(fimDoHistorico(int(state.range(0))).addDays(1), QTime(0, 0))};
    for (auto _ : state) {
        if (!kv::bench::bindAndExec(q, valores, state))
            break;
        int linhas = 0;
        while (q.next())
            ++linhas;
        if (linhas != state.range(0))
            state.SkipWithError("rows");
    }
}

}  // namespace

// The argument reaches the functions as state.range(0) and sets both the size of the fixture and
// the expected row count.
BENCHMARK(BalanceQuery)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BalanceQuery_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductHistory)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductHistory_Bare)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

KV_BENCH_MAIN();
