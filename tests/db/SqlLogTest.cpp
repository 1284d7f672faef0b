/*
 * Runs an insert, a select and a procedure on the second connection while its statements are
 * logged to a file, then reads the file back. Statement texts must appear with their placeholders,
 * and no bound value may. A statement on the main connection, or one run after logging is
 * disabled, must leave no trace.
 */
#include "db/SqlLog.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "support/TestEnvironment.h"

#include <QFile>

namespace kv::test {
namespace {

class SqlLogTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        // Runs even when an ASSERT ended the test early, so logging doesn't outlast it; after a
        // full run this is the second disable in a row.
        db::SqlLog::disable(db::kSecondConnection);
        DatabaseTest::TearDown();
    }

    QString readLog() const
    {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    QString logFile() const { return home() + "/Log.txt"; }
};

TEST_F(SqlLogTest, StatementsOfTheLoggedConnectionWithoutValues)
{
    exec("CREATE TABLE SEGREDO (ID INTEGER, SENHA VARCHAR(20))");
    exec("CREATE PROCEDURE CONTA RETURNS (N INTEGER) AS BEGIN SELECT COUNT(*) FROM SEGREDO INTO :N; END");
    ASSERT_TRUE(db::openConnection(db::kSecondConnection, embeddedSettings(databaseFile_)));
    db::SqlLog::enable(db::kSecondConnection, logFile());

    db::DataSet insert("INSERT INTO SEGREDO (ID, SENHA) VALUES (:id, :senha)");
    insert.setConnectionName(db::kSecondConnection);
    // This number and the text below stand in no statement, so finding either in the log would
    // mean a bound value was written.
    insert.setParam("id", 424242);
    insert.setParam("senha", "xyzzy-secret");
    insert.execSql();
    db::DataSet select("SELECT * FROM SEGREDO WHERE ID = :id");
    select.setConnectionName(db::kSecondConnection);
    select.setParam("id", 424242);
    select.open();
    db::StoredProcedure proc("CONTA", db::kSecondConnection);
    EXPECT_EQ(proc.execute().value("N").toInt(), 1);

    db::DataSet mainOnly("SELECT 'main' AS X FROM RDB$DATABASE");  // main connection: not logged
    mainOnly.open();

    const QString log = readLog();
    EXPECT_TRUE(log.contains("INSERT INTO SEGREDO (ID, SENHA) VALUES (:id, :senha)\r\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("SELECT * FROM SEGREDO WHERE ID = :id\r\n"));
    EXPECT_TRUE(log.contains("EXECUTE PROCEDURE CONTA"));
    EXPECT_FALSE(log.contains("424242"));
    EXPECT_FALSE(log.contains("xyzzy"));
    EXPECT_FALSE(log.contains("'main'"));

    db::SqlLog::disable(db::kSecondConnection);
    // The select keeps its parameter and runs again; were logging still on, the file would have
    // grown past the copy in log.
    select.close();
    select.open();
    EXPECT_EQ(readLog(), log);
}

}  // namespace
}  // namespace kv::test
