#include "db/CommittedReads.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/SqlParameters.h"
#include "db/Transaction.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>

#include <optional>

namespace kv::test {
namespace {

class CommittedReadsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, FLAG CHAR(1), NOME VARCHAR(30), "
             "NIVEL SMALLINT, GRANDE BIGINT, QUANDO DATE)");
        insert("INSERT INTO ITEM VALUES (?, ?, ?, ?, ?, ?)", {1, "S", "Ação é já", 3, qlonglong(1) << 40, QDate(2026, 1, 2)});
        insert("INSERT INTO ITEM VALUES (?, ?, ?, ?, ?, ?)", {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        insert("INSERT INTO ITEM VALUES (?, ?, ?, ?, ?, ?)", {3, "N", "três", -1, 0, QVariant()});
    }

    static db::ParameterLookup values(const QVariantMap& map)
    {
        return [map](const QString& name) -> std::optional<QVariant> {
            if (!map.contains(name))
                return std::nullopt;
            return map.value(name);
        };
    }

    static std::vector<QVariantList> byDriver(const QSqlDatabase& db, const QString& sql, const QVariantMap& map)
    {
        QSqlQuery q = db::executeStatement(db, sql, values(map));
        std::vector<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            rows.push_back(row);
        }
        return rows;
    }

    std::vector<QVariantList> read(const QString& sql, const QVariantMap& map = {})
    {
        return db::CommittedReads::select(db(), sql, values(map));
    }
};

// The rows are those the driver gives for the same statement: text as typed
// (the CHAR as the driver pads it), integers, nulls; text parameters with
// accents and integer parameters compared by the engine in their columns' types.
TEST_F(CommittedReadsTest, GivesTheDriversRowsForTheSameStatement)
{
    const struct {
        QString sql;
        QVariantMap values;
    } cases[] = {
        {"SELECT ID, FLAG, NOME, NIVEL, GRANDE FROM ITEM ORDER BY ID", {}},
        {"SELECT ID, NOME FROM ITEM WHERE NOME = :Nome", {{"Nome", QString("Ação é já")}}},
        {"SELECT ID FROM ITEM WHERE ID > :Id AND (FLAG = :Flag OR :Flag IS NULL) ORDER BY ID",
         {{"Id", 1}, {"Flag", QVariant()}}},
        {"SELECT ID, FLAG FROM ITEM WHERE ID = :Id", {{"Id", QString("3")}}},
        {"SELECT ID FROM ITEM WHERE GRANDE = :G", {{"G", qlonglong(1) << 40}}},
        // A date column is not carried here: the usual way answers.
        {"SELECT ID, QUANDO FROM ITEM ORDER BY ID", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        const auto expected = byDriver(db(), c.sql, c.values);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(read(c.sql, c.values), expected);
        EXPECT_EQ(read(c.sql, c.values), expected) << "run again on the kept statement";
    }
}

// A statement kept prepared sees what another connection commits after its
// first run; inside a transaction of the caller's own it sees that
// transaction's uncommitted rows, and after a rollback no longer.
TEST_F(CommittedReadsTest, SeesOthersCommitsAndItsOwnTransaction)
{
    const QString count = "SELECT COUNT(*) FROM ITEM WHERE FLAG = :Flag";
    const QVariantMap s{{"Flag", QString("S")}};
    ASSERT_EQ(read(count, s).at(0).at(0).toInt(), 1);

    openSecondConnection();
    QSqlDatabase other = db::connection(db::kSecondConnection);
    ASSERT_TRUE(other.transaction());
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec("INSERT INTO ITEM (ID, FLAG) VALUES (10, 'S')"));
    EXPECT_EQ(read(count, s).at(0).at(0).toInt(), 1) << "not committed yet";
    ASSERT_TRUE(other.commit());
    EXPECT_EQ(read(count, s).at(0).at(0).toInt(), 2);

    {
        db::Transaction t;
        db::executeStatement(db(), "INSERT INTO ITEM (ID, FLAG) VALUES (11, 'S')");
        EXPECT_EQ(read(count, s).at(0).at(0).toInt(), 3);
        t.rollback();
    }
    EXPECT_EQ(read(count, s).at(0).at(0).toInt(), 2);
}

