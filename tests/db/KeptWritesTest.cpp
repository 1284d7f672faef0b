#include "db/KeptWrites.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/LockWait.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "platform/Decimal.h"
#include "support/OtherStation.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>
#include <QSqlResult>

#include <functional>
#include <optional>
#include <vector>

namespace kv::test {
namespace {

using Values = std::function<std::optional<QVariant>(const QString&)>;

// The writes of a save run once a user action: each action is a transaction
// of its own, and the statements are the same every time.
class KeptWritesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE LANCTO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), FLAG CHAR(1), "
             "VALOR NUMERIC(15,2), QTD NUMERIC(15,4), DIA DATE, QUANDO TIMESTAMP, N DOUBLE PRECISION)");
        exec("CREATE GENERATOR GEN_LANCTO");
        exec("CREATE PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER, TEXTO VARCHAR(10)) AS "
             "BEGIN Y = X * 2; TEXTO = 'x' || X; END");
    }

    QString main() const { return QString::fromLatin1(db::kMainConnection); }

    static Values by(const QVariantMap& values)
    {
        return [values](const QString& name) -> std::optional<QVariant> {
            const auto it = values.constFind(name.toUpper());
            if (it == values.cend())
                return std::nullopt;
            return *it;
        };
    }

    QSqlQuery run(const QString& sql, const QVariantMap& values)
    {
        return db::executeStatement(db(), sql, by(values));
    }

    std::string rows()
    {
        QStringList list;
        QSqlQuery q(db());
        q.exec(
            "SELECT ID, COALESCE(NOME, '-'), COALESCE(FLAG, '-'), COALESCE(CAST(VALOR AS VARCHAR(20)), '-'), "
            "COALESCE(CAST(QTD AS VARCHAR(20)), '-'), COALESCE(CAST(DIA AS VARCHAR(12)), '-'), "
            "COALESCE(CAST(QUANDO AS VARCHAR(30)), '-'), COALESCE(CAST(N AS VARCHAR(30)), '-') "
            "FROM LANCTO ORDER BY ID");
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < 8; ++i)
                r << q.value(i).toString().trimmed();
            list << r.join('|');
        }
        return list.join('\n').toStdString();
    }

    static inline const QString kInsert = "INSERT INTO LANCTO (ID, NOME, FLAG, VALOR, QTD, DIA, QUANDO, N) "
                                          "VALUES (:ID, :NOME, :FLAG, :VALOR, :QTD, :DIA, :QUANDO, :N)";
};

// Every action after the first runs the statements prepared in the first,
// and each row gets its own values, of every type a save binds, nulls and
// accented texts among them.
TEST_F(KeptWritesTest, ASaveRepeatedInNewTransactionsPreparesItsWritesOnceAndWritesEveryValue)
{
    const auto dec = [](const char* text) { return QVariant::fromValue(Decimal::fromString(text)); };
    const struct {
        int id;
        QVariant nome, flag, valor, qtd, dia, quando, n;
    } linhas[] = {
        {1, "um", "S", dec("10.05"), dec("1.2345"), QDate(2026, 3, 1),
         QDateTime(QDate(2026, 3, 1), QTime(9, 30, 15, 250)), 1.5},
        {2, QString::fromUtf8("ação"), "N", dec("-0.01"), dec("99999999999.9999"), QDate(2026, 12, 31),
         QDateTime(QDate(2027, 1, 2), QTime(0, 0)), 0.25},
        {3, "", "S", dec("7.00"), dec("3.0000"), QDate(2026, 2, 28),
         QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)), 7.0},
        // A null text goes as a null, as the driver sends it.
        {6, QString(), "S", dec("1.00"), dec("1.0000"), QDate(2026, 1, 1),
         QDateTime(QDate(2026, 1, 1), QTime(1, 2)), 2.0},
        // Nulls are written into the text: another statement, kept as well.
        {4, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {5, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const auto& l : linhas) {
        db::Transaction t;
        run(kInsert, {{"ID", l.id},
                      {"NOME", l.nome},
                      {"FLAG", l.flag},
                      {"VALOR", l.valor},
                      {"QTD", l.qtd},
                      {"DIA", l.dia},
                      {"QUANDO", l.quando},
                      {"N", l.n}});
        run("UPDATE LANCTO SET N = COALESCE(N, 0) + 1 WHERE ID = :ID", {{"ID", l.id}});
        t.commit();
    }
    EXPECT_EQ(
        rows(),
        std::string("1|um|S|10.05|1.2345|2026-03-01|2026-03-01 09:30:15.2500|2.500000000000000\n"
                    "2|ação|N|-0.01|99999999999.9999|2026-12-31|2027-01-02 00:00:00.0000|1.250000000000000\n"
                    "3||S|7.00|3.0000|2026-02-28|2026-02-28 23:59:59.0000|8.000000000000000\n"
                    "4|-|-|-|-|-|-|1.000000000000000\n"
                    "5|-|-|-|-|-|-|1.000000000000000\n"
                    "6|-|S|1.00|1.0000|2026-01-01|2026-01-01 01:02:00.0000|3.000000000000000"));
    // The insert of values, the insert of nulls and the update: each run
    // the driver's way in its first action, then prepared once for the rest.
    EXPECT_EQ(db::KeptWrites::preparedOn(main()), 3);
}

