// A new database with the whole schema: `korvane-db create`, as a user runs it
// (the file built aside, one commit per defining statement or run of rows with
// the ledger's line, forced writes turned on before the move), beside isql-fb
// running the same scripts on a database created with forced writes off.

#include "support/BenchDatabase.h"

#include "db/SchemaUpgrader.h"
#include "db/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kUser = "NGKTEB";

// Runs a program to its end; false (with its output as the error) when it fails.
bool runProgram(benchmark::State& state, const QString& program, const QStringList& args,
                const QByteArray& input = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        state.SkipWithError(qPrintable(program + ": " + QString::fromLocal8Bit(p.readAll())));
        return false;
    }
    return true;
}

QString newFile(const QString& name)
{
    static int counter = 0;
    const QString file = QDir(kv::bench::scratchFolder()).filePath(QString("%1-%2.fdb").arg(name).arg(++counter));
    QFile::remove(file);
    return file;
}

void Create(benchmark::State& state)
{
    for (auto _ : state) {
        const QString file = newFile("create");
        if (!runProgram(state, KV_KORVANE_DB, {"create", file}))
            break;
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
    }
}

void Create_Bare(benchmark::State& state)
{
    // Every statement of every script in the program's order, each committed
    // on its own as the create commits it: a table a script makes and fills
    // is in use by the filling transaction, so a later statement of the same
    // script that changes it (a trigger, a constraint) would find it locked.
    // One terminator no statement holds lets procedure bodies keep their
    // semicolons.
    QByteArray scripts = "SET BAIL ON;\nSET TERM ^ ;\n";
    for (const auto& script : kv::db::bundledSchemaScripts())
        for (const QString& statement : kv::db::splitSqlScript(script.text))
            scripts += statement.toUtf8() + "\n^\nCOMMIT\n^\n";
    for (auto _ : state) {
        const QString file = newFile("bare");
        const QByteArray create = "CREATE DATABASE '" + QFile::encodeName(file) + "' USER '" + kUser +
                                  "' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n";
        if (!runProgram(state, "isql-fb", {"-q"}, create) ||
            !runProgram(state, "gfix", {"-write", "async", "-user", kUser, file}) ||
            !runProgram(state, "isql-fb", {"-q", "-ch", "UTF8", "-user", kUser, file}, scripts))
            break;
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
    }
}

BENCHMARK(Create)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Create_Bare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

KV_BENCH_MAIN()
