/*
 * Creates small procedures and a generator in the test database and calls them through the data
 * layer. Parameters go in by name and results come back by name, while a refusal by the engine
 * arrives as a DatabaseError carrying its text and code.
 */
#include "db/StoredProcedure.h"
#include "db/DatabaseError.h"
#include "db/Generator.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class StoredProcedureTest : public DatabaseTest {};

TEST_F(StoredProcedureTest, ExecuteReturnsOutputsByName)
{
    exec("CREATE PROCEDURE SOMA (B INTEGER, A NUMERIC(15,2)) RETURNS (TOTAL NUMERIC(15,2), FLAG CHAR(1)) AS "
         "BEGIN TOTAL = A + B; FLAG = 'S'; END");
    db::StoredProcedure proc("SOMA");
    // The names come in the order the procedure declares them, not sorted.
    EXPECT_EQ(proc.inputNames(), QStringList({"B", "A"}));
    // The lower-case name still finds A, and passing the amount as text keeps every digit:
    // 1234567890120.45 + 3 must give exactly 1234567890123.45.
    proc.setParam("a", QString("1234567890120.45"));  // set out of the procedure's order
    proc.setParam("B", 3);
    const QVariantMap outputs = proc.execute();
    EXPECT_EQ(outputs.value("TOTAL").toString(), "1234567890123.45");
    EXPECT_EQ(proc.output("flag").asString(), "S");
    EXPECT_THROW(proc.output("NOPE"), db::DatabaseError);

    // A new object on the same procedure doesn't share the values set on proc.
    db::StoredProcedure missing("SOMA");
    missing.setParam("A", 1);
    EXPECT_THROW(missing.execute(), db::DatabaseError);  // B has no value
}

TEST_F(StoredProcedureTest, ProcedureWithoutOutputsAndServerErrors)
{
    exec("CREATE TABLE LOGP (V INTEGER)");
    exec("CREATE EXCEPTION E_RUIM 'valor ruim'");
    exec("CREATE PROCEDURE GRAVA (V INTEGER) AS BEGIN IF (V < 0) THEN EXCEPTION E_RUIM; "
         "INSERT INTO LOGP VALUES (:V); END");
    db::StoredProcedure proc("GRAVA");
    proc.setParam("V", 7);
    // With no RETURNS clause the map is empty, so the row in LOGP is the proof that the procedure
    // ran.
    EXPECT_TRUE(proc.execute().isEmpty());
    EXPECT_EQ(scalar("SELECT V FROM LOGP").toInt(), 7);
    // The same object runs again with only V replaced; the procedure raises its exception before
    // reaching the insert.
    proc.setParam("V", -1);
    try {
        proc.execute();
        FAIL();
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("valor ruim")) << e.what();
    }
}

// A refusal carries the engine's SQLCODE, so a caller tells a taken key from
// any other failure without reading the text; a failure of the data layer
// itself carries none.
TEST_F(StoredProcedureTest, RefusalsCarryTheEngineCode)
{
    exec("CREATE TABLE CHAVES (K INTEGER NOT NULL PRIMARY KEY, N INTEGER NOT NULL)");
    exec("CREATE EXCEPTION E_OUTRA 'outra falha'");
    exec("CREATE PROCEDURE POE (K INTEGER, N INTEGER) AS BEGIN IF (K < 0) THEN EXCEPTION E_OUTRA; "
         "INSERT INTO CHAVES VALUES (:K, :N); END");
    db::StoredProcedure proc("POE");
    proc.setParam("K", 1);
    proc.setParam("N", 1);
    // Stores key 1, which the first case below then finds taken.
    proc.execute();
    struct Caso {
        int k;
        QVariant n;
        bool chaveTomada;
    };
    // Three different refusals: key 1 again breaks the primary key, a null N breaks NOT NULL, and
    // K = -1 raises E_OUTRA. All must carry a nonzero code, but only the first counts as a taken
    // key.
    for (const Caso& c : {Caso{1, 2, true}, Caso{2, QVariant(), false}, Caso{-1, 1, false}}) {
        proc.setParam("K", c.k);
        proc.setParam("N", c.n);
        try {
            proc.execute();
            ADD_FAILURE() << c.k << " was not refused";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.isUniqueKeyViolation(), c.chaveTomada) << c.k << " " << e.engineCode();
            EXPECT_NE(e.engineCode(), 0) << c.k;
        }
    }
    EXPECT_EQ(db::DatabaseError("local").engineCode(), 0);
}

TEST_F(StoredProcedureTest, GeneratorAdvances)
{
    exec("CREATE GENERATOR GEN_TESTE");
    exec("SET GENERATOR GEN_TESTE TO 41");
    // The default step is 1, so 41 becomes 42; the step of 10 below then gives 52.
    EXPECT_EQ(db::nextGeneratorValue(db(), "GEN_TESTE"), 42);
    EXPECT_EQ(db::nextGeneratorValue(db(), "GEN_TESTE", 10), 52);
    EXPECT_THROW(db::nextGeneratorValue(db(), "GEN_NAO_EXISTE"), db::DatabaseError);
    // The text begins with an existing generator's name but goes on with more SQL, so it must be
    // refused as a name.
    EXPECT_THROW(db::nextGeneratorValue(db(), "GEN_TESTE, 1) FROM RDB$DATABASE --"), db::DatabaseError);
}

}  // namespace
}  // namespace kv::test