// What a caller reads of a write: the rows it changed, a RETURNING's row,
// a procedure's outputs, the same from the kept statement as from the
// driver's.
TEST_F(KeptWritesTest, RowsChangedReturnedValuesAndProcedureOutputsReadAsFromTheDriver)
{
    exec("INSERT INTO LANCTO (ID, NOME) VALUES (1, 'a')");
    exec("INSERT INTO LANCTO (ID, NOME) VALUES (2, 'a')");
    exec("INSERT INTO LANCTO (ID, NOME) VALUES (3, 'b')");
    const auto action = [&](int round) {
        db::Transaction t;
        QStringList seen;
        QSqlQuery u = run("UPDATE LANCTO SET N = :N WHERE NOME = :NOME", {{"N", round}, {"NOME", "a"}});
        seen << QString::number(u.numRowsAffected());
        QSqlQuery none = run("DELETE FROM LANCTO WHERE ID = :ID", {{"ID", 99}});
        seen << QString::number(none.numRowsAffected());
        QSqlQuery r =
            run("INSERT INTO LANCTO (ID, NOME, VALOR) VALUES (GEN_ID(GEN_LANCTO, 1) + 100, :NOME, :VALOR) "
                "RETURNING ID, VALOR",
                {{"NOME", "r"}, {"VALOR", QVariant::fromValue(Decimal::fromString("12.34"))}});
        EXPECT_TRUE(r.next());
        seen << r.value(0).toString() << r.value("VALOR").toString();
        QSqlQuery p = run("EXECUTE PROCEDURE DOBRO(:X)", {{"X", round}});
        EXPECT_TRUE(p.next());
        seen << p.value(0).toString() << p.value("TEXTO").toString();
        t.commit();
        return seen.join(' ');
    };
    EXPECT_EQ(action(1), "2 0 101 12.34 2 x1");  // the driver's way
    EXPECT_EQ(action(2), "2 0 102 12.34 4 x2");  // kept
    EXPECT_EQ(action(3), "2 0 103 12.34 6 x3");
    EXPECT_EQ(scalar("SELECT SUM(N) FROM LANCTO").toInt(), 6);
}

// The rows a kept write changed are read from the statement only when asked
// (a question to the server), and are still that run's when asked after the
// same statement ran again, and after the action committed.
TEST_F(KeptWritesTest, TheRowsAKeptWriteChangedAreItsOwnWhenAskedLate)
{
    exec("INSERT INTO LANCTO (ID, NOME) VALUES (1, 'a')");
    exec("INSERT INTO LANCTO (ID, NOME) VALUES (2, 'a')");
    exec("INSERT INTO LANCTO (ID, NOME) VALUES (3, 'b')");
    const QString update = "UPDATE LANCTO SET N = :N WHERE NOME = :NOME";
    const auto action = [&](int round, bool askBeforeCommit) {
        std::vector<QSqlQuery> runs;
        QStringList seen;
        {
            db::Transaction t;
            for (const char* nome : {"a", "b", "z"})
                runs.push_back(run(update, {{"N", round}, {"NOME", nome}}));
            if (askBeforeCommit)
                for (QSqlQuery& q : runs)
                    seen << QString::number(q.numRowsAffected());
            t.commit();
        }
        if (!askBeforeCommit)
            for (QSqlQuery& q : runs)
                seen << QString::number(q.numRowsAffected());
        return seen.join(' ').toStdString();
    };
    action(1, true);  // the driver's way, which shares one query among the runs
    EXPECT_EQ(action(2, true), "2 1 0");
    EXPECT_EQ(action(3, false), "2 1 0");
    EXPECT_EQ(scalar("SELECT SUM(N) FROM LANCTO").toInt(), 9);
}

// A kept write the engine refuses reports what the driver's would, leaves
// nothing of itself, and the action goes on or is rolled back as before.
TEST_F(KeptWritesTest, ARefusedKeptWriteSaysWhatTheDriverSaysAndWritesNothing)
{
    const QString insert = "INSERT INTO LANCTO (ID, NOME) VALUES (:ID, :NOME)";
    QString usual;
    {
        db::Transaction t;
        run(insert, {{"ID", 1}, {"NOME", "um"}});
        try {
            run(insert, {{"ID", 1}, {"NOME", "de novo"}});  // the driver's kept statement of this transaction
        } catch (const db::DatabaseError& e) {
            usual = QString::fromUtf8(e.what());
        }
        t.commit();
    }
    QString kept;
    {
        db::Transaction t;
        try {
            run(insert, {{"ID", 1}, {"NOME", "outra vez"}});
        } catch (const db::DatabaseError& e) {
            kept = QString::fromUtf8(e.what());
        }
        run(insert, {{"ID", 2}, {"NOME", "dois"}});  // prepared afresh after the failure
        t.commit();
    }
    ASSERT_FALSE(usual.isEmpty());
    EXPECT_TRUE(usual.contains("PRIMARY or UNIQUE KEY")) << usual.toStdString();
    EXPECT_EQ(kept, usual);
    EXPECT_EQ(rows(), "1|um|-|-|-|-|-|-\n2|dois|-|-|-|-|-|-");
}

