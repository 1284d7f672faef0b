#include "db/Connection.h"
#include "db/SchemaUpgrader.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <iostream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {
namespace {

class KorvaneDbTest : public IsolatedTest {
protected:
    struct Result {
        int exitCode;
        QString out;
    };
    Result run(const QStringList& args, const QByteArray& input = {}, const QString& password = "Inicial9")
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!password.isNull())
            env.insert("KORVANE_SUPERVISOR_PASSWORD", password);
        else
            env.remove("KORVANE_SUPERVISOR_PASSWORD");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(KV_KORVANE_DB, args);
        EXPECT_TRUE(p.waitForStarted());
        p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
    }
    QString file() const { return home() + "/suite.fdb"; }

    // Starts korvane-db with its standard output on a pipe that is already
    // full: the first line it writes holds it up until the pipe is read,
    // which it never is. Returns its process id (0 when it did not start).
    pid_t startWithFullOutput(const QStringList& args)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return 0;
        ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
        ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
        const QByteArray filler(4096, 'x');
        while (::write(ends[1], filler.constData(), filler.size()) > 0) {
        }
        ::fcntl(ends[1], F_SETFL, 0);  // the program's writes must wait, not fail
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const QByteArray program = KV_KORVANE_DB;
        std::vector<QByteArray> texts{program};
        for (const QString& a : args)
            texts.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& t : texts)
            argv.push_back(t.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        heldOutput_ = ends[0];  // kept open, unread, until the test ends
        return pid;
    }

    // Whether the process comes to wait on writing to a full pipe (within a
    // minute; it does so in about a second).
    static bool waitUntilWritingOutput(pid_t pid)
    {
        QFile wchan(QString("/proc/%1/wchan").arg(pid));
        for (int i = 0; i < 6000; ++i) {
            if (wchan.open(QIODevice::ReadOnly)) {
                const bool writing = wchan.readAll().contains("pipe_write");
                wchan.close();
                if (writing)
                    return true;
            }
            QThread::msleep(10);
        }
        return false;
    }

    // What `gfix -v -full` reports on `path` ("" when it finds nothing wrong).
    // `warningsToo`: page warnings count as well; without, only errors do (a
    // process killed on a file without forced writes leaves pages allocated
    // and unused, which gfix reports as warnings and releases).
    static QString validationProblems(const QString& path, bool warningsToo = true)
    {
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start("gfix", {"-v", "-full", "-user", kTestDatabaseUser, path});
        if (!gfix.waitForFinished(60000))
            return "gfix did not finish";
        const QString checked = QString::fromLocal8Bit(gfix.readAll());
        bool bad = gfix.exitCode() != 0;
        for (const QString& line : checked.split('\n')) {
            if (line.startsWith("Summary of validation"))
                continue;
            if (line.contains("error", Qt::CaseInsensitive) || (warningsToo && line.contains("warning")))
                bad = true;
        }
        return bad ? QString("gfix status %1: %2").arg(gfix.exitCode()).arg(checked) : QString();
    }

    // Runs `korvane-db upgrade` on `path`, killed (SIGKILL) by the library
    // preloaded into it as it makes its write number `write`: inside the
    // commit of some statement, at the same point on every run. Returns
    // whether it was killed there.
    static bool upgradeKilledAtWrite(const QString& path, int write)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", KV_KILL_AT_WRITE_LIBRARY);
        env.insert("KV_KILL_AT_WRITE", QString::number(write));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(KV_KORVANE_DB, {"upgrade", path});
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::CrashExit;
    }

    void TearDown() override
    {
        if (heldOutput_ >= 0)
            ::close(heldOutput_);
        IsolatedTest::TearDown();
    }

    int heldOutput_ = -1;
};

