#include "db/UnitOfWork.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>

#include <functional>
#include <optional>
#include <stdexcept>

namespace kv::test {
namespace {

void write(const QString& connectionName, const QString& sql)
{
    db::executeStatement(db::connection(connectionName), sql);
}

// Tables written through both connections, under the strict guard.
class UnitOfWorkTest : public DatabaseTest {
protected:
    db::UnitOfWork::GuardScope strict_{db::Guard::Strict};

    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE PEDIDO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
        exec("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, PEDIDO INTEGER NOT NULL)");
        exec("CREATE TABLE PERFIL (ID INTEGER NOT NULL PRIMARY KEY)");
        insert("INSERT INTO PEDIDO (ID, NOME) VALUES (?, ?)", {1, "antigo"});
        insert("INSERT INTO PERFIL (ID) VALUES (?)", {1});
        exec("CREATE EXCEPTION TESTE_E_LEITURA 'leitura falhou'");
        exec("CREATE PROCEDURE TESTE_LINHAS RETURNS (N INTEGER) AS BEGIN N = 1; SUSPEND; EXCEPTION TESTE_E_LEITURA; END");
        openSecondConnection();
    }

    void TearDown() override
    {
        db::closeConnection(db::kSecondConnection);
        DatabaseTest::TearDown();
    }

