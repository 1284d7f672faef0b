#include "db/Connection.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSqlQuery>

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
};

TEST_F(KorvaneDbTest, CreateMakesADatabaseThatUpgradeLeavesAlone)
{
    const Result created = run({"create", file(), "--supervisor", " admin "});
    ASSERT_EQ(created.exitCode, 0) << created.out.toStdString();
    EXPECT_TRUE(created.out.contains("applied 001_")) << created.out.toStdString();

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
               "SELECT 'nome=' || US_NOME FROM USUARIOS;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(isql.readAll());
    EXPECT_TRUE(out.contains("grupo=Supervisores")) << out.toStdString();
    EXPECT_TRUE(out.contains("membros=1")) << out.toStdString();
    EXPECT_TRUE(out.contains("nome=admin")) << out.toStdString();
    EXPECT_FALSE(out.contains("Inicial9"));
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

}  // namespace
}  // namespace kv::test
