#include "tax/TaxArithmetic.h"
#include "support/DecimalText.h"
#include "tax/TaxRounding.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Each routine on a table of arguments. Where the earlier floating-point
// routines were right the results are theirs; the rows marked "float" are
// where a binary float got them wrong.
TEST(TaxArithmeticTest, PercentagesAndBases)
{
    enum Routine { Percentual_, Ratear, BaseReduzida, Percentual2 };
    const struct {
        Routine routine;
        const char* a;
        const char* b;
        const char* c;
        const char* expected;
    } cases[] = {
        {Percentual_, "1", "3", "", "33.33"},
        {Percentual_, "2", "3", "", "66.67"},
        {Percentual_, "-1", "3", "", "-33.33"},
        {Percentual_, "5", "0", "", "0"},
        {Percentual_, "1.005", "100", "", "1.01"},  // half away from zero on the decimal value
        {Percentual_, "250", "1000", "", "25"},
        {Percentual_, "0.5", "3", "", "16.67"},
        {Percentual_, "123456.78", "987654.32", "", "12.5"},
        {Ratear, "1", "3", "100", "33.33"},  // the percentage is rounded before the product
        {Ratear, "2", "3", "100", "66.67"},
        {Ratear, "-1", "3", "100", "-33.33"},
        {Ratear, "1", "0", "100", "0"},
        {Ratear, "50", "200", "1234.56", "308.64"},
        {Ratear, "1", "3", "0.3", "0.09999"},  // float: 0.09998999999999998
        {BaseReduzida, "1000", "100", "33.33", "666.7"},
        {BaseReduzida, "1234.56", "100", "41.67", "720.12"},
        {BaseReduzida, "0.1", "100", "50", "0.05"},
        {BaseReduzida, "2.675", "100", "0", "2.68"},
        {BaseReduzida, "-100", "100", "12.5", "-87.5"},
        {BaseReduzida, "1000000000.01", "100", "50", "500000000.01"},
        {BaseReduzida, "10000000000000.01", "100", "50", "5000000000000.01"},  // float: ...000.00
        {Percentual2, "200", "10", "", "20"},
        {Percentual2, "-0.5", "1", "", "-0.01"},
        {Percentual2, "1.005", "100", "", "1.01"},
        {Percentual2, "2.675", "100", "", "2.68"},
        {Percentual2, "1234.56", "18", "", "222.22"},
        {Percentual2, "0.1", "0.2", "", "0"},
        {Percentual2, "99.99", "7.5", "", "7.5"},
        {Percentual2, "10000000000000.01", "50", "", "5000000000000.01"},  // float: ...000.00
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine << ": " << c.a << ", " << c.b << ", " << c.c);
        Decimal result;
        switch (c.routine) {
        case Percentual_:
            result = tax::Percentual(dec(c.a), dec(c.b));
            break;
        case Ratear:
            result = tax::RatearValor(dec(c.a), dec(c.b), dec(c.c));
            break;
        case BaseReduzida:
            result = tax::CalcularBaseReduzida(dec(c.a), dec(c.b), dec(c.c));
            break;
        case Percentual2:
            result = tax::CalcularPercentual(dec(c.a), dec(c.b));
            break;
        }
        EXPECT_EQ(result, dec(c.expected));
    }
}

TEST(TaxArithmeticTest, AmountsSummedFirstAreExact)
{
    // 0.1 + 0.2 is 0.3: all of it, not 0.30000000000000004 of 0.3.
    EXPECT_EQ(tax::Percentual(dec("0.1") + dec("0.2"), dec("0.3")), dec("100"));
    EXPECT_EQ(tax::CalcularPercentual(dec("0.1") + dec("0.2"), dec("50")), dec("0.15"));
    // A result beyond the range of a Decimal is 0, as the routines give on a failure.
    const Decimal huge = dec("99999999999999999999999999999999999999");
    EXPECT_EQ(tax::Percentual(huge, dec("0.0001")), Decimal());
    EXPECT_EQ(tax::RatearValor(huge, dec("0.0001"), dec("1")), Decimal());
}

TEST(TaxArithmeticTest, RoundingHelpers)
{
    EXPECT_EQ(tax::roundCents(dec("2.675")).toString(), "2.68");
    EXPECT_EQ(tax::roundCents(dec("-0.005")).toString(), "-0.01");
    EXPECT_EQ(tax::roundCents(dec("7")).toString(), "7.00");
    EXPECT_EQ(tax::percentOf(dec("200.00"), dec("10")), dec("20"));
}

TEST(TaxArithmeticTest, WeightsAreUnroundedProducts)
{
    EXPECT_DOUBLE_EQ(tax::CalcularPeso(0.333, 3), 0.999);
    EXPECT_DOUBLE_EQ(tax::CalcularPesoEmbalagem(1.25, 4), 5);
}

}  // namespace
}  // namespace kv::test
