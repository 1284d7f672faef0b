/*
 * Checks how typed codes turn into stored codes and keys: padding with zeros, then the lookup of a
 * service, whose existence and key are answered separately and can disagree across companies.
 */
#include "finance/recurring/FixedRevenueLookups.h"
#include "RecurringFixture.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class FixedRevenueLookupsTest : public RecurringTest {};

TEST_F(FixedRevenueLookupsTest, TypedCodes)
{
    // Numbers are trimmed and padded to five digits; empty text and letters come back unchanged.
    for (const auto& [digitado, esperado] :
         {std::pair{"1", "00001"}, std::pair{" 42 ", "00042"}, std::pair{"", ""}, std::pair{"AB", "AB"}})
        EXPECT_EQ(FixedRevenueLookups::codigoCliente(QString::fromLatin1(digitado)),
                  QString::fromLatin1(esperado))
            << digitado;
    EXPECT_EQ(FixedRevenueLookups::codigoServico(12), QStringLiteral("000012"));
}

TEST_F(FixedRevenueLookupsTest, ServiceKeyComesFromTheProductRegistryCompany)
{
    produto(7, "000012", "MANUTENCAO");
    insert(
        "INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (8, '0002', '000034', "
        "'DE OUTRA')",
        {});
    // A code with letters sits among the numeric ones, so a lookup that cast the column to a
    // number would fail on this row.
    insert("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (9, '0001', 'AB1', "
           "'LETRAS')",
           {});
    EXPECT_TRUE(FixedRevenueLookups::servicoExiste(12));
    EXPECT_EQ(FixedRevenueLookups::chaveDoServico(12), 7);
    // Another company's service exists but gives key 0 here.
    EXPECT_TRUE(FixedRevenueLookups::servicoExiste(34));
    // A key of 0 does not tell a foreign service from an unknown one; servicoExiste does.
    EXPECT_EQ(FixedRevenueLookups::chaveDoServico(34), 0);
    EXPECT_FALSE(FixedRevenueLookups::servicoExiste(99));
    EXPECT_EQ(FixedRevenueLookups::chaveDoServico(99), 0);
}

}  // namespace
}  // namespace kv::finance::recurring
