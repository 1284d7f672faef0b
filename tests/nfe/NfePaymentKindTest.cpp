/*
 * Checks on the test database that tipoPagamentoNfe reads a payment form's kind from FO_NFE_TPAG.
 */
#include "nfe/NfePaymentKind.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::nfe {
namespace {

class NfePaymentKind : public kv::test::DatabaseTest {};

TEST_F(NfePaymentKind, ThePaymentFormGivesItsKind)
{
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_DESCRICAO, FO_NFE_TPAG) values (3, 'BOLETO 30 DIAS', '15')");
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_DESCRICAO) values (4, 'A COMBINAR')");
    EXPECT_EQ(tipoPagamentoNfe(3), "15");
    // A form with no kind and a form that doesn't exist both give an empty string.
    EXPECT_EQ(tipoPagamentoNfe(4), "");
    EXPECT_EQ(tipoPagamentoNfe(99), "");
}

}  // namespace
}  // namespace kv::nfe
