#include "db/Connection.h"
#include "db/SqlScript.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSqlQuery>

namespace kv::test {
namespace {

TEST(SqlScriptTest, SplitsOnTerminatorOutsideTextsAndComments)
{
    const QString script = "CREATE TABLE A (X VARCHAR(5)); -- a comment; still a comment\n"
                           "INSERT INTO A VALUES ('a;b');\n"
                           "/* block ; comment */ INSERT INTO A VALUES ('it''s');\n"
                           "SET TERM ^ ;\n"
                           "CREATE PROCEDURE P AS BEGIN INSERT INTO A VALUES ('x'); END^\n"
                           "SET TERM ; ^\n"
                           "SELECT 1 FROM RDB$DATABASE;";
    const QStringList parts = db::splitSqlScript(script);
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts[1], "INSERT INTO A VALUES ('a;b')");
    EXPECT_TRUE(parts[2].endsWith("VALUES ('it''s')"));
    EXPECT_EQ(parts[3], "CREATE PROCEDURE P AS BEGIN INSERT INTO A VALUES ('x'); END");
    EXPECT_EQ(parts[4], "SELECT 1 FROM RDB$DATABASE");
}

TEST(ConnectionSettingsTest, DatabaseNameJoinsServerAndPath)
{
    db::ConnectionSettings s;
    s.path = "d:\\base\\suite.gdb";
    EXPECT_EQ(s.databaseName(), "d:\\base\\suite.gdb");
    s.server = "srv";
    EXPECT_EQ(s.databaseName(), "srv:d:\\base\\suite.gdb");
    EXPECT_EQ(db::ConnectionSettings::fromDatabaseName("srv:/data/a.fdb").server, "srv");
    EXPECT_EQ(db::ConnectionSettings::fromDatabaseName("d:\\base\\a.gdb").server, "");
    EXPECT_EQ(db::ConnectionSettings::fromDatabaseName("/data/a.fdb").path, "/data/a.fdb");
}

class EmbeddedDatabaseTest : public DatabaseTest {};

TEST_F(EmbeddedDatabaseTest, NumericAmountsSurviveExactly)
{
    exec("CREATE TABLE T_VALOR (V NUMERIC(15,2), W NUMERIC(15,4))");
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare("INSERT INTO T_VALOR (V, W) VALUES (:v, :w)"));
    q.bindValue(":v", QString("1234567890123.45"));
    q.bindValue(":w", QString("12345678901.2345"));
    ASSERT_TRUE(q.exec());
    ASSERT_TRUE(q.exec("SELECT V, W FROM T_VALOR"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "1234567890123.45");
    EXPECT_EQ(q.value(1).toString(), "12345678901.2345");
}

TEST_F(EmbeddedDatabaseTest, AccentedTextSurvives)
{
    exec("CREATE TABLE T_TEXTO (T VARCHAR(40))");
    const QString text = QString::fromUtf8("Ação São Paulo çÇãõéÉü ªº €");
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare("INSERT INTO T_TEXTO (T) VALUES (:t)"));
    q.bindValue(":t", text);
    ASSERT_TRUE(q.exec());
    EXPECT_EQ(scalar("SELECT T FROM T_TEXTO").toString(), text);
}

TEST_F(EmbeddedDatabaseTest, SchemaHoldsTheSupervisorsGroup)
{
    EXPECT_EQ(scalar("SELECT GU_NOME FROM GRUPOUSUARIOS WHERE GU_REGISTRO = 1").toString().trimmed(),
              "Supervisores");
}

TEST_F(EmbeddedDatabaseTest, TwoProcessesShareOneDatabaseFile)
{
    // Another process (isql-fb) reads the file while this one holds it open.
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start("isql-fb", {"-q", "-user", kTestDatabaseUser, databaseFile_});
    ASSERT_TRUE(isql.waitForStarted());
    isql.write("SELECT 'ok-' || COUNT(*) FROM GRUPOUSUARIOS;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(isql.readAll());
    EXPECT_TRUE(out.contains("ok-")) << out.toStdString();
}

TEST_F(EmbeddedDatabaseTest, ForcedWritesAreOffOnACopyAndTurnOnAndOffAgain)
{
    const auto forced = [this] { return scalar("SELECT MON$FORCED_WRITES FROM MON$DATABASE").toInt(); };
    EXPECT_EQ(forced(), 0);
    db::closeConnection(db::kMainConnection);
    for (const bool on : {true, false}) {
        QString error;
        ASSERT_TRUE(db::setForcedWrites(embeddedSettings(databaseFile_), on, &error)) << error.toStdString();
        ASSERT_TRUE(db::openConnection(db::kMainConnection, embeddedSettings(databaseFile_), &error))
            << error.toStdString();
        EXPECT_EQ(forced(), on ? 1 : 0);
        db::closeConnection(db::kMainConnection);
    }
    QString error;
    EXPECT_FALSE(db::setForcedWrites(embeddedSettings(testScratchFolder() + "/nao-existe.fdb"), true, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace kv::test
