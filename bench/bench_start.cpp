// The program's start: from starting the process to its login window shown
// (the program stopped there by KORVANE_STOP_AT_LOGIN, with the number of
// reads of the registry file it made), beside a bare Qt program that shows
// one dialog with the login's widgets (and, for the floor, without them); and one read of the registry file the program leaves, beside
// reading and parsing the same bytes as JSON.

#include "support/BenchDatabase.h"

#include "platform/Registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString home()
{
    const QString folder = kv::bench::scratchFolder() + "/start-home";
    QDir().mkpath(folder);
    return folder;
}

QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORVANE_STOP_AT_LOGIN"), QStringLiteral("1"));
    env.insert(QStringLiteral("KORVANE_HOME"), home());
    env.insert(QStringLiteral("KORVANE_REGISTRY"), home() + "/registry.json");
    env.insert(QStringLiteral("KORVANE_SETTINGS"), home() + "/korvane.conf");
    return env;
}

// Starts `program` and waits for its one line; the milliseconds it took.
double timeToLine(const QString& program, QString* line, const QStringList& arguments = {})
{
    QProcess p;
    p.setProcessEnvironment(programEnvironment());
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    p.start(program, arguments);
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    p.waitForFinished(30000);
    *line = QString::fromUtf8(out).trimmed();
    return ms;
}

void timeStart(benchmark::State& state, const QString& program, const char* expected,
               const QStringList& arguments = {})
{
    QString line;
    timeToLine(program, &line, arguments);  // the first start writes the settings and registry files
    int reads = -1;
    for (auto _ : state) {
        const double ms = timeToLine(program, &line, arguments);
        if (!line.startsWith(QLatin1String(expected))) {
            state.SkipWithError(qPrintable("unexpected output: " + line));
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        const QRegularExpressionMatch m = QRegularExpression("registry reads (\\d+)").match(line);
        if (m.hasMatch())
            reads = m.captured(1).toInt();
    }
    if (reads >= 0)
        state.counters["reads"] = reads;
}

void StartToLogin(benchmark::State& state)
{
    timeStart(state, QStringLiteral(KV_PROGRAM), "login shown");
}

// The same dialog with the login's widgets and texts.
void StartToLogin_Bare(benchmark::State& state)
{
    timeStart(state, QStringLiteral(KV_BARE_DIALOG), "dialog shown");
}

// A dialog without widgets: what any Qt window costs before it draws text, a
// floor of its own (the table lists it without a Korvane side).
void EmptyDialog_Bare(benchmark::State& state)
{
    timeStart(state, QStringLiteral(KV_BARE_DIALOG), "dialog shown", {QStringLiteral("--empty")});
}

// The registry the program left, read by a Registry of its own (one read of
// the file: nothing else in this process has read it).
QString registryFile()
{
    QString line;
    timeToLine(QStringLiteral(KV_PROGRAM), &line);
    return home() + "/registry.json";
}

void RegistryRead(benchmark::State& state)
{
    const QString file = registryFile();
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    ::stat(path.constData(), &st);
    timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    for (auto _ : state) {
        // Its modification time moves on, so that each read finds a new
        // version. (A copy renamed into place, as a save leaves it, did the
        // same with a flush to disk in the pause, after which the timed read
        // ran on cold caches, as the twin's reads never do.)
        state.PauseTiming();
        times[1].tv_nsec = (times[1].tv_nsec + 1) % 1'000'000'000;
        ::utimensat(AT_FDCWD, path.constData(), times, 0);
        state.ResumeTiming();
        kv::Registry registry(file);
        benchmark::DoNotOptimize(registry.openKey(QStringLiteral("Software\\Korvane"), false));
    }
}

void RegistryRead_Bare(benchmark::State& state)
{
    const QString file = registryFile();
    for (auto _ : state) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        // Read whole, as the program reads it: each key's path and each of
        // its values' name, type and data.
        const QJsonDocument document = QJsonDocument::fromJson(f.readAll());
        const QJsonArray keys = document.object().value(QStringLiteral("keys")).toArray();
        for (const QJsonValue& key : keys) {
            const QJsonObject k = key.toObject();
            benchmark::DoNotOptimize(k.value(QStringLiteral("path")).toString());
            for (const QJsonValue& value : k.value(QStringLiteral("values")).toArray()) {
                const QJsonObject v = value.toObject();
                benchmark::DoNotOptimize(v.value(QStringLiteral("name")).toString());
                benchmark::DoNotOptimize(v.value(QStringLiteral("type")).toString());
                benchmark::DoNotOptimize(v.value(QStringLiteral("data")));
            }
        }
    }
}

}  // namespace

BENCHMARK(StartToLogin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(StartToLogin_Bare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(EmptyDialog_Bare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RegistryRead)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(RegistryRead_Bare)->Unit(benchmark::kMillisecond)->Iterations(50);

KV_BENCH_MAIN()
