/*
 * Tests setting up and reaching a database through the server: the command-line tool's create,
 * upgrade, backup and restore, a login with wrong database passwords, and what can be read on the
 * wire. The tool runs as its own process in the fixture's workstation environment, and its results
 * are then read over extra named connections beside the main one. Environment variables and named
 * connections belong to the whole process, so the tests that add them also remove them.
 */
#include "ServerFixture.h"

#include "common/UserPassword.h"
#include "db/Statement.h"
#include "platform/Registry.h"
#include "users/LoginService.h"
#include "users/TDaMoGer.h"

#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace kv::test {
namespace {

class ServerInstallTest : public ServerTest {
protected:
    // Runs korvane-db against this test's server; returns its exit code.
    int korvaneDb(const QStringList& args, QString* output = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = workstationEnvironment();
        // The supervisor's password travels in the environment, not in the arguments; the create
        // test later verifies this same value against the stored user.
        env.insert("KORVANE_SUPERVISOR_PASSWORD", "Chefe#2026");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(KV_KORVANE_DB), args);
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(p.waitForFinished(300000));
        const QString out = QString::fromLocal8Bit(p.readAll());
        if (output)
            *output = out;
        // After a crash the exit code means nothing, so a normal exit is checked separately.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << out.toStdString();
        return p.exitCode();
    }

    QVariant scalarOn(const QString& connectionName, const QString& sql)
    {
        QSqlQuery q(db::connection(connectionName));
        if (!q.exec(sql) || !q.next()) {
            ADD_FAILURE() << sql.toStdString();
            // The failure is already recorded; the invalid value lets the caller go on, where it
            // reads as an empty string or 0.
            return {};
        }
        return q.value(0);
    }
};

TEST_F(ServerInstallTest, KorvaneDbCreatesUpgradesBacksUpAndRestoresThroughTheServer)
{
    const QString created = testScratchFolder() + "/escritorio.fdb";
    const QString copy = testScratchFolder() + "/escritorio.fbk";
    const QString restored = testScratchFolder() + "/restaurado.fdb";
    QString out;
    // Create, backup and restore are fatal when they fail because the next steps need their files.
    // Nothing later rests on upgrade, so its check lets the test continue.
    ASSERT_EQ(korvaneDb({"create", server().databaseName(created), "--supervisor", "CHEFE"}, &out), 0)
        << out.toStdString();
    EXPECT_EQ(korvaneDb({"upgrade", server().databaseName(created)}, &out), 0) << out.toStdString();
    ASSERT_EQ(korvaneDb({"backup", server().databaseName(created), copy}, &out), 0) << out.toStdString();
    ASSERT_EQ(korvaneDb({"restore", copy, server().databaseName(restored)}, &out), 0) << out.toStdString();
    // A restore never writes over a database.
    EXPECT_NE(korvaneDb({"restore", copy, server().databaseName(restored)}), 0);

    QString error;
    for (const auto& [name, file] : {std::pair{"criado", created}, std::pair{"restaurado", restored}}) {
        ASSERT_TRUE(db::openConnection(name, server().settingsFor(file), &error)) << error.toStdString();
        EXPECT_EQ(scalarOn(name, "SELECT US_NOME FROM USUARIOS").toString().trimmed(), "CHEFE") << name;
    }
    EXPECT_GT(scalarOn("criado", "SELECT COUNT(*) FROM KV_SCHEMA_SCRIPTS").toInt(), 10);
    // The two counts are compared with each other, so adding a schema script does not break the
    // test.
    EXPECT_EQ(scalarOn("restaurado", "SELECT COUNT(*) FROM KV_SCHEMA_SCRIPTS"),
              scalarOn("criado", "SELECT COUNT(*) FROM KV_SCHEMA_SCRIPTS"));
    // The supervisor's password was stored for the login, not in the clear.
    const int id = scalarOn("criado", "SELECT US_REGISTRO FROM USUARIOS").toInt();
    EXPECT_TRUE(UserPassword::verify(db::connection("criado"), id, "Chefe#2026", &error)) << error.toStdString();
    for (const char* name : {"criado", "restaurado"}) {
        // Qt keeps a named connection registered until it is removed, so both names are closed and
        // then taken out before another test can meet them.
        db::closeConnection(name);
        QSqlDatabase::removeDatabase(name);
    }
}

