#include "common/DecimalRounding.h"

#include "support/DecimalText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv {
namespace {

using test::dec;

TEST(DecimalRounding, TiesGoToTheEvenNeighbour)
{
    const struct {
        const char* value;
        int decimals;
        const char* expected;
    } cases[] = {
        {"2.345", 2, "2.34"},  {"2.355", 2, "2.36"},   {"-2.345", 2, "-2.34"}, {"-2.355", 2, "-2.36"},
        {"2.3451", 2, "2.35"}, {"2.3449", 2, "2.34"},  {"-2.3451", 2, "-2.35"}, {"0.5", 0, "0"},
        {"1.5", 0, "2"},       {"2.5", 0, "2"},        {"-0.5", 0, "0"},        {"7", 2, "7.00"},
        {"0.00005", 4, "0.0000"}, {"0.00015", 4, "0.0002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(roundedHalfEven(dec(c.value), c.decimals).toString(), QString::fromLatin1(c.expected));
    }
}

TEST(DecimalRounding, DividesWithTiesToEven)
{
    const struct {
        const char* a;
        const char* b;
        int decimals;
        const char* expected;
    } cases[] = {
        {"100", "3", 4, "33.3333"},   {"200", "3", 4, "66.6667"},   {"0.01", "2", 4, "0.0050"},
        {"0.0001", "2", 4, "0.0000"}, {"0.0003", "2", 4, "0.0002"}, {"-0.0003", "2", 4, "-0.0002"},
        {"0.0003", "-2", 4, "-0.0002"}, {"0.0005", "2", 4, "0.0002"}, {"0.0002", "3", 4, "0.0001"},
        {"10", "4", 0, "2"},          {"14", "4", 0, "4"},          {"6", "4", 0, "2"},
        {"1", "0.0003", 2, "3333.33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " to " << c.decimals);
        EXPECT_EQ(dividedHalfEven(dec(c.a), dec(c.b), c.decimals).toString(), QString::fromLatin1(c.expected));
    }
    EXPECT_THROW(dividedHalfEven(dec("1"), dec("0"), 2), std::domain_error);
}

}  // namespace
}  // namespace kv
