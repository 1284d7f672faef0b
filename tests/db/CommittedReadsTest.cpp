#include "db/CommittedReads.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/TestDatabase.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>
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

}  // namespace
}  // namespace kv::test