TEST_F(KorvaneDbTest, CreateMakesADatabaseThatUpgradeLeavesAlone)
{
    const Result created = run({"create", file(), "--supervisor", " admin "});
    ASSERT_EQ(created.exitCode, 0) << created.out.toStdString();
    // One line says what was made; the scripts' names only when asked for.
    EXPECT_TRUE(created.out.startsWith("created " + file() + ": ")) << created.out.toStdString();
    EXPECT_TRUE(created.out.contains(", supervisor admin")) << created.out.toStdString();
    EXPECT_EQ(created.out.trimmed().count('\n'), 0) << created.out.toStdString();
    EXPECT_FALSE(created.out.contains("001_")) << created.out.toStdString();

    const Result again = run({"upgrade", file()});
    ASSERT_EQ(again.exitCode, 0) << again.out.toStdString();
    EXPECT_TRUE(again.out.contains("nothing to apply")) << again.out.toStdString();

    // isql-fb opens it and sees the tables and group 1.
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start("isql-fb", {"-q", "-user", kTestDatabaseUser, file()});
    ASSERT_TRUE(isql.waitForStarted());
    isql.write("SELECT 'grupo=' || TRIM(GU_NOME) FROM GRUPOUSUARIOS WHERE GU_REGISTRO = 1;\n"
               "SELECT 'membros=' || COUNT(*) FROM USUARIOSGRUPOS WHERE GU_REGISTRO = 1;\n"
               "SELECT 'nome=' || US_NOME FROM USUARIOS;\n"
               "SELECT 'gravacao=' || MON$FORCED_WRITES FROM MON$DATABASE;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(isql.readAll());
    EXPECT_TRUE(out.contains("grupo=Supervisores")) << out.toStdString();
    EXPECT_TRUE(out.contains("membros=1")) << out.toStdString();
    EXPECT_TRUE(out.contains("nome=admin")) << out.toStdString();
    EXPECT_FALSE(out.contains("Inicial9"));
    // Built without forced writes, handed over with them on, and whole.
    EXPECT_TRUE(out.contains("gravacao=1")) << out.toStdString();
    const QString problems = validationProblems(file());
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
}

TEST_F(KorvaneDbTest, AnUpgradeKilledAnywhereIsFinishedByTheNextOrRefusedWithAWayOutThatWorks)
{
    // A run killed while the engine commits a new table can leave pages for
    // a table id no table has; the same statement then fails on every rerun
    // of that file, and the upgrade has to say so and how to go on.
    int refused = 0;
    for (const int write : {50, 300, 700, 1000, 1500, 2500}) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        const QString path = home() + QString("/morto-%1.fdb").arg(write);
        ASSERT_TRUE(QFile::copy(databaseFileWithScripts([](const QString&) { return false; }), path));
        ASSERT_TRUE(upgradeKilledAtWrite(path, write));

        const Result next = run({"upgrade", path});
        QString upgraded = path;
        if (next.exitCode != 0) {
            ++refused;
            // Refused, naming the script and its statement, with the commands
            // that go on from a restored copy.
            EXPECT_TRUE(next.out.contains(", comando ")) << next.out.toStdString();
            EXPECT_TRUE(next.out.contains("o mesmo erro voltará")) << next.out.toStdString();
            const QString backupCommand = "  korvane-db backup " + path + " ";
            ASSERT_TRUE(next.out.contains(backupCommand)) << next.out.toStdString();
            QStringList wayOut;
            for (const QString& line : next.out.split('\n')) {
                if (line.startsWith("  korvane-db "))
                    wayOut << line.mid(QString("  korvane-db ").size());
            }
            ASSERT_EQ(wayOut.size(), 3) << next.out.toStdString();
            for (const QString& command : wayOut) {
                const QStringList args = command.split(' ');
                const Result step = run(args);
                ASSERT_EQ(step.exitCode, 0) << command.toStdString() << "\n" << step.out.toStdString();
                upgraded = args.last();
            }
            // The same file is still refused the same way: the copy is the way on.
            const Result again = run({"upgrade", path});
            EXPECT_NE(again.exitCode, 0);
            EXPECT_TRUE(again.out.contains(backupCommand)) << again.out.toStdString();
        }
        const QString problems = validationProblems(upgraded, false);
        EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
        const Result last = run({"upgrade", upgraded});
        EXPECT_EQ(last.exitCode, 0) << last.out.toStdString();
        EXPECT_TRUE(last.out.contains("nothing to apply")) << last.out.toStdString();
    }
    // Some of these points are inside the commit of a new table, where the
    // engine leaves the pages behind.
    EXPECT_GT(refused, 0);
    std::cout << refused << " of 6 killed upgrades needed a restored copy" << std::endl;
}

