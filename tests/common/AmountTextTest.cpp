/*
 * Checks that amountText writes a Decimal with dots between thousands and a comma before the
 * decimals.
 */
#include "common/AmountText.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(AmountTextTest, BrazilianFormRoundedToThePlaces)
{
    // Halves round away from zero: 999.995 carries up to 1.000,00. A negative that rounds to zero,
    // such as -0.004, loses its sign.
    const struct {
        const char* value;
        int places;
        const char* text;
    } cases[] = {
        {"1234.56", 2, "1.234,56"}, {"-0.5", 2, "-0,50"},       {"1000000", 0, "1.000.000"},
        {"999.995", 2, "1.000,00"}, {"-0.004", 2, "0,00"},      {"123", 2, "123,00"},
        {"1.005", 2, "1,01"},       {"12345678901234.5678", 4, "12.345.678.901.234,5678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(amountText(Decimal::fromString(QString::fromLatin1(c.value)), c.places).toStdString(), c.text);
    }
}

}  // namespace
}  // namespace kv::test
