#include "MovementFixture.h"
#include "support/EnterWalk.h"
#include "finance/bank/forms/TFrmConsultaSaldo.h"
#include "finance/bank/forms/TFrmRecalculoSaldo.h"
#include "finance/bank/forms/TFrmRelContaCorrente.h"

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

// The listing of settled payables: account, type and the two dates, past
// both search buttons, then into the printer group.
TEST_F(EnterWalkTest, EnterWalksTheSettledPayablesListingsFields)
{
    TFrmRelContaCorrente f;
    f.show();
    const QStringList campos{"MaContaCorrente", "EditTipo", "MaDataI", "MaDataF"};
    EXPECT_EQ(kv::test::caminharComEnter(f, campos), kv::test::caminhoEsperado(campos, "CBprinter"));
}

// The balance query: the two dates and the three codes, past their search
// buttons, then onto the list.
TEST_F(EnterWalkTest, EnterWalksTheBalanceQuerysFields)
{
    TFrmConsultaSaldo f;
    f.show();
    const QStringList campos{"MaDataI", "edtEmissao", "edtEmpresa", "edtCodBanco", "edtConta"};
    EXPECT_EQ(kv::test::caminharComEnter(f, campos), kv::test::caminhoEsperado(campos, "DBGrid1"));
}

}  // namespace
}  // namespace kv::finance::bank
