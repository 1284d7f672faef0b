/*
 * Checks how comporChaveAcesso builds a 44-digit access key: its parts are stripped of punctuation
 * and padded to fixed widths, which gives 43 digits, and a modulo 11 check digit closes the key.
 */
#include "common/CheckDigits.h"
#include "nfe/NfeAccessKey.h"

#include <gtest/gtest.h>

namespace kv::nfe {
namespace {

TEST(NfeAccessKey, ComposesTheFortyFourDigits)
{
    // Padding turns series 1 into 001, number 123 into 000000123 and the last part 1234 into
    // 00001234.
    const QString chave = comporChaveAcesso({"35", "2409", "12345678000195", "55", "1", "123", "1", "1234"});
    EXPECT_EQ(chave, QStringLiteral("3524091234567800019555001000000123100001234") + QStringLiteral("5"));
    EXPECT_EQ(anoMesDaEmissao("2024-09-05T10:00:00-03:00"), "2409");
    // A punctuated CNPJ is reduced to its digits.
    EXPECT_EQ(comporChaveAcesso({"35", "2409", "12.345.678/0001-95", "55", "001", "000000123", "1", "00001234"}),
              chave);
}

TEST(NfeAccessKey, RemaindersZeroAndOneGiveDigitZero)
{
    bool zero = false, um = false;
    // Each number shifts the remainder. The loop ends once 0 and 1 have both turned up, and the
    // final check fails if 299 numbers never gave both.
    for (int n = 1; n < 300 && !(zero && um); ++n) {
        const QString chave =
            comporChaveAcesso({"35", "2409", "12345678000195", "55", "1", QString::number(n), "1", "1234"});
        const int resto = kv::modulo11Remainder(chave.left(43));
        if (resto == 0 || resto == 1) {
            (resto == 0 ? zero : um) = true;
            EXPECT_EQ(chave.right(1), "0") << n;
        } else {
            EXPECT_EQ(chave.right(1), QString::number(11 - resto)) << n;
        }
    }
    EXPECT_TRUE(zero && um);
}

}  // namespace
}  // namespace kv::nfe