TEST_F(KorvaneDbTest, SupervisorNeedsAPasswordAndAFreeName)
{
    // No password in the environment and none typed: nothing is added.
    const Result noPassword = run({"create", file(), "--supervisor", "admin"}, "\n", QString());
    EXPECT_NE(noPassword.exitCode, 0);

    const QString other = home() + "/outra.fdb";
    ASSERT_EQ(run({"create", other, "--supervisor", "admin"}).exitCode, 0);
    QString error;
    ASSERT_TRUE(db::openConnection("check", embeddedSettings(other), &error)) << error.toStdString();
    QSqlQuery q(db::connection("check"));
    ASSERT_TRUE(q.exec("SELECT US_SENHA FROM USUARIOS"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().startsWith("pbkdf2-sha256$"));
    db::closeConnection("check");
}

TEST_F(KorvaneDbTest, RegisterWritesTheLoginsServerAndPath)
{
    ASSERT_EQ(run({"register", "srv:/dados/suite.fdb"}).exitCode, 0);
    QFile reg(registryFile());
    ASSERT_TRUE(reg.open(QIODevice::ReadOnly));
    const QByteArray text = reg.readAll();
    EXPECT_TRUE(text.contains("/dados/suite.fdb"));
    EXPECT_TRUE(text.contains("Path Servidor KvM"));
}

TEST_F(KorvaneDbTest, BadUsageIsRefused)
{
    EXPECT_EQ(run({"create"}).exitCode, 2);
    EXPECT_EQ(run({"drop", file()}).exitCode, 2);
}

TEST_F(KorvaneDbTest, ACreateStoppedHalfWayLeavesNoDatabaseAndTheNextOneSucceeds)
{
    // Stopped for good right after its first script has committed: its
    // first line of output ("applied <script>", asked for by --verbose)
    // finds the pipe full and waits there until it is killed.
    qputenv("KORVANE_SUPERVISOR_PASSWORD", "Inicial9");
    const pid_t pid = startWithFullOutput({"--verbose", "create", file(), "--supervisor", "admin"});
    qunsetenv("KORVANE_SUPERVISOR_PASSWORD");
    ASSERT_GT(pid, 0);
    const bool blocked = waitUntilWritingOutput(pid);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(blocked) << "korvane-db never wrote its first line";
    EXPECT_FALSE(QFile::exists(file()));

    // The killed run's own file holds the first script alone.
    const QStringList partial = QDir(home()).entryList({".suite.fdb.partial-*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(partial.size(), 1);
    QString error;
    ASSERT_TRUE(db::openConnection("partial", embeddedSettings(home() + "/" + partial[0]), &error))
        << error.toStdString();
    QSqlQuery q(db::connection("partial"));
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM KV_SCHEMA_SCRIPTS") && q.next()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.value(0).toInt(), 1);
    db::closeConnection("partial");
    // What is left of the schema is what an upgrade applies.
    const Result finished = run({"upgrade", home() + "/" + partial[0]});
    EXPECT_EQ(finished.exitCode, 0) << finished.out.toStdString();
    EXPECT_TRUE(finished.out.contains("applied ")) << finished.out.toStdString();
    EXPECT_FALSE(QFile::exists(file()));

    const Result again = run({"create", file(), "--supervisor", "admin"});
    ASSERT_EQ(again.exitCode, 0) << again.out.toStdString();
    const Result upgrade = run({"upgrade", file()});
    EXPECT_EQ(upgrade.exitCode, 0) << upgrade.out.toStdString();
    EXPECT_TRUE(upgrade.out.contains("nothing to apply")) << upgrade.out.toStdString();
}

// The 13 MB a killed create leaves beside the database are removed by the
// next create, which then makes the database.
TEST_F(KorvaneDbTest, TheNextCreateRemovesThePartialFileOfAKilledOne)
{
    const pid_t pid = startWithFullOutput({"--verbose", "create", file()});
    ASSERT_GT(pid, 0);
    const bool blocked = waitUntilWritingOutput(pid);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(blocked) << "korvane-db never wrote its first line";
    ASSERT_EQ(QDir(home()).entryList({".suite.fdb.partial-*"}, QDir::Files | QDir::Hidden).size(), 1);

    const Result again = run({"create", file()});
    ASSERT_EQ(again.exitCode, 0) << again.out.toStdString();
    EXPECT_TRUE(again.out.contains("left by a stopped run")) << again.out.toStdString();
    EXPECT_TRUE(QDir(home()).entryList({".suite.fdb.partial-*"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFile::exists(file()));
}

// Whatever the command, a start removes the partial files beside the
// database it names whose run is gone, and leaves those of a run that is
// alive or that a process holds locked.
TEST_F(KorvaneDbTest, AnyStartRemovesThePartialFilesOfRunsThatAreGone)
{
    const auto partial = [&](qint64 pid) {
        const QString path = QString("%1/.suite.fdb.partial-%2-0123abcd").arg(home()).arg(pid);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        return path;
    };
    // A child of our own that has ended and been reaped: its id is gone.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const QString ofAGoneRun = partial(child);
    const QString ofALiveRun = partial(::getpid());
    const QString locked = QString("%1/.suite.fdb.partial-%2-89abcdef").arg(home()).arg(child);
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const int fd = ::open(QFile::encodeName(locked).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const QString other = home() + "/.suite.fdb.partial-notes";
    QFile(other).open(QIODevice::WriteOnly);

    // An upgrade of a database that is not there still clears beside it.
    EXPECT_NE(run({"upgrade", file()}).exitCode, 0);
    EXPECT_FALSE(QFile::exists(ofAGoneRun));
    EXPECT_TRUE(QFile::exists(ofALiveRun));
    EXPECT_TRUE(QFile::exists(locked));
    EXPECT_TRUE(QFile::exists(other));
    ::close(fd);
    const Result created = run({"create", file()});
    EXPECT_EQ(created.exitCode, 0) << created.out.toStdString();
    EXPECT_FALSE(QFile::exists(locked));
    EXPECT_TRUE(QFile::exists(ofALiveRun));
}

TEST_F(KorvaneDbTest, NothingIsWrittenWhenTheSupervisorCannotBeMade)
{
    EXPECT_NE(run({"create", file(), "--supervisor", "admin"}, "\n", QString()).exitCode, 0);
    EXPECT_NE(run({"create", file(), "--supervisor", "   "}).exitCode, 0);
    EXPECT_NE(run({"create", file(), "--supervisor", "nome-com-mais-de-vinte-letras"}).exitCode, 0);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(QDir(home()).entryList({"*.partial*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(KorvaneDbTest, AddSupervisorGivesADatabaseWithoutUsersItsFirstSupervisor)
{
    ASSERT_EQ(run({"create", file()}).exitCode, 0);
    const Result added = run({"add-supervisor", file(), "chefe"}, {}, "Outra#1");
    ASSERT_EQ(added.exitCode, 0) << added.out.toStdString();
    EXPECT_NE(run({"add-supervisor", file(), "CHEFE"}).exitCode, 0);

    QString error;
    ASSERT_TRUE(db::openConnection("check", embeddedSettings(file()), &error)) << error.toStdString();
    QSqlQuery q(db::connection("check"));
    ASSERT_TRUE(
        q.exec("SELECT COUNT(*) FROM USUARIOS u JOIN USUARIOSGRUPOS g ON g.US_REGISTRO = u.US_REGISTRO "
               "WHERE g.GU_REGISTRO = 1 AND u.US_NOME = 'chefe'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    db::closeConnection("check");
}

TEST_F(KorvaneDbTest, ABackupTakenWhileTheDatabaseIsOpenRestoresEveryRow)
{
    ASSERT_EQ(run({"create", file(), "--supervisor", "admin"}).exitCode, 0);
    QString error;
    ASSERT_TRUE(db::openConnection("holder", embeddedSettings(file()), &error)) << error.toStdString();
    QSqlQuery add(db::connection("holder"));
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(add.exec(QString("INSERT INTO GRUPOUSUARIOS (GU_NOME) VALUES ('Grupo %1')").arg(i)))
            << add.lastError().text().toStdString();

    const QString backupFile = home() + "/copia.fbk";
    const QString restored = home() + "/restaurada.fdb";
    const Result backup = run({"backup", file(), backupFile});
    ASSERT_EQ(backup.exitCode, 0) << backup.out.toStdString();
    EXPECT_EQ(QFileInfo(backupFile).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    const Result restore = run({"restore", backupFile, restored});
    ASSERT_EQ(restore.exitCode, 0) << restore.out.toStdString();
    EXPECT_NE(run({"restore", backupFile, restored}).exitCode, 0) << "never over an existing file";

    ASSERT_TRUE(db::openConnection("copy", embeddedSettings(restored), &error)) << error.toStdString();
    for (const char* table : {"GRUPOUSUARIOS", "USUARIOS", "USUARIOSGRUPOS", "MENUS", "KV_SCHEMA_SCRIPTS"}) {
        QSqlQuery a(db::connection("holder"));
        QSqlQuery b(db::connection("copy"));
        ASSERT_TRUE(a.exec(QString("SELECT COUNT(*) FROM %1").arg(table)) && a.next()) << table;
        ASSERT_TRUE(b.exec(QString("SELECT COUNT(*) FROM %1").arg(table)) && b.next()) << table;
        EXPECT_EQ(a.value(0).toInt(), b.value(0).toInt()) << table;
    }
    db::closeConnection("copy");
    db::closeConnection("holder");
}

TEST_F(KorvaneDbTest, ABrokenRegistryIsAMessageNotACrash)
{
    QFile reg(registryFile());
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
    reg.write("{\"korvane-registry\": 1, \"keys\": [");
    reg.close();
    const Result r = run({"register", file()});
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(registryFile())) << r.out.toStdString();
    ASSERT_TRUE(reg.open(QIODevice::ReadOnly));
    EXPECT_EQ(reg.readAll(), QByteArray("{\"korvane-registry\": 1, \"keys\": ["));
}

}  // namespace
}  // namespace kv::test
