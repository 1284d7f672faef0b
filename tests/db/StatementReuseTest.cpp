#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/StatementCache.h"
#include "db/Transaction.h"
#include "platform/Decimal.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>

#include <optional>

namespace kv::test {
namespace {

class StatementReuseTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    }

    void insert(int id, const QVariant& nome)
    {
        db::executeStatement(db(), "INSERT INTO ITEM (ID, NOME) VALUES (:ID, :NOME)",
                             [&](const QString& name) -> std::optional<QVariant> {
                                 return name.compare("ID", Qt::CaseInsensitive) == 0 ? QVariant(id) : nome;
                             });
    }

    QStringList rows()
    {
        QStringList list;
        QSqlQuery q(db());
        q.exec("SELECT ID, COALESCE(NOME, '<null>') FROM ITEM ORDER BY ID");
        while (q.next())
            list << q.value(0).toString() + ':' + q.value(1).toString();
        return list;
    }
};

// A statement run again in the same transaction takes the new values each
// time, and the next transaction, committed or rolled back before, runs it
// without tripping over the ended one.
TEST_F(StatementReuseTest, ARepeatedStatementTakesItsNewValuesInEveryTransaction)
{
    {
        db::Transaction t;
        insert(1, "um");
        insert(2, QVariant());
        insert(3, "três");
        insert(4, "quatro");
        t.commit();
    }
    {
        db::Transaction t;
        insert(5, "cinco");
        t.rollback();
    }
    {
        db::Transaction t;
        insert(6, "seis");
        EXPECT_THROW(insert(6, "repetido"), db::DatabaseError);
        insert(7, "sete");  // the failed run leaves the statement usable
        t.commit();
    }
    insert(8, "oito");  // outside any transaction
    EXPECT_EQ(rows(), (QStringList{"1:um", "2:<null>", "3:três", "4:quatro", "6:seis", "7:sete", "8:oito"}));
}

// A kept statement keeps the values of its last run that come again: each
// row still gets its own, whether a value repeats, changes, goes back, turns
// empty or comes as another type of the same text.
TEST_F(StatementReuseTest, ValuesRepeatedFromTheLastRunAreWrittenAsGiven)
{
    exec("CREATE TABLE LINHA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), DIA DATE, N DOUBLE PRECISION)");
    const struct {
        int id;
        QVariant nome, dia, n;
    } linhas[] = {
        {1, "um", QDate(2026, 3, 1), 1.5},
        {2, "um", QDate(2026, 3, 1), 1.5},   // all repeated
        {3, "dois", QDate(2026, 3, 1), 2.5}, // some changed
        {4, "um", QDate(2026, 3, 2), 2.5},   // back to an earlier value
        {5, "", QDate(2026, 3, 2), 2.5},     // empty after a text
        {6, 7, QDate(2026, 3, 2), 7},        // an int where a text and a double were
        {7, "7", QDate(2026, 3, 2), 7.25},
    };
    {
        db::Transaction t;
        for (const auto& l : linhas)
            db::executeStatement(db(), "INSERT INTO LINHA (ID, NOME, DIA, N) VALUES (:ID, :NOME, :DIA, :N)",
                                 [&](const QString& name) -> std::optional<QVariant> {
                                     if (name == "ID")
                                         return QVariant(l.id);
                                     if (name == "NOME")
                                         return l.nome;
                                     return name == "DIA" ? l.dia : l.n;
                                 });
        t.commit();
    }
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("SELECT ID, '[' || NOME || ']', DIA, N FROM LINHA ORDER BY ID"));
    QStringList lidas;
    while (q.next())
        lidas << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toString(), q.value(2).toDate().toString(Qt::ISODate))
                     .arg(q.value(3).toDouble());
    EXPECT_EQ(lidas, (QStringList{"1 [um] 2026-03-01 1.5", "2 [um] 2026-03-01 1.5", "3 [dois] 2026-03-01 2.5",
                                  "4 [um] 2026-03-02 2.5", "5 [] 2026-03-02 2.5", "6 [7] 2026-03-02 7",
                                  "7 [7] 2026-03-02 7.25"}));
}

