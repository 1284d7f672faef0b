#include "db/BrazilianNumber.h"

#include <gtest/gtest.h>

namespace kv::db {
namespace {

TEST(BrazilianNumberTest, ReadsTheBrazilianFormAndRefusesWhatIsNoNumber)
{
    const struct {
        const char* typed;
        const char* plain;  // nullptr: not a number
    } cases[] = {
        {"1.234,56", "1234.56"},  {"1234,56", "1234.56"},   {"1234.56", "1234.56"}, {"1.234", "1234"},
        {"12.345.678,9", "12345678.9"}, {"-1.234,50", "-1234.5"}, {" 0,75 ", "0.75"}, {",5", "0.5"},
        {"1,", "1"},              {"007", "7"},             {"-0,00", "0"},         {"+3", "3"},
        {"abc", nullptr},         {"", nullptr},            {"-", nullptr},         {"1,2,3", nullptr},
        {"12.34,5", nullptr},     {"1..2", nullptr},        {"1.2.3", nullptr},     {"1,5x", nullptr},
        {"R$ 10", nullptr},       {",", nullptr},           {"1e5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = BrazilianNumber::parse(QString::fromUtf8(c.typed));
        if (c.plain)
            EXPECT_EQ(read.value_or(QStringLiteral("<none>")), QString::fromLatin1(c.plain));
        else
            EXPECT_FALSE(read.has_value()) << read.value_or(QString()).toStdString();
    }
    EXPECT_EQ(BrazilianNumber::parse("1.234", true).value_or(QString()), "1234");
    EXPECT_FALSE(BrazilianNumber::parse("12,5", true).has_value());
    EXPECT_EQ(BrazilianNumber::parse("12,00", true).value_or(QString()), "12");
}

TEST(BrazilianNumberTest, ShowsTheValueWithCommaAndThousandsPoints)
{
    EXPECT_EQ(BrazilianNumber::format(1234.56), "1.234,56");
    EXPECT_EQ(BrazilianNumber::format(QStringLiteral("1234.5600"), 2, 4), "1.234,56");
    EXPECT_EQ(BrazilianNumber::format(QStringLiteral("0.1234"), 2, 4), "0,1234");
    EXPECT_EQ(BrazilianNumber::format(-1234567.5), "-1.234.567,50");
    EXPECT_EQ(BrazilianNumber::format(12.0, 2, 2, false), "12,00");
    EXPECT_EQ(BrazilianNumber::format(1234567.0, 2, 2, false), "1234567,00");
    EXPECT_EQ(BrazilianNumber::format(0.125, 2, 2), "0,13");
    EXPECT_EQ(BrazilianNumber::format(-0.001), "0,00");
    EXPECT_EQ(BrazilianNumber::format(QVariant()), "");
    // What the edit shows reads back as the same number.
    EXPECT_EQ(BrazilianNumber::parse(BrazilianNumber::format(98765.43)).value_or(QString()), "98765.43");
}

}  // namespace
}  // namespace kv::db
