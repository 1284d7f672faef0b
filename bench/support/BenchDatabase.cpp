/*
 * Gives benchmark programs their process setup, their database files and their way out. A run
 * starts in initialise, which makes the application object, the environment and the scratch
 * folder; a benchmark then gets a private copy of a cached file from fixtureDatabase and opens it
 * with openMain or openSecond. Setup errors end the process through fail, while bindAndExec only
 * skips the benchmark at hand. The application object and the scratch folder are function statics,
 * so their lifetime depends on how the process ends.
 */
#include "support/BenchDatabase.h"

#include "db/Connection.h"
#include "db/FirebirdEnvironment.h"
#include "db/SchemaUpgrader.h"
#include "platform/Secrets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kv::bench {

namespace {

constexpr const char* kUser = "NGKTEB";

std::unique_ptr<QCoreApplication>& application()
{
    static std::unique_ptr<QCoreApplication> app;
    return app;
}

// Created on first use. The folder deletes itself only when its destructor runs: std::exit in fail
// gets there, std::_Exit in finish does not.
QTemporaryDir& scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + "/korvane-bench-XXXXXX");
    return dir;
}

db::ConnectionSettings settingsFor(const QString& file)
{
    db::ConnectionSettings s;
    s.path = file;
    s.user = kUser;
    return s;
}

}  // namespace

void fail(const QString& what)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(what));
    std::exit(2);
}

void finish()
{
    // std::_Exit need not flush stdio buffers, so results still waiting in one, as when stdout is
    // a pipe, could be lost without this.
    std::fflush(stdout);
    std::fflush(stderr);
    // The scratch folder is a static too: removed here, as its destructor would.
    scratch().remove();
    std::_Exit(0);
}

void keepOutput(benchmark::State& state, const QString& folder)
{
    const QString destino = qEnvironmentVariable("KORVANE_BENCH_KEEP");
    if (destino.isEmpty())
        return;
    state.PauseTiming();
    QDir().mkpath(destino);
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
        // QFile::copy refuses to overwrite, so a file of the same name from an earlier run has to
        // go first.
        QFile::remove(QDir(destino).filePath(f.fileName()));
        QFile::copy(f.filePath(), QDir(destino).filePath(f.fileName()));
    }
    state.ResumeTiming();
}

QString scratchFolder()
{
    return scratch().path();
}

// argc comes by reference because Qt keeps that reference for the life of the application object;
// a by-value parameter would dangle after the return.
void initialise(int& argc, char** argv, bool widgets)
{
    if (widgets) {
        // Forms and grids are built and shown without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application() = std::make_unique<QApplication>(argc, argv);
    } else {
        application() = std::make_unique<QCoreApplication>(argc, argv);
    }
    db::prepareFirebirdEnvironment();
    if (qEnvironmentVariableIsEmpty("KORVANE_DB_USER"))
        qputenv("KORVANE_DB_USER", kUser);
    if (!scratch().isValid())
        fail("no scratch folder");
    // Registry and INI files of the benchmarks stay in the scratch folder.
    qputenv("KORVANE_REGISTRY", QFile::encodeName(scratch().filePath("registry.json")));
    // Unlike the platform and the user above, these paths replace whatever the caller's
    // environment had set.
    qputenv("KORVANE_HOME", QFile::encodeName(scratch().path()));
    qputenv("KORVANE_SETTINGS", QFile::encodeName(scratch().filePath("korvane.conf")));
    Secrets::ensureSettingsFile();
}

QSqlDatabase mainDatabase()
{
    return db::connection(db::kMainConnection);
}

void openMain(const QString& file)
{
    db::closeConnection(db::kMainConnection);
    QString error;
    if (!db::openConnection(db::kMainConnection, settingsFor(file), &error))
        fail("cannot open " + file + ": " + error);
}

void openSecond(const QString& file)
{
    db::closeConnection(db::kSecondConnection);
    QString error;
    if (!db::openConnection(db::kSecondConnection, settingsFor(file), &error))
        fail("cannot open " + file + " a second time: " + error);
}

