#pragma once

#include <QSqlDatabase>
#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace benchmark {
class State;
}

namespace kv::bench {

// The connection every benchmark works on (the program's main connection, so
// the layer's data sets find it without being told).
QSqlDatabase mainDatabase();

// A database file with the schema and a fixture filled by `fill`, built once
// and kept under the temporary folder, keyed by the schema's digest and the
// fixture's name; later runs reuse it. Each run works on its own copy, so the
// benchmarks may write. Returns the copy's path.
QString fixtureDatabase(const QString& fixtureName, const std::function<void(QSqlDatabase)>& fill);

// Opens the main connection on a file (closing any earlier one).
void openMain(const QString& file);

// Opens the second connection (the one some modules read on beside the
// main one's transaction) on the same file.
void openSecond(const QString& file);

// Ends the run with a message on stderr (a fixture that cannot be built).
[[noreturn]] void fail(const QString& what);

// Runs a statement with no result; aborts the run on failure (fixtures only).
void mustExec(QSqlDatabase db, const QString& sql);

// Binds `values` in order and runs the prepared statement; on failure the
// benchmark is skipped with the server's message and false is returned.
bool bindAndExec(QSqlQuery& q, const QVariantList& values, benchmark::State& state);

// Starts a transaction, runs `body` with it and commits.
void inTransaction(QSqlDatabase db, const std::function<void()>& body);

// The folder of this run's files (removed at the end).
QString scratchFolder();

// With KORVANE_BENCH_KEEP set to a folder, the files of `folder` are copied
// there (outside the timing), to compare what two builds wrote.
void keepOutput(benchmark::State& state, const QString& folder);

// Whether KORVANE_BENCH_CHECK=1 asks the benchmarks to print what they wrote.
bool checking();

// A table's rows as texts, the columns `leftOut` left out, sorted (so the
// digest does not depend on the order the engine returns them in): how many
// and their SHA-1 in hex.
struct TableDigest {
    qsizetype rows = 0;
    QByteArray sha1;
};
TableDigest tableDigest(QSqlDatabase db, const QString& table, const QStringList& leftOut = {});

// Ends the program once the results are written, without the destructors
// of statics (forms, connections and the application object go in no safe
// order at exit).
[[noreturn]] void finish();

// QCoreApplication (QApplication on the offscreen platform with `widgets`),
// the engine's environment and a scratch folder; call first in main.
void initialise(int& argc, char** argv, bool widgets = false);

}  // namespace kv::bench

// The benchmark program's main: the environment first, then Google Benchmark.
#define KV_BENCH_MAIN() KV_BENCH_MAIN_WITH(false)
// The same for benchmarks of forms and grids.
#define KV_BENCH_MAIN_WIDGETS() KV_BENCH_MAIN_WITH(true)
#define KV_BENCH_MAIN_WITH(widgets)                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        kv::bench::initialise(argc, argv, widgets);                                                          \
        ::benchmark::Initialize(&argc, argv);                                                                \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv))                                            \
            return 1;                                                                                        \
        ::benchmark::RunSpecifiedBenchmarks();                                                               \
        ::benchmark::Shutdown();                                                                             \
        kv::bench::finish();                                                                                 \
    }
