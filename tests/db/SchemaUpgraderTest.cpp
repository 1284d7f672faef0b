#include "db/SchemaUpgrader.h"
#include "db/Connection.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// A database that holds none of the bundled scripts, on a connection of its own.
class SchemaUpgraderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(db::openConnection(
            kName, embeddedSettings(databaseFileWithScripts([](const QString&) { return false; })), &error))
            << error.toStdString();
    }
    void TearDown() override
    {
        db::closeConnection(kName);
        QSqlDatabase::removeDatabase(kName);
    }
    static QSqlDatabase connection() { return db::connection(kName); }

    static constexpr const char* kName = "upgrader-test";
};

TEST_F(SchemaUpgraderTest, AFailingStatementIsNamedByScriptAndNumberAndResumedThere)
{
    QString error;
    {
        QSqlDatabase db = connection();
        const QString good = "CREATE TABLE KV_T1 (A INTEGER NOT NULL PRIMARY KEY);\n";
        db::SchemaUpgrader broken(db, {{"900_t.sql", good + "INSERT INTO KV_NOT_THERE VALUES (1);\n"}});
        EXPECT_FALSE(broken.upgrade(nullptr, &error));
        EXPECT_TRUE(error.startsWith("900_t.sql, comando 2: ")) << error.toStdString();
        EXPECT_TRUE(error.contains("KV_NOT_THERE")) << error.toStdString();
        // A healthy database: the failure is the statement's own, not one
        // every rerun would meet.
        EXPECT_FALSE(broken.leftoversOfAKilledRun()) << error.toStdString();
        EXPECT_FALSE(error.contains("interrompida")) << error.toStdString();

        // The table made by the first statement is kept and not made again.
        QStringList applied;
        db::SchemaUpgrader fixed(db, {{"900_t.sql", good + "INSERT INTO KV_T1 VALUES (1);\n"}});
        ASSERT_TRUE(fixed.upgrade(&applied, &error)) << error.toStdString();
        EXPECT_EQ(applied, QStringList{"900_t.sql"});
        EXPECT_FALSE(fixed.leftoversOfAKilledRun());
    }
}

TEST_F(SchemaUpgraderTest, AStatementRefusedAtTheCommitIsNamedAndTheFixedScriptRunsOnTheSameConnection)
{
    QString error;
    {
        QSqlDatabase db = connection();
        const QString rows = "CREATE TABLE KV_DUP (A INTEGER);\n"
                             "INSERT INTO KV_DUP VALUES (1);\n"
                             "INSERT INTO KV_DUP VALUES (1);\n";
        // The engine builds the index over the rows, and refuses it, only
        // when the statement's transaction commits.
        db::SchemaUpgrader broken(db,
                                  {{"901_dup.sql", rows + "CREATE UNIQUE INDEX KV_DUP_A ON KV_DUP (A);\n"}});
        EXPECT_FALSE(broken.upgrade(nullptr, &error));
        EXPECT_TRUE(error.startsWith("901_dup.sql, comando 4: ")) << error.toStdString();
        EXPECT_FALSE(broken.leftoversOfAKilledRun()) << error.toStdString();

        // Nothing of the refused transaction is left holding the index's
        // name: the same connection makes it at once.
        QStringList applied;
        db::SchemaUpgrader fixed(db, {{"901_dup.sql", rows + "CREATE INDEX KV_DUP_A ON KV_DUP (A);\n"}});
        ASSERT_TRUE(fixed.upgrade(&applied, &error)) << error.toStdString();
        EXPECT_EQ(applied, QStringList{"901_dup.sql"});
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM KV_DUP") && q.next());
        EXPECT_EQ(q.value(0).toInt(), 2);
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM KV_SCHEMA_STATEMENTS") && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
}

}  // namespace
}  // namespace kv::test