    QString contents()
    {
        QStringList rows;
        for (const char* sql : {"SELECT 'P' || ID || NOME FROM PEDIDO ORDER BY ID",
                                "SELECT 'I' || ID || '/' || PEDIDO FROM ITEM ORDER BY ID",
                                "SELECT 'F' || ID FROM PERFIL ORDER BY ID"}) {
            QSqlQuery q(db());
            EXPECT_TRUE(q.exec(sql));
            while (q.next())
                rows << q.value(0).toString();
        }
        return rows.join(' ');
    }
};

// A service that joins the caller's unit and writes twice.
void saveOrder(db::UnitOfWork& work, int id)
{
    db::UnitOfWork joined;  // a service that opens its own unit joins the open one
    EXPECT_FALSE(joined.isOwner());
    EXPECT_EQ(&work, db::UnitOfWork::current());
    write(db::kMainConnection, QStringLiteral("INSERT INTO PEDIDO (ID, NOME) VALUES (%1, 'novo')").arg(id));
    write(db::kMainConnection, QStringLiteral("INSERT INTO ITEM (ID, PEDIDO) VALUES (%1, %1)").arg(id));
    joined.commit();  // does nothing: the caller ends the unit
}

// Whatever stops a unit half-way, none of its writes stays, on either
// connection: the server refusing a row, the guard refusing the second
// connection's write, a read the server fails half way, or the program's own
// error.
TEST_F(UnitOfWorkTest, AUnitThatFailsHalfWayLeavesBothConnectionsUnchanged)
{
    const QString before = contents();
    const std::function<void()> failures[] = {
        [] { write(db::kMainConnection, "INSERT INTO ITEM (ID, PEDIDO) VALUES (2, NULL)"); },
        [] { write(db::kSecondConnection, "INSERT INTO PERFIL (ID) VALUES (2)"); },
        [] { write(db::kSecondConnection, "DELETE FROM PERFIL"); },
        [] { db::DataSet(QStringLiteral("SELECT N FROM TESTE_LINHAS")).open(); },
        [] { throw std::runtime_error("falhou"); },
    };
    for (const auto& fail : failures) {
        EXPECT_ANY_THROW({
            db::UnitOfWork work;
            write(db::kMainConnection, "UPDATE PEDIDO SET NOME = 'mudado'");
            saveOrder(work, 2);
            fail();
            work.commit();
        });
        EXPECT_EQ(before, contents());
        EXPECT_EQ(nullptr, db::UnitOfWork::current());
    }

    db::UnitOfWork work;
    saveOrder(work, 2);
    work.commit();
    EXPECT_EQ("P1antigo P2novo I2/2 F1", contents());
}

// A joined unit that rolls back (a service that failed and cleaned up) ends
// the whole unit: the owner can no longer commit half of it.
TEST_F(UnitOfWorkTest, AJoinedRollbackEndsTheWholeUnit)
{
    const QString before = contents();
    db::UnitOfWork work;
    write(db::kMainConnection, "UPDATE PEDIDO SET NOME = 'mudado'");
    {
        db::UnitOfWork joined;
        write(db::kMainConnection, "INSERT INTO PERFIL (ID) VALUES (3)");
    }  // not committed: rolled back
    EXPECT_FALSE(work.isActive());
    EXPECT_THROW(work.commit(), db::DatabaseError);
    EXPECT_EQ(before, contents());
}

// Steps after the commit run once, in order, only when the owner commits;
// a joined unit's steps wait for the owner, and a rollback drops them all.
TEST_F(UnitOfWorkTest, StepsAfterTheCommitRunOnlyOnceTheOwnerCommits)
{
    QStringList ran;
    {
        db::UnitOfWork work;
        work.afterCommit([&] { ran << "um"; });
        {
            db::UnitOfWork joined;
            joined.afterCommit([&] { ran << "dois"; });
            joined.commit();
        }
        EXPECT_TRUE(ran.isEmpty());
        work.commit();
        EXPECT_EQ(QStringList({"um", "dois"}), ran);
    }
    EXPECT_EQ(2, ran.size());
    {
        db::UnitOfWork work;
        work.afterCommit([&] { ran << "tres"; });
        work.rollback();
    }
    db::UnitOfWork after;
    after.commit();
    EXPECT_EQ(2, ran.size());
}

// Under the strict guard a write is refused before it reaches the server
// when it runs outside the open unit; reads are never refused, and writes on
// the second connection are its own when no unit is open.
TEST_F(UnitOfWorkTest, WritesOutsideTheOpenUnitAreRefused)
{
    struct Case {
        const char* what;
        bool unitOpen;
        const char* connection;
        const char* sql;
        bool refused;
    };
    const Case cases[] = {
        {"insert without a unit", false, db::kMainConnection, "INSERT INTO PERFIL (ID) VALUES (5)", true},
        {"update without a unit", false, db::kMainConnection, "UPDATE PEDIDO SET NOME = 'x'", true},
        {"procedure without a unit", false, db::kMainConnection,
         "EXECUTE BLOCK AS BEGIN DELETE FROM PERFIL; END", true},
        {"table without a unit", false, db::kMainConnection, "CREATE TABLE NOVA (ID INTEGER)", true},
        {"read without a unit", false, db::kMainConnection, "SELECT COUNT(*) FROM PEDIDO", false},
        {"second connection inside a unit", true, db::kSecondConnection, "INSERT INTO PERFIL (ID) VALUES (6)",
         true},
        {"read of the second connection inside a unit", true, db::kSecondConnection, "SELECT ID FROM PERFIL",
         false},
        {"second connection without a unit", false, db::kSecondConnection,
         "INSERT INTO PERFIL (ID) VALUES (7)", false},
        {"inside the unit", true, db::kMainConnection, "INSERT INTO PERFIL (ID) VALUES (8)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<db::UnitOfWork> work;
        if (c.unitOpen)
            work.emplace();
        const QString before = contents();
        if (c.refused) {
            try {
                write(c.connection, c.sql);
                ADD_FAILURE() << "not refused";
            } catch (const db::DatabaseError& e) {
                EXPECT_TRUE(e.message().contains("refused")) << e.message().toStdString();
                EXPECT_EQ(c.sql, e.sql());
            }
            EXPECT_EQ(before, contents());
        } else {
            EXPECT_NO_THROW(write(c.connection, c.sql));
        }
        if (work)
            work->rollback();
    }
}

// The guard every test runs under refuses only what would escape an open
// unit: code that still writes on its own outside units runs as before.
TEST_F(UnitOfWorkTest, TheSuitesGuardRefusesOnlyWritesEscapingAnOpenUnit)
{
    db::UnitOfWork::GuardScope suite(db::Guard::OtherConnections);
    EXPECT_NO_THROW(write(db::kMainConnection, "INSERT INTO PERFIL (ID) VALUES (10)"));
    db::UnitOfWork work;
    EXPECT_THROW(write(db::kSecondConnection, "INSERT INTO PERFIL (ID) VALUES (11)"), db::DatabaseError);
    EXPECT_NO_THROW(write(db::kMainConnection, "INSERT INTO PERFIL (ID) VALUES (12)"));
    work.commit();
    EXPECT_EQ("P1antigo F1 F10 F12", contents());
}

// A write statement kept for reuse in the second connection's transaction
// is checked again when it runs once a unit has opened on the main one.
TEST_F(UnitOfWorkTest, AKeptStatementIsCheckedAgain)
{
    db::Transaction second(db::kSecondConnection);
    write(db::kSecondConnection, "DELETE FROM PERFIL WHERE ID = 9");
    db::UnitOfWork work;
    EXPECT_THROW(write(db::kSecondConnection, "DELETE FROM PERFIL WHERE ID = 9"), db::DatabaseError);
}

TEST_F(UnitOfWorkTest, AUnitOnAnotherConnectionCannotOpenInsideOne)
{
    db::UnitOfWork work;
    EXPECT_THROW(db::UnitOfWork other(db::kSecondConnection), db::DatabaseError);
    EXPECT_TRUE(work.isActive());
    EXPECT_EQ(&work, db::UnitOfWork::current());
}

}  // namespace
}  // namespace kv::test
