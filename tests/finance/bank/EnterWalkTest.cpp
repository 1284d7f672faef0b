#include "MovementFixture.h"
#include "support/EnterWalk.h"
#include "finance/bank/forms/TFrmRecalculoSaldo.h"

#include <gtest/gtest.h>

namespace kv::finance::bank {
namespace {

class EnterWalkTest : public test::MovementFixture {};

// Enter walks the recalculation's fields past the account's search button.
TEST_F(EnterWalkTest, EnterWalksTheRecalculationsFieldsPastTheSearchButton)
{
    TFrmRecalculoSaldo f;
    f.show();
    const QStringList campos{"MaContaCorrente", "CoData", "MaDataI", "MaDataF"};
    EXPECT_EQ(kv::test::caminharComEnter(f, campos), kv::test::caminhoEsperado(campos, "BtnRecalcular"));
}

}  // namespace
}  // namespace kv::finance::bank