void mustExec(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        fail(sql + ": " + q.lastError().text());
}

bool bindAndExec(QSqlQuery& q, const QVariantList& values, benchmark::State& state)
{
    for (int c = 0; c < values.size(); ++c)
        q.bindValue(c, values[c]);
    if (!q.exec()) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// No rollback is issued here: a body that cannot finish has to end the process, as fail does, or
// what it wrote so far is committed.
void inTransaction(QSqlDatabase db, const std::function<void()>& body)
{
    if (!db.transaction())
        fail("cannot begin: " + db.lastError().text());
    body();
    if (!db.commit())
        fail("cannot commit: " + db.lastError().text());
}

QString fixtureDatabase(const QString& fixtureName, const std::function<void(QSqlDatabase)>& fill)
{
    // The name must tell apart whatever `fill` depends on, such as a row count: items-1000 and
    // items-5000 are two cached files.
    const QString cached =
        QDir::tempPath() + "/korvane-bench-" + db::bundledSchemaDigest() + "-" + fixtureName + ".fdb";
    if (!QFileInfo::exists(cached)) {
        const QString building = scratch().filePath(fixtureName + ".building.fdb");
        QString error;
        if (!db::createDatabase(settingsFor(building), &error))
            fail("cannot create the fixture: " + error);
        const QString name = "kv-bench-fixture";
        if (!db::openConnection(name, settingsFor(building), &error))
            fail("cannot open the fixture: " + error);
        {
            // The handles live in an inner block because removeDatabase below expects no
            // QSqlDatabase or query on the connection to be left.
            QSqlDatabase db = db::connection(name);
            db::SchemaUpgrader upgrader(db);
            if (!upgrader.upgrade(nullptr, &error))
                fail("cannot apply the schema: " + error);
            fill(db);
        }
        // Closed before the copy, so that the file is copied at rest.
        db::closeConnection(name);
        QSqlDatabase::removeDatabase(name);
        // Renamed into place so that a concurrent run never copies half a file.
        const QString partial = cached + QString(".%1").arg(QCoreApplication::applicationPid());
        if (!QFile::copy(building, partial))
            fail("cannot keep the fixture");
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(cached).constData());
        QFile::remove(building);
    }
    // One copy per fixture at a time: the one made before is no longer
    // used (the engine keeps a file still open until it is closed), and
    // interleaved repetitions would otherwise fill the disk with them.
    static QHash<QString, QString> copies;
    // Each call gives a new path, items-1000-1.fdb and then items-1000-2.fdb, so a path returned
    // earlier must not be opened again after the next call for that fixture.
    static int counter = 0;
    if (copies.contains(fixtureName))
        QFile::remove(copies.value(fixtureName));
    const QString copy = scratch().filePath(QString("%1-%2.fdb").arg(fixtureName).arg(++counter));
    copies.insert(fixtureName, copy);
    QFile::remove(copy);
    if (!QFile::copy(cached, copy))
        fail("cannot copy the fixture " + cached);
    // QFile::copy carries the permissions over, so write access for the owner is set whatever the
    // cached file had.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

bool checking()
{
    return qEnvironmentVariableIntValue("KORVANE_BENCH_CHECK") == 1;
}

TableDigest tableDigest(QSqlDatabase db, const QString& table, const QStringList& leftOut)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select * from %1").arg(table)))
        fail(q.lastError().text());
    const QSqlRecord r = q.record();
    QStringList rows;
    while (q.next()) {
        // The separator after each value keeps "ab", "c" apart from "a", "bc". A null and an empty
        // text both add nothing, so the digest does not tell them apart.
        QString row;
        for (int c = 0; c < r.count(); ++c)
            if (!leftOut.contains(r.fieldName(c), Qt::CaseInsensitive))
                row += q.value(c).toString() + QLatin1Char('\x1f');
        rows << row;
    }
    std::sort(rows.begin(), rows.end());
    return {rows.size(),
            QCryptographicHash::hash(rows.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1).toHex()};
}

}  // namespace kv::bench