TEST_F(ServerInstallTest, AWrongDatabasePasswordIsRefusedWithTheLoginsMessage)
{
    Registry registry;
    registry.openKey("Software\\Korvane\\Global\\Acesso", true);
    registry.writeString("Servidor KvM", server().host());
    registry.writeString("Path Servidor KvM", file_);
    registry.closeKey();
    qputenv("KORVANE_DB_PASSWORD", "errada");
    qputenv("KORVANE_DB_ADMIN_PASSWORD", "tambem-errada");
    users::TDaMoGer module;
    Registry reader;
    const auto r = users::LoginService::entrar(module.DaKorvane, "KVMARLO",
                                               users::LoginService::servidores(reader), "CHEFE", "x");
    // Cleared right after the attempt, since the wrong passwords would otherwise reach every later
    // test in this process.
    qunsetenv("KORVANE_DB_PASSWORD");
    qunsetenv("KORVANE_DB_ADMIN_PASSWORD");
    EXPECT_FALSE(r.admitido);
    EXPECT_TRUE(r.mensagem.startsWith(QString::fromUtf8("Problemas na conexão com o banco de dados.\n")))
        << r.mensagem.toStdString();
    // The fixed Portuguese heading comes first and the engine's own reason follows, so both parts
    // are looked for.
    EXPECT_TRUE(r.mensagem.contains("user name and password are not defined")) << r.mensagem.toStdString();
    EXPECT_FALSE(module.DaKorvane.connected());
}

// A capture of the loopback while a workstation logs in and saves a client:
// the login's plugin name travels in the clear before the keys are agreed
// (so the capture did see the traffic), but neither the password nor the
// client's name does.
TEST_F(ServerInstallTest, TheWireIsEncrypted)
{
    // With folders given, Qt searches these and not PATH, so tcpdump is found in the sbin folders
    // even when the user's PATH lacks them.
    const QString tcpdump = QStandardPaths::findExecutable("tcpdump", {"/usr/bin", "/usr/sbin", "/bin", "/sbin"});
    if (tcpdump.isEmpty())
        GTEST_SKIP() << "tcpdump is not installed";
    const QString capture = testScratchFolder() + "/wire.pcap";
    QProcess dump;
    dump.setProcessChannelMode(QProcess::MergedChannels);
    // Packets go to the file as they arrive and are not cut short, since a truncated or still
    // buffered packet could hide the very text searched for below. The port filter keeps other
    // loopback traffic out.
    dump.start(tcpdump, {"-i", "lo", "-U", "--immediate-mode", "-s", "0", "-w", capture, "tcp", "port", QString::number(server().port())});
    ASSERT_TRUE(dump.waitForStarted(10000));
    // tcpdump says when it listens; without the rights to capture it ends.
    for (int i = 0; i < 100 && !dump.readAll().contains("listening"); ++i) {
        // The loop lasts at most 100 rounds of 100 ms, about ten seconds. A tcpdump that has
        // already ended skips the test instead of failing it.
        if (dump.state() == QProcess::NotRunning)
            GTEST_SKIP() << "tcpdump cannot capture here (no rights to the loopback)";
        dump.waitForReadyRead(100);
    }

    const QString secretName = "ZEBRA CONFIDENCIAL QWX";
    // SetUp logged in before the capture began. Closing and opening again puts a whole login on
    // the wire, which the "Srp" check needs.
    db::closeConnection(db::kMainConnection);
    QString error;
    ASSERT_TRUE(db::openConnection(db::kMainConnection, server().settingsFor(file_), &error)) << error.toStdString();
    db::executeStatement(db::connection(),
                         "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (77, '0001', :N)",
                         [&](const QString&) { return std::optional<QVariant>(secretName); });
    // Reading the name back sends it from server to client as well, so both directions are covered
    // by the search.
    EXPECT_EQ(scalar("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = 77").toString(), secretName);
    db::closeConnection(db::kMainConnection);
    // The packets in the capture's buffer are written before it ends.
    QThread::msleep(1500);
    // terminate asks tcpdump to end in order and close its file; a kill could lose the last
    // packets.
    dump.terminate();
    dump.waitForFinished(10000);
    const QString dumpSaid = QString::fromLocal8Bit(dump.readAll());

    QFile f(capture);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // This guards the checks below: an empty capture would contain none of the forbidden texts and
    // pass them all.
    EXPECT_TRUE(bytes.contains("Srp")) << "the capture saw no login (" << bytes.size() << " bytes): "
                                       << dumpSaid.toStdString();
    EXPECT_FALSE(bytes.contains(secretName.toUtf8()));
    // The first word is searched on its own, so a name split after it would still be found.
    EXPECT_FALSE(bytes.contains("ZEBRA"));
    EXPECT_FALSE(bytes.contains(server().userPassword().toUtf8()));
    EXPECT_FALSE(bytes.contains("CLIENTES"));  // the statement's text either
    f.close();
    QFile::remove(capture);
}

}  // namespace
}  // namespace kv::test
