/*
 * Builds a small fleet in an ODBC test source and checks what FleetReader gives for a client's
 * document. The test creates and fills three tables, reads them with ler into one reader, and asks
 * that reader about four documents. Then it drops a table and reads again to see the failure. The
 * connection lives in an inner block, because its handles must be gone before TearDown removes it
 * by name.
 */
#include "finance/recurring/FleetReader.h"

#include "db/DatabaseError.h"
#include "support/OdbcTestSources.h"
#include "support/TestEnvironment.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class FleetReaderTest : public kv::test::IsolatedTest {
protected:
    void TearDown() override
    {
        // Qt wants no live QSqlDatabase or QSqlQuery on a connection that is removed. The inner
        // block of the test ends both, even when an ASSERT returns early.
        QSqlDatabase::removeDatabase(QStringLiteral("frota-teste"));
        IsolatedTest::TearDown();
    }
};

// The fleet as the ODBC source gives it: three tables read one by one and
// joined here.
TEST_F(FleetReaderTest, VehiclesOfTheFirstContractAndPlatesPerDocument)
{
    kv::test::OdbcTestSources fontes;
    fontes.add(QStringLiteral("FrotaDB"));
    {
        QSqlDatabase frota = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("frota-teste"));
        frota.setDatabaseName(QStringLiteral("FrotaDB"));
        ASSERT_TRUE(frota.open()) << frota.lastError().text().toStdString();
        QSqlQuery q(frota);
        for (const char* sql :
             {"create table tbf_Cliente (CódCliente integer, Cnpj_Cpf varchar(15))",
              "create table tbf_Veiculo (CódVeiculo integer, CódCliente integer, Placa varchar(8))",
              "create table tbf_Contrato_Cliente_Veiculo (CódContrato integer, CódCliente integer, CódVeiculo integer)",
              "insert into tbf_Cliente values (1, '12345678000199')", "insert into tbf_Cliente values (2, '98765432100')",
              "insert into tbf_Cliente values (3, '11111111000111')"}) {
            // The column names hold accented letters, so the statements are converted as UTF-8 and
            // not as Latin-1.
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql << q.lastError().text().toStdString();
        }
        // Client 1: contract 10 with 7 vehicles, contract 20 with one more.
        for (int v = 1; v <= 8; ++v) {
            // With v from 1 to 8 the plates run from ABC1001 to ABC1008.
            ASSERT_TRUE(q.exec(QStringLiteral("insert into tbf_Veiculo values (%1, 1, 'ABC%2')").arg(v).arg(1000 + v)));
            ASSERT_TRUE(q.exec(
                QStringLiteral("insert into tbf_Contrato_Cliente_Veiculo values (%1, 1, %2)").arg(v <= 7 ? 10 : 20).arg(v)));
        }
        ASSERT_TRUE(q.exec(QStringLiteral("insert into tbf_Veiculo values (20, 2, 'XYZ9999')")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into tbf_Contrato_Cliente_Veiculo values (30, 2, 20)")));

        const FleetReader leitor = FleetReader::ler(frota);
        const auto pj = leitor.doDocumento(QStringLiteral("12345678000199"));
        ASSERT_TRUE(pj);
        // The count and the plates differ on purpose: 7 comes from contract 10 alone, while placas
        // also holds the vehicle of contract 20 and so has 8.
        EXPECT_EQ(pj->quantidade, 7) << "the first contract's vehicles";
        EXPECT_EQ(pj->placas.size(), 8);
        EXPECT_EQ(pj->placas.first(), QStringLiteral("ABC1001"));
        const auto pf = leitor.doDocumento(QStringLiteral("98765432100"));
        ASSERT_TRUE(pf);
        EXPECT_EQ(pf->quantidade, 1);
        EXPECT_EQ(pf->placas, QStringList{QStringLiteral("XYZ9999")});
        // Client 3 has a row in tbf_Cliente but no vehicle, so the look-up gives an empty result
        // and not a count of 0.
        EXPECT_FALSE(leitor.doDocumento(QStringLiteral("11111111000111"))) << "a client without contract";
        EXPECT_FALSE(leitor.doDocumento(QStringLiteral("000")));

        // A table the fleet lacks is an error, not an empty fleet.
        ASSERT_TRUE(q.exec(QStringLiteral("drop table tbf_Veiculo")));
        EXPECT_THROW(FleetReader::ler(frota), db::DatabaseError);
        frota.close();
    }
}

}  // namespace
}  // namespace kv::finance::recurring
