// Reading: a data set of 1k, 10k and 100k rows of ten columns opened whole
// (with the memory each row takes), and a "contains" search that every row
// matches through the data set and its grid model alone (bench_search asks
// it from the search form), timed until its first row can be shown. Each
// beside the bare driver on the same statement.

#include "support/BenchDatabase.h"
#include "support/ItemsTable.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"

#include <QSqlQuery>

#include <QVariant>
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Bytes the heap has handed out and not taken back.
long long heapInUse()
{
    return static_cast<long long>(mallinfo2().uordblks);
}

QString readAllSql()
{
    return QStringLiteral("SELECT ") + kv::bench::itemColumns() + " FROM BENCH_ITENS";
}
// What the search form runs for "contains" on the description.
const QString kSearch = QStringLiteral("Select * from BENCH_ITENS where CECODEMP in ('0001') and "
                                       "UPPER(IT_DESCRICAO) LIKE :Data41 Order by IT_CODIGO");
const QString kSearchBare = QStringLiteral("Select * from BENCH_ITENS where CECODEMP in ('0001') and "
                                           "UPPER(IT_DESCRICAO) LIKE ? Order by IT_CODIGO");

void ReadAll(benchmark::State& state)
{
    const int rows = int(state.range(0));
    kv::bench::openMain(kv::bench::itemsDatabase(rows));
    long long bytes = 0;
    for (auto _ : state) {
        const long long before = heapInUse();
        kv::db::DataSet ds(readAllSql());
        ds.open();
        bytes = heapInUse() - before;
        if (ds.recordCount() != rows)
            state.SkipWithError("wrong row count");
    }
    state.counters["bytes_per_row"] = double(bytes) / rows;
}

void ReadAll_Bare(benchmark::State& state)
{
    const int rows = int(state.range(0));
    kv::bench::openMain(kv::bench::itemsDatabase(rows));
    long long bytes = 0;
    for (auto _ : state) {
        const long long before = heapInUse();
        QSqlQuery q(kv::bench::mainDatabase());
        q.setForwardOnly(true);
        q.exec(readAllSql());
        std::vector<QVariantList> all;
        while (q.next()) {
            QVariantList row;
            row.reserve(10);
            for (int c = 0; c < 10; ++c)
                row << q.value(c);
            all.push_back(std::move(row));
        }
        bytes = heapInUse() - before;
        if (int(all.size()) != rows)
            state.SkipWithError("wrong row count");
    }
    state.counters["bytes_per_row"] = double(bytes) / rows;
}

// The search's data set opened as the search form opens it (the first rows
// at once, the rest as the grid scrolls), until the grid's model can give the
// first row's first cell; false when it found none.
bool searchFirstRow()
{
    kv::db::DataSet ds(kSearch);
    ds.setParam(QStringLiteral("Data41"), QStringLiteral("%ITEM%"));
    ds.setFetchOnDemand(100);
    kv::db::DataSetModel model(&ds);
    ds.open();
    if (model.rowCount() == 0)
        return false;
    benchmark::DoNotOptimize(model.data(model.index(0, 0)));
    return true;
}

bool searchFirstRowBare()
{
    QSqlQuery q(kv::bench::mainDatabase());
    q.setForwardOnly(true);
    q.prepare(kSearchBare);
    q.bindValue(0, QStringLiteral("%ITEM%"));
    q.exec();
    if (!q.next())
        return false;
    benchmark::DoNotOptimize(q.value(0));
    return true;
}

// The first search on a freshly opened file costs several times a later one
// (the engine's cache is cold), and each side runs only a few iterations:
// one untimed search first, so both sides time the same warm work.
void timeSearch(benchmark::State& state, bool (*search)())
{
    kv::bench::openMain(kv::bench::itemsDatabase(int(state.range(0))));
    search();
    for (auto _ : state) {
        if (!search())
            state.SkipWithError("no rows");
    }
}

void SearchDataSetFirstRow(benchmark::State& state)
{
    timeSearch(state, searchFirstRow);
}

void SearchDataSetFirstRow_Bare(benchmark::State& state)
{
    timeSearch(state, searchFirstRowBare);
}

}  // namespace

BENCHMARK(ReadAll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReadAll_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SearchDataSetFirstRow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SearchDataSetFirstRow_Bare)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

KV_BENCH_MAIN()
