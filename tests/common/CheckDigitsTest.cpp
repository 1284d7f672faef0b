#include "common/CheckDigits.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct DigitCase {
    const char* body;
    int digit;
};

TEST(CheckDigits, AccessKeyDigits)
{
    // An NF-e access key's first 43 digits and the 44th they give; the last
    // two rows have weighted sums of remainder 0 and 1, both giving 0.
    const DigitCase cases[] = {
        {"3524091234567800019555001000000123100001234", 5},
        {"", 0},
        {"0", 0},
        {"1", 9},
        {"5", 1}, // 5 * 2 = 10 -> remainder 10 -> digit 1
        {"11", 6}, // 1*2 + 1*3 = 5 -> 6
    };
    for (const auto& c : cases)
        EXPECT_EQ(kv::modulo11CheckDigit(QString::fromLatin1(c.body)), c.digit) << c.body;
}

TEST(CheckDigits, WeightsWrapAfterNineAndSkipNonDigits)
{
    // Eight ones weigh 2..9 = 44, a ninth weighs 2 again: 46 % 11 = 2.
    EXPECT_EQ(kv::modulo11Remainder(u"11111111"), 0);
    EXPECT_EQ(kv::modulo11Remainder(u"111111111"), 2);
    EXPECT_EQ(kv::modulo11Remainder(u"1x1"), kv::modulo11Remainder(u"101"));
}

} // namespace
