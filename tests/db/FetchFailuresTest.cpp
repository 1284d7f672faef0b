#include "db/CommittedReads.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/LockedFetch.h"
#include "db/RowCursor.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <optional>

namespace kv::test {
namespace {

// Ways the layer reads a select's rows; each gives the values of the first
// column of every row it read (throwing when the engine fails a fetch).
using Reader = std::function<QStringList(const QString& sql, const QVariantMap& parameters)>;

db::ParameterLookup lookupIn(const QVariantMap& parameters)
{
    return [parameters](const QString& name) -> std::optional<QVariant> {
        const auto it = parameters.constFind(name);
        return it == parameters.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    };
}

QStringList readDataSet(const QString& sql, const QVariantMap& parameters, int fetchOnDemand)
{
    db::DataSet q(sql);
    q.setFetchOnDemand(fetchOnDemand);
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    q.fetchAll();
    QStringList values;
    for (q.first(); !q.eof(); q.next())
        values << q.field(0).asString();
    return values;
}

struct NamedReader {
    const char* name;
    Reader read;
};

const std::vector<NamedReader>& readers()
{
    static const std::vector<NamedReader> all{
        {"data set", [](const QString& sql, const QVariantMap& parameters) { return readDataSet(sql, parameters, 0); }},
        {"data set fetching on demand",
         [](const QString& sql, const QVariantMap& parameters) { return readDataSet(sql, parameters, 1); }},
        {"row cursor",
         [](const QString& sql, const QVariantMap& parameters) {
             return db::lerTodas(sql, parameters, [](const db::RowCursor& c) { return c.text(c.fieldDef(0).name); });
         }},
        {"row cursor in a transaction",
         [](const QString& sql, const QVariantMap& parameters) {
             db::Transaction t;
             return db::lerTodas(sql, parameters, [](const db::RowCursor& c) { return c.text(c.fieldDef(0).name); });
         }},
        {"committed reads",
         [](const QString& sql, const QVariantMap& parameters) {
             QStringList values;
             for (const auto& row : db::CommittedReads::select(db::connection(), sql, lookupIn(parameters)))
                 values << row.value(0).toString().trimmed();
             return values;
         }},
        {"locked fetch",
         [](const QString& sql, const QVariantMap& parameters) {
             db::Transaction t;
             const QString locked = sql + QStringLiteral(" WITH LOCK");
             QSqlQuery q = db::executeStatement(db::connection(), locked, lookupIn(parameters));
             QStringList values;
             while (db::nextLockedRow(db::connection(), q, locked))
                 values << q.value(0).toString().trimmed();
             return values;
         }},
    };
    return all;
}

class FetchFailuresTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Looked up by a column without an index: the engine compares the
        // bound value only as it fetches the rows.
        exec("CREATE TABLE TESTE_CODIGOS (ID INTEGER NOT NULL PRIMARY KEY, CODIGO VARCHAR(5))");
        exec("INSERT INTO TESTE_CODIGOS VALUES (1, 'AB')");
        exec("INSERT INTO TESTE_CODIGOS VALUES (2, 'CD')");
        exec(QString::fromUtf8("INSERT INTO TESTE_CODIGOS VALUES (3, 'ççççç')"));
        exec("CREATE EXCEPTION TESTE_E_SALDO 'saldo ilegível'");
        // Fails as it reaches row FALHA_EM: a selectable procedure runs as
        // its rows are fetched, so its failure comes with a fetch.
        exec("CREATE PROCEDURE TESTE_LINHAS (FALHA_EM INTEGER) RETURNS (N INTEGER) AS BEGIN N = 1; "
             "WHILE (N <= 3) DO BEGIN IF (N = FALHA_EM) THEN EXCEPTION TESTE_E_SALDO; SUSPEND; N = N + 1; END END");
        // Truncates a text of its own: not the caller's value.
        exec("CREATE PROCEDURE TESTE_CURTO (TAMANHO INTEGER) RETURNS (S VARCHAR(3)) AS BEGIN S = 'a'; SUSPEND; "
             "S = LPAD('', TAMANHO, 'x'); SUSPEND; END");
    }
};

// A failure after the first row, or at it, is the engine's error, never a
// short or empty answer.
TEST_F(FetchFailuresTest, AProcedureFailingWhileItsRowsAreReadThrowsTheEnginesText)
{
    for (const NamedReader& reader : readers()) {
        if (QByteArray(reader.name) == "locked fetch")
            continue;  // a procedure's rows take no lock
        for (const int failsAt : {1, 2}) {
            try {
                const QStringList rows =
                    reader.read(QStringLiteral("select N from TESTE_LINHAS(:F)"), {{QStringLiteral("F"), failsAt}});
                ADD_FAILURE() << reader.name << ": failing at row " << failsAt << " read " << rows.size() << " rows";
            } catch (const db::DatabaseError& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8("saldo ilegível"))) << reader.name << e.what();
                EXPECT_NE(e.engineCode(), 0) << reader.name;
            }
        }
        EXPECT_EQ(reader.read(QStringLiteral("select N from TESTE_LINHAS(0)"), {}), QStringList({"1", "2", "3"}))
            << reader.name;
    }
}