// A row another station holds is waited for no longer than the layer's
// time-out on the kept statement too: the action gets the layer's sentence,
// and once the other station ends, the same write goes through.
TEST_F(KeptWritesTest, AKeptWriteWaitsForAHeldRowOnlyUntilTheTimeOut)
{
    exec("INSERT INTO LANCTO (ID, NOME) VALUES (1, 'um')");
    const QString update = "UPDATE LANCTO SET NOME = :NOME WHERE ID = :ID";
    {
        db::Transaction t;
        run(update, {{"NOME", "primeiro"}, {"ID", 1}});
        t.commit();
    }
    OtherStation outra(databaseFile_);
    ASSERT_TRUE(outra.hold("UPDATE LANCTO SET NOME = 'outra' WHERE ID = 1")) << outra.error().toStdString();
    const int antes = db::lockWaitTimeoutMs();
    db::setLockWaitTimeout(500);
    bool timedOut = false;
    {
        db::Transaction t;
        try {
            run(update, {{"NOME", "segundo"}, {"ID", 1}});
        } catch (const db::ServerFailureError& e) {
            timedOut = e.failure() == db::ServerFailure::LockTimeout;
        }
    }
    db::setLockWaitTimeout(antes);
    EXPECT_TRUE(timedOut);
    outra.release();
    {
        db::Transaction t;
        run(update, {{"NOME", "terceiro"}, {"ID", 1}});
        t.commit();
    }
    EXPECT_EQ(scalar("SELECT NOME FROM LANCTO WHERE ID = 1").toString(), "terceiro");
}

// The table a kept write holds can still be changed: the change frees the
// kept statements, and the next action prepares them for the new columns.
TEST_F(KeptWritesTest, ASchemaChangeAfterKeptWritesGoesThroughAndTheWritesFollowIt)
{
    const QString insert = "INSERT INTO LANCTO (ID, NOME) VALUES (:ID, :NOME)";
    for (int id = 1; id <= 2; ++id) {
        db::Transaction t;
        run(insert, {{"ID", id}, {"NOME", "x"}});
        t.commit();
    }
    db::executeStatement(db(), "ALTER TABLE LANCTO ADD EXTRA VARCHAR(5) DEFAULT 'novo'");
    for (int id = 3; id <= 4; ++id) {
        db::Transaction t;
        run(insert, {{"ID", id}, {"NOME", "y"}});
        t.commit();
    }
    EXPECT_EQ(
        scalar("SELECT LIST(ID || COALESCE(EXTRA, '-'), ',') FROM (SELECT ID, EXTRA FROM LANCTO ORDER BY ID)")
            .toString(),
        "1-,2-,3novo,4novo");
}

// A select inside a user action runs on one statement kept for every
// action, reads the action's own writes not yet committed, and two readers
// of the same text each read their own rows.
TEST_F(KeptWritesTest, ASelectInsideTransactionsIsKeptAndSeesTheirOwnWrites)
{
    const QString count = "SELECT COUNT(*), MAX(NOME) FROM LANCTO WHERE ID >= :ID";
    const auto statementOf = [](const QSqlQuery& q) {
        const QVariant h = q.result()->handle();
        return h.isValid() ? *static_cast<const unsigned*>(h.constData()) : 0u;
    };
    unsigned first = 0;
    for (int round = 1; round <= 3; ++round) {
        db::Transaction t;
        run("INSERT INTO LANCTO (ID, NOME) VALUES (:ID, :NOME)",
            {{"ID", round}, {"NOME", QString("n%1").arg(round)}});
        QSqlQuery a = run(count, {{"ID", 1}});
        QSqlQuery b = run(count, {{"ID", round}});
        ASSERT_TRUE(db::nextRow(a));
        ASSERT_TRUE(db::nextRow(b));
        EXPECT_EQ(a.value(0).toInt(), round == 3 ? 2 : round);  // the second action is rolled back
        EXPECT_EQ(b.value(0).toInt(), 1);
        EXPECT_EQ(b.value(1).toString(), QString("n%1").arg(round));
        if (round == 1)
            first = statementOf(a);
        else
            EXPECT_TRUE(statementOf(a) == first || statementOf(b) == first) << round;
        a.finish();
        b.finish();
        if (round == 2)
            t.rollback();
        else
            t.commit();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LANCTO").toInt(), 2);
}

}  // namespace
}  // namespace kv::test