// A statement run row after row writes each row with its own markers: a
// value turning null and back, an amount of other places, a date that is
// none, and the first row's shape again.
TEST_F(StatementReuseTest, EachRowWritesItsOwnNullsAndAmounts)
{
    exec("CREATE TABLE VALOR (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), V NUMERIC(18,4), DIA DATE)");
    const auto d = [](const char* text) { return QVariant::fromValue(Decimal::fromString(QString::fromLatin1(text))); };
    const struct {
        int id;
        QVariant nome, v, dia;
    } linhas[] = {
        {1, "um", d("1.5"), QDate(2026, 3, 1)},
        {2, QVariant(), d("1.5"), QDate(2026, 3, 1)},         // a text turned null
        {3, "tres", QVariant(), QDate()},                     // an amount null, a date that is none
        {4, "quatro", d("2.25"), QDate(2026, 3, 2)},          // another amount's places
        {5, "cinco", d("123456789012345.6789"), QDate(2026, 3, 2)},  // fewer places for its whole digits
        {6, "seis", d("-0.0001"), QDate(2026, 3, 3)},
        {7, "sete", d("1.5"), QDate(2026, 3, 1)},             // the first row's shape again
    };
    {
        db::Transaction t;
        for (const auto& l : linhas)
            db::executeStatement(db(), "INSERT INTO VALOR (ID, NOME, V, DIA) VALUES (:ID, :NOME, :V, :DIA)",
                                 [&](const QString& name) -> std::optional<QVariant> {
                                     if (name == "ID")
                                         return QVariant(l.id);
                                     if (name == "NOME")
                                         return l.nome;
                                     return name == "V" ? l.v : l.dia;
                                 });
        t.commit();
    }
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("SELECT ID, COALESCE(NOME, '<null>'), COALESCE(CAST(V AS VARCHAR(40)), '<null>'), "
                       "COALESCE(CAST(DIA AS VARCHAR(10)), '<null>') FROM VALOR ORDER BY ID"));
    QStringList lidas;
    while (q.next())
        lidas << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                   q.value(2).toString(), q.value(3).toString());
    EXPECT_EQ(lidas, (QStringList{"1 um 1.5000 2026-03-01", "2 <null> 1.5000 2026-03-01", "3 tres <null> <null>",
                                  "4 quatro 2.2500 2026-03-02", "5 cinco 123456789012345.6790 2026-03-02",
                                  "6 seis -0.0001 2026-03-03", "7 sete 1.5000 2026-03-01"}));
}

// Rows of a query are read by the caller after it runs; the same query run
// again meanwhile has its own rows.
TEST_F(StatementReuseTest, AQueryRunAgainInTheTransactionLeavesTheFirstRowsReadable)
{
    exec("INSERT INTO ITEM VALUES (1, 'um')");
    exec("INSERT INTO ITEM VALUES (2, 'dois')");
    db::Transaction t;
    const QString sql = "SELECT NOME FROM ITEM WHERE ID >= :ID ORDER BY ID";
    QSqlQuery first = db::executeStatement(db(), sql, [](const QString&) { return QVariant(1); });
    QSqlQuery second = db::executeStatement(db(), sql, [](const QString&) { return QVariant(2); });
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.value(0).toString(), "um");
    ASSERT_TRUE(second.next());
    EXPECT_EQ(second.value(0).toString(), "dois");
    t.commit();
}

// Inside PreparedReads a select asked once a record is prepared once in the
// transaction, takes each run's values and sees the rows the transaction
// itself wrote since; the next transaction prepares it again.
TEST_F(StatementReuseTest, AReadPreparedOnceSeesTheTransactionsOwnWrites)
{
    const QString sql = "SELECT COUNT(*) FROM ITEM WHERE ID >= :ID";
    const auto count = [&](int from, const QSqlResult** result = nullptr) {
        QSqlQuery q = db::executeStatement(db(), sql, [&](const QString&) { return QVariant(from); });
        if (result)
            *result = q.result();
        return q.next() ? q.value(0).toInt() : -1;
    };
    for (int round = 0; round < 2; ++round) {
        db::Transaction t;
        db::PreparedReads reads;
        const QSqlResult* first = nullptr;
        const QSqlResult* again = nullptr;
        EXPECT_EQ(count(1, &first), round == 0 ? 0 : 2);
        insert(10 * round + 1, "a");
        insert(10 * round + 2, "b");
        EXPECT_EQ(count(10 * round + 2, &again), 1);
        EXPECT_EQ(count(1), round == 0 ? 2 : 4);
        EXPECT_EQ(first, again);  // the same prepared statement
        t.commit();
    }
}

}  // namespace
}  // namespace kv::test
