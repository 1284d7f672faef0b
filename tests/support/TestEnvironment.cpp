/*
 * Fixtures that give each test its own home folder, message answerer and, for database tests, a
 * new database file. DatabaseTest builds on IsolatedTest: its SetUp() runs the base first and then
 * opens the main connection, and its TearDown() closes the connections before the base removes the
 * folder. The query helpers all work on that main connection and report failures to GoogleTest.
 */
#include "support/TestEnvironment.h"

#include "db/CommittedReads.h"

#include "db/Connection.h"
#include "support/FirebirdTestServer.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kv::test {

void IsolatedTest::SetUp()
{
    home_ = std::make_unique<QTemporaryDir>(testScratchFolder() + "/home-XXXXXX");
    // The variables are replaced for every test, so settings written by one are not found by the
    // next.
    qputenv("KORVANE_HOME", home_->path().toLocal8Bit());
    qputenv("KORVANE_REGISTRY", registryFile().toLocal8Bit());
    qputenv("KORVANE_SETTINGS", home_->filePath("korvane.conf").toLocal8Bit());
    boxes_ = std::make_unique<ScriptedAnswerer>();
}

void IsolatedTest::TearDown()
{
    boxes_.reset();
    home_.reset();
}

void DatabaseTest::SetUp()
{
    IsolatedTest::SetUp();
    // The flag is read here, so it has to be set before SetUp() runs.
    databaseFile_ = withReferenceData_ ? freshDatabaseFileWithReferenceData() : freshDatabaseFile();
    QString error;
    ASSERT_TRUE(db::openConnection(db::kMainConnection, testSettings(databaseFile_), &error))
        << error.toStdString();
}

void DatabaseTest::TearDown()
{
    db::closeConnection(db::kMainConnection);
    // Closed whether or not the test opened it.
    db::closeConnection(db::kSecondConnection);
    IsolatedTest::TearDown();
}

QSqlDatabase DatabaseTest::db() const
{
    return db::connection(db::kMainConnection);
}

void DatabaseTest::exec(const QString& sql)
{
    // Past the layer, as a schema upgrade runs: a select it keeps prepared
    // would not see a table changed here.
    db::CommittedReads::forgetAll();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

QVariant DatabaseTest::scalar(const QString& sql)
{
    QSqlQuery q(db());
    // A query that returns no row is a failure too, and the caller gets an invalid QVariant.
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}

void DatabaseTest::insert(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    // Values are bound by position, in the order of the statement's placeholders.
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

void DatabaseTest::openSecondConnection()
{
    QString error;
    // Uses the same file as the main connection, so both see one database.
    ASSERT_TRUE(db::openConnection(db::kSecondConnection, testSettings(databaseFile_), &error))
        << error.toStdString();
}

}  // namespace kv::test