// The connection closes and opens again cleanly after its reads (the engine
// refuses to detach with a transaction open), and the reads go on on the new
// attachment.
TEST_F(CommittedReadsTest, TheConnectionClosesAndReopensAfterReads)
{
    const QString ids = "SELECT ID FROM ITEM ORDER BY ID";
    ASSERT_EQ(read(ids).size(), 3u);
    db::closeConnection(db::kMainConnection);
    EXPECT_FALSE(db().isOpen());
    QString error;
    ASSERT_TRUE(db::openConnection(db::kMainConnection, embeddedSettings(databaseFile_), &error))
        << error.toStdString();
    EXPECT_EQ(read(ids).size(), 3u);
    // Only this attachment is left on the database.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0").toInt(), 1);
}

TEST_F(CommittedReadsTest, ReportsTheEnginesErrorTheUsualWay)
{
    EXPECT_THROW(read("SELECT NADA FROM ITEM"), db::DatabaseError);
    EXPECT_THROW(read("SELECT ID FROM ITEM WHERE ID = :Id"), db::DatabaseError) << "no value for the parameter";
    EXPECT_EQ(read("SELECT ID FROM ITEM WHERE ID = 1").size(), 1u) << "usable after the errors";
}

// Through executeStatement, every column type the driver reads comes back
// from the kept statement as the driver gives it: the same types, values,
// typed nulls, and the same record (names, types, lengths, precision,
// NOT NULL as the catalogue says).
TEST_F(CommittedReadsTest, KeptSelectsGiveTheDriversValuesAndRecord)
{
    exec("CREATE TABLE KV_TIPOS_LIDOS (ID INTEGER NOT NULL PRIMARY KEY, C CHAR(3), V VARCHAR(20), S SMALLINT, "
         "I INTEGER, B BIGINT, N2 NUMERIC(9,2), N4 NUMERIC(18,4) NOT NULL, S2 NUMERIC(4,1), D DOUBLE PRECISION, "
         "F FLOAT, DT DATE, TM TIME, TS TIMESTAMP)");
    exec("INSERT INTO KV_TIPOS_LIDOS VALUES (1, 'ab', 'Ação', -3, 70000, 1234567890123, 1234567.89, 0.3, -2.5, 0.1, 1.5, "
         "'2026-03-04', '13:14:15.1230', '2026-03-04 23:59:58.9990')");
    exec("INSERT INTO KV_TIPOS_LIDOS VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, 1.005, NULL, NULL, NULL, NULL, NULL, "
         "NULL)");
    exec("INSERT INTO KV_TIPOS_LIDOS (ID, N4) VALUES (3, 0.0001)");
    exec("INSERT INTO KV_TIPOS_LIDOS (ID, N4, N2) VALUES (4, -99999999999.9999, -0.01)");

    const QString sql = "SELECT T.*, T.N2 * 2 AS DOBRO, CAST(T.ID AS VARCHAR(5)) AS TEXTO FROM KV_TIPOS_LIDOS T "
                        "WHERE T.ID >= :Desde ORDER BY T.ID";
    QSqlQuery driver(db());
    driver.setForwardOnly(true);
    ASSERT_TRUE(driver.prepare(db::parseParameters(sql).positional));
    driver.bindValue(0, 1);
    ASSERT_TRUE(driver.exec());
    std::vector<QVariantList> expected;
    while (driver.next()) {
        QVariantList row;
        for (int i = 0; i < driver.record().count(); ++i)
            row << driver.value(i);
        expected.push_back(row);
    }
    const QSqlRecord expectedRecord = driver.record();
    driver.finish();
    ASSERT_EQ(expected.size(), 4u);

    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        QSqlQuery q = db::executeStatement(db(), sql, values({{"Desde", 1}}));
        EXPECT_TRUE(db::CommittedReads::isKept(q.result())) << "kept from the first run on";
        const QSqlRecord record = q.record();
        ASSERT_EQ(record.count(), expectedRecord.count());
        for (int c = 0; c < record.count(); ++c) {
            SCOPED_TRACE(record.fieldName(c).toStdString());
            const QSqlField f = record.field(c), e = expectedRecord.field(c);
            EXPECT_EQ(f.name(), e.name());
            EXPECT_EQ(f.metaType(), e.metaType());
            EXPECT_EQ(f.length(), e.length());
            EXPECT_EQ(f.precision(), e.precision());
            EXPECT_EQ(f.requiredStatus(), e.requiredStatus());
            EXPECT_EQ(f.typeID(), e.typeID());
            EXPECT_EQ(f.tableName(), e.tableName());
        }
        size_t r = 0;
        while (db::nextRow(q)) {
            ASSERT_LT(r, expected.size());
            for (int c = 0; c < record.count(); ++c) {
                SCOPED_TRACE(QString("row %1, %2").arg(r).arg(record.fieldName(c)).toStdString());
                const QVariant got = q.value(c), want = expected[r].at(c);
                EXPECT_EQ(got.metaType(), want.metaType());
                EXPECT_EQ(got.isNull(), want.isNull());
                EXPECT_EQ(got, want);
                EXPECT_EQ(q.value(record.fieldName(c)), want) << "by name";
            }
            ++r;
        }
        EXPECT_EQ(r, expected.size());
    }
}

