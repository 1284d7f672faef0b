/*
 * Checks the two code lookups against a seeded database: the full text of a stored code is found,
 * while a shortened code or text with quotes in it matches nothing.
 */
#include "common/ExistenceChecks.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class ExistenceChecksTest : public DatabaseTest {};

TEST_F(ExistenceChecksTest, BanksAndTitleTypesOfEveryCompany)
{
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (341, 'Banco')");
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) VALUES (1, '0002', '0007')");
    EXPECT_TRUE(ExisteBanco("341"));
    EXPECT_FALSE(ExisteBanco("1"));
    EXPECT_TRUE(ExisteTipo("0007")) << "another company's type counts";
    EXPECT_FALSE(ExisteTipo("7"));
    EXPECT_FALSE(ExisteTipo("' or ''='"));
}

}  // namespace
}  // namespace kv::test