// A code typed longer than the column it is looked up in matches no row,
// without an error. The length is the column's in characters, not bytes.
TEST_F(FetchFailuresTest, AValueBoundLongerThanItsColumnFindsNothing)
{
    const QString sql = QStringLiteral("select CODIGO from TESTE_CODIGOS where CODIGO = :C");
    struct Case {
        QString code;
        QStringList found;
    };
    const Case cases[] = {
        {QStringLiteral("ABCDEF"), {}},
        {QStringLiteral("AB"), {"AB"}},
        {QString::fromUtf8("ççççç"), {QString::fromUtf8("ççççç")}},
        {QString::fromUtf8("çççççç"), {}},
    };
    for (const NamedReader& reader : readers()) {
        for (const Case& c : cases) {
            try {
                EXPECT_EQ(reader.read(sql, {{QStringLiteral("C"), c.code}}), c.found) << reader.name << " " << qPrintable(c.code);
            } catch (const db::DatabaseError& e) {
                ADD_FAILURE() << reader.name << " " << qPrintable(c.code) << ": " << e.what();
            }
        }
    }
}

// A bound longer than its column compares as the value it is: a range up to
// "ZZZZZZZZ" or from "ABCDEFG" holds the rows it holds, never none.
TEST_F(FetchFailuresTest, ARangeBoundLongerThanItsColumnComparesAsItsValue)
{
    struct Case {
        const char* sql;
        QVariantMap parameters;
        QStringList found;
    };
    const Case cases[] = {
        {"select CODIGO from TESTE_CODIGOS where CODIGO between :A and :B order by ID",
         {{QStringLiteral("A"), QStringLiteral("A")}, {QStringLiteral("B"), QStringLiteral("ZZZZZZZZ")}},
         {"AB", "CD"}},
        {"select CODIGO from TESTE_CODIGOS where CODIGO >= :A and CODIGO < 'Z' order by ID",
         {{QStringLiteral("A"), QStringLiteral("ABCDEFG")}},
         {"CD"}},
        {"select CODIGO from TESTE_CODIGOS where CODIGO <= :B order by ID",
         {{QStringLiteral("B"), QStringLiteral("CD9999999")}},
         {"AB", "CD"}},
        // The same statement again with values that fit, then too long again.
        {"select CODIGO from TESTE_CODIGOS where CODIGO <= :B order by ID", {{QStringLiteral("B"), QStringLiteral("AB")}},
         {"AB"}},
        {"select CODIGO from TESTE_CODIGOS where CODIGO <= :B order by ID",
         {{QStringLiteral("B"), QStringLiteral("AB9999999")}},
         {"AB"}},
    };
    for (const NamedReader& reader : readers()) {
        for (const Case& c : cases) {
            try {
                EXPECT_EQ(reader.read(QString::fromLatin1(c.sql), c.parameters), c.found)
                    << reader.name << ": " << c.sql << " " << qPrintable(c.parameters.values().last().toString());
            } catch (const db::DatabaseError& e) {
                ADD_FAILURE() << reader.name << ": " << c.sql << ": " << e.what();
            }
        }
    }
}

// The string truncation is told apart by what was bound, not by the engine's
// code alone: the same code met on a value of the statement's own (a
// procedure truncating its text, a division by zero) is still an error.
TEST_F(FetchFailuresTest, ArithmeticFailuresNotCausedByABoundValueStillThrow)
{
    const struct {
        const char* sql;
        QVariantMap parameters;
    } cases[] = {
        {"select S from TESTE_CURTO(:T)", {{QStringLiteral("T"), 6}}},
        {"select CODIGO from TESTE_CODIGOS where CODIGO = :C and 1 / (CHAR_LENGTH(CODIGO) - 2) = 1",
         {{QStringLiteral("C"), QStringLiteral("AB")}}},
    };
    for (const NamedReader& reader : {readers()[0], readers()[2]}) {
        for (const auto& c : cases) {
            try {
                reader.read(QString::fromLatin1(c.sql), c.parameters);
                ADD_FAILURE() << reader.name << ": " << c.sql << " read as rows";
            } catch (const db::DatabaseError& e) {
                EXPECT_EQ(e.engineCode(), -802) << reader.name << " " << c.sql << " " << e.what();
            }
        }
    }
}

// A grid fetching on demand that meets a failure keeps the rows it has and
// stops asking for more; the error goes to whoever fetched.
TEST_F(FetchFailuresTest, AFailingFetchOnDemandKeepsTheRowsReadAndEndsTheStatement)
{
    db::DataSet q(QStringLiteral("select N from TESTE_LINHAS(3)"));
    q.setFetchOnDemand(1);
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_TRUE(q.canFetchMore());
    EXPECT_EQ(q.fetchMore(1), 1);
    EXPECT_THROW(q.fetchMore(1), db::DatabaseError);
    EXPECT_FALSE(q.canFetchMore());
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fetchMore(1), 0);
}

}  // namespace
}  // namespace kv::test
