/*
 * Checks how the next free code and the latest date are read from a table. Each function takes the
 * highest value among the rows its filters select, and the code functions add one, so no rows
 * gives 1. The tests use a scratch table with every filter column, then a second connection to
 * show when another station's rows start to count.
 */
#include "common/NextKeys.h"
#include "db/Connection.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>

namespace kv::test {
namespace {

class NextKeysTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE T_CHAVE (CECODEMP VARCHAR(4), PR_TIPO VARCHAR(1), CFCODIGO INTEGER, "
             "CODIGO INTEGER, DATA DATE)");
    }
    // The values are pasted into the SQL text, so they must not contain quotes. The first arg call
    // fills %1 and %2 together, the next two fill %3 and %4.
    void row(const QString& emp, const QString& tipo, int cliente, int codigo)
    {
        exec(QString("INSERT INTO T_CHAVE VALUES ('%1', '%2', %3, %4, NULL)")
                 .arg(emp, tipo)
                 .arg(cliente)
                 .arg(codigo));
    }
};

TEST_F(NextKeysTest, EmptyTableGivesOne)
{
    EXPECT_EQ(ProximoCodigo("T_CHAVE", "CODIGO"), 1);
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 1);
    EXPECT_EQ(UltimaData("T_CHAVE", "DATA"), "") << "empty table";
}

TEST_F(NextKeysTest, EachVariantCountsOnlyItsRows)
{
    row("0001", "P", 7, 41);
    row("0001", "S", 7, 12);
    row("0002", "P", 8, 99);
    // The highest codes decide: 99 over all rows gives 100, 41 in company 0001 gives 42, 12 for
    // its type S gives 13, and 99 for client 8 gives 100. Company 0003 has no rows and starts at
    // 1.
    EXPECT_EQ(ProximoCodigo("T_CHAVE", "CODIGO"), 100);
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 42);
    EXPECT_EQ(ProximoCodigoEmpresaTipo("T_CHAVE", "CODIGO", "0001", "S"), 13);
    EXPECT_EQ(ProximoCodigoCadastro("T_CHAVE", "CODIGO", 8), 100);
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0003"), 1);
}

TEST_F(NextKeysTest, CompanyWithQuoteIsJustAValue)
{
    row("0001", "P", 1, 5);
    // Spliced into the SQL, this text would match the row with code 5 and give 6. As a value it
    // equals no company, so the answer is 1.
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0' OR '1'='1"), 1);
}

TEST_F(NextKeysTest, LastDateAndFailures)
{
    exec("INSERT INTO T_CHAVE (CODIGO, DATA) VALUES (1, '2024-03-05')");
    exec("INSERT INTO T_CHAVE (CODIGO, DATA) VALUES (2, '2023-12-31')");
    // The latest date is chosen as a date and only then written day first. Compared as text,
    // 31/12/2023 would win.
    EXPECT_EQ(UltimaData("T_CHAVE", "DATA"), "05/03/2024");
    // A missing table raises an error and is not mistaken for an empty one, which would give 1.
    EXPECT_THROW(ProximoCodigo("T_NAO_EXISTE", "CODIGO"), std::runtime_error);
}

// The next code is read on a statement kept prepared in a transaction kept
// open: it still sees what another station commits after the first reading,
// and reads on after the connection is closed and opened again.
TEST_F(NextKeysTest, SeesAnotherStationsCommitAndAReopenedConnection)
{
    row("0001", "P", 1, 5);
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 6);
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 6) << "asked again, nothing new";

    openSecondConnection();
    QSqlDatabase other = db::connection(db::kSecondConnection);
    // An explicit transaction keeps the insert pending until commit, so the reading between them
    // can be checked.
    ASSERT_TRUE(other.transaction());
    QSqlQuery insert(other);
    ASSERT_TRUE(insert.exec("INSERT INTO T_CHAVE VALUES ('0001', 'P', 2, 6, NULL)"));
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 6) << "not committed yet";
    ASSERT_TRUE(other.commit());
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 7) << "the other station's code is seen";

    db::closeConnection(db::kMainConnection);
    QString error;
    // Reopens the same file, so the committed codes 5 and 6 are still there and the next is 7.
    ASSERT_TRUE(db::openConnection(db::kMainConnection, embeddedSettings(databaseFile_), &error))
        << error.toStdString();
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 7);
    // Asked twice, so that both the first reading on the new connection and a repeated one are
    // covered.
    EXPECT_EQ(ProximoCodigoEmpresa("T_CHAVE", "CODIGO", "0001"), 7);
}

}  // namespace
}  // namespace kv::test