// Lookups outside a transaction go in one read transaction kept open on the
// connection, not one of their own each: the same transaction answers run
// after run, and sees what another connection commits meanwhile.
TEST_F(CommittedReadsTest, LookupsShareOneReadTransactionThatSeesCommits)
{
    const QString sql = "SELECT CURRENT_TRANSACTION, (SELECT COUNT(*) FROM ITEM) FROM RDB$DATABASE";
    const auto ask = [&] {
        QSqlQuery q = db::executeStatement(db(), sql);
        EXPECT_TRUE(db::nextRow(q));
        return std::pair{q.value(0).toLongLong(), q.value(1).toInt()};
    };
    ask();  // the driver's way, once
    const auto [transaction, rows] = ask();
    EXPECT_EQ(rows, 3);
    openSecondConnection();
    QSqlDatabase other = db::connection(db::kSecondConnection);
    QSqlQuery insert(other);
    ASSERT_TRUE(insert.exec("INSERT INTO ITEM (ID) VALUES (20)"));  // committed on its own
    const auto [again, more] = ask();
    EXPECT_EQ(again, transaction);
    EXPECT_EQ(more, 4);
}

// On the kept statement a text longer than its parameter compares as its
// value, run after run: a key too long finds nothing, a range's bound keeps
// its rows, and a fitting value afterwards finds its row.
TEST_F(CommittedReadsTest, LongTextsCompareAsTheirValueOnKeptStatements)
{
    const QString byFlag = "SELECT ID FROM ITEM WHERE FLAG = :Flag";
    const QString below = "SELECT COUNT(*) FROM ITEM WHERE FLAG < :Flag";
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(read(byFlag, {{"Flag", QString("SS")}}).empty());
        EXPECT_EQ(read(byFlag, {{"Flag", QString("S")}}).size(), 1u);
        EXPECT_EQ(read(below, {{"Flag", QString("ZZZZ")}}).at(0).at(0).toInt(), 2);
    }
}

// A second reader of the same text while the first still reads gets a
// statement of its own; the first reads on undisturbed.
TEST_F(CommittedReadsTest, TwoReadersOfOneTextAtOnce)
{
    const QString ids = "SELECT ID FROM ITEM ORDER BY ID";
    ASSERT_EQ(read(ids).size(), 3u);
    QSqlQuery first = db::executeStatement(db(), ids);
    ASSERT_TRUE(db::nextRow(first));
    EXPECT_EQ(first.value(0).toInt(), 1);
    EXPECT_EQ(read(ids).size(), 3u);
    QList<int> rest;
    while (db::nextRow(first))
        rest << first.value(0).toInt();
    EXPECT_EQ(rest, QList<int>({2, 3}));
}

// A table changed through the layer is read as it now is, and a selectable
// procedure that writes (refused in a read-only transaction) still runs.
TEST_F(CommittedReadsTest, SchemaChangesAndWritingProceduresGoOnWorking)
{
    const QString all = "SELECT * FROM ITEM WHERE ID = 1";
    ASSERT_EQ(read(all).at(0).size(), 6);
    ASSERT_EQ(read(all).at(0).size(), 6);
    db::executeStatement(db(), "ALTER TABLE ITEM ADD EXTRA INTEGER");
    EXPECT_EQ(read(all).at(0).size(), 7);

    db::executeStatement(db(), "CREATE TABLE MARCAS (N INTEGER)");
    db::executeStatement(db(), "CREATE PROCEDURE MARCA RETURNS (N INTEGER) AS BEGIN "
                               "INSERT INTO MARCAS VALUES (1); N = 1; SUSPEND; END");
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(read("SELECT N FROM MARCA").size(), 1u) << run;
    EXPECT_EQ(read("SELECT COUNT(*) FROM MARCAS").at(0).at(0).toInt(), 3);
}

}  // namespace
}  // namespace kv::test
