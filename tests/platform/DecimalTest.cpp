/*
 * Pins down the behaviour of Decimal, a number kept as whole units and a count of decimal places.
 * Many of the tests run a table of literals through a loop, building values from text with dec()
 * or from units and a scale. Results are compared as text where the number of places matters,
 * because equality looks at the value alone. Bad input and results that do not fit are expected to
 * throw, and the kind of exception is part of what is checked.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QVariant>

#include "platform/ConversionError.h"
#include "platform/Decimal.h"
#include "support/DecimalText.h"

namespace {

using kv::Decimal;
using Rounding = kv::Decimal::Rounding;
using kv::test::dec;

TEST(Decimal, ParsesAndWritesAtItsOwnScale)
{
    // The exponent moves the point and changes the places: 1.25E-2 goes from two to four, 0.0125,
    // while 1.5e3 ends with none, 1500. Leading zeros and the sign of a zero are dropped, but
    // trailing zeros after the point are kept.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"1234.56", "1234.56"},
        {"-0.005", "-0.005"},
        {"+7", "7"},
        {".5", "0.5"},
        {"  12.50 ", "12.50"},
        {"007", "7"},
        {"-0", "0"},
        {"0.000", "0.000"},
        {"1.5e3", "1500"},
        {"1.25E-2", "0.0125"},
        {"5.", "5"},
        {"-99999999999999999999.999999", "-99999999999999999999.999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dec(c.text).toString(), QString::fromLatin1(c.written));
    }
}

// The text is written digit by digit from the units: values on both sides of
// 64 bits, places padded with zeros, the smallest and the widest scales.
TEST(Decimal, WritesEveryDigitAtEveryScale)
{
    // fromUnits takes the digits and the places apart: -123456 with 2 is -1234.56. The smallest
    // qint64 is listed because its magnitude does not fit in a qint64, so the sign cannot be
    // removed in 64 bits. 18446744073709551615 and the number after it lie on either side of the
    // unsigned 64-bit limit.
    const struct {
        Decimal value;
        const char* written;
    } cases[] = {
        {Decimal::fromUnits(0, 0), "0"},
        {Decimal::fromUnits(0, 2), "0.00"},
        {Decimal::fromUnits(5, 3), "0.005"},
        {Decimal::fromUnits(-5, 3), "-0.005"},
        {Decimal::fromUnits(-123456, 2), "-1234.56"},
        {Decimal::fromUnits(100, 2), "1.00"},
        {Decimal::fromUnits(1, 30), "0.000000000000000000000000000001"},
        {Decimal::fromUnits(std::numeric_limits<qint64>::min(), 0), "-9223372036854775808"},
        {Decimal::fromUnits(std::numeric_limits<qint64>::max(), 30), "0.000000000009223372036854775807"},
        {dec("18446744073709551615"), "18446744073709551615"},
        {dec("18446744073709551616"), "18446744073709551616"},
        {dec("-184467440737095516.16"), "-184467440737095516.16"},
        {dec("99999999999999999999999999999999999999"), "99999999999999999999999999999999999999"},
        {dec("-12345678901234567890123456789.123456789"), "-12345678901234567890123456789.123456789"},
        {dec("0.123456789012345678901234567890"), "0.123456789012345678901234567890"},
        {dec("0.000000000123456789012345678901"), "0.000000000123456789012345678901"},
        {dec("1234567.123456789012345678901234567890"), "1234567.123456789012345678901234567890"},
        {dec("-0.000000000000000000000000000000"), "0.000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(c.value.toString(), QString::fromLatin1(c.written));
    }
}

TEST(Decimal, RejectsTextThatIsNotANumber)
{
    // The comma and the space between digits are refused, so text in local format must be
    // converted first. The last entry has 39 digits, one more than the largest number used in
    // these tests.
    for (const char* bad : {"", " ", "abc", "1.2.3", "1,5", "--1", "1e", "e5", ".", "12a", "1 000",
                            "123456789012345678901234567890123456789"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(dec(bad), kv::ConversionError);
    }
}

TEST(Decimal, FromDoubleUsesFifteenSignificantDigits)
{
    // The double nearest to 1.005 lies slightly below it, and fifteen significant digits bring the
    // intended figure back. In the same way 0.1 + 0.2, which is 0.30000000000000004 as a double,
    // reads as 0.3.
    EXPECT_EQ(Decimal::fromDouble(1.005).toString(), "1.005");
    EXPECT_EQ(Decimal::fromDouble(2.675).toString(), "2.675");
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2).toString(), "0.3");
    EXPECT_EQ(Decimal::fromDouble(-1234.5).toString(), "-1234.5");
    EXPECT_EQ(Decimal::fromDouble(1e20).toString(), "100000000000000000000");
    EXPECT_EQ(Decimal::fromDouble(1.5e-7).toString(), "0.00000015");
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()), kv::ConversionError);
}

// A double of whole cents is read without its text: the same units and
// scale as the text of 15 significant digits gives, at the edges of that
// path (zero, a negative zero, the largest cents it takes, a figure just
// off a cent) and over a sweep of cents and of figures with more places.
TEST(Decimal, FromDoubleOfCentsIsWhatItsTextReads)
{
    // The reference path goes through text with fifteen significant digits, the rule fromDouble
    // has to match whichever way it takes.
    const auto textual = [](double v) { return Decimal::fromString(QString::number(v, 'g', 15)); };
    const auto same = [&](double v) {
        const Decimal a = Decimal::fromDouble(v), b = textual(v);
        // On failure the double is printed with seventeen digits, enough to identify it exactly.
        EXPECT_EQ(a.toString(), b.toString()) << QString::number(v, 'g', 17).toStdString();
        // The scale is compared as well, so that a quick path giving 12.30 where the text gives
        // 12.3 would be caught.
        EXPECT_EQ(a.scale(), b.scale()) << QString::number(v, 'g', 17).toStdString();
    };
    for (const double v : {0.0, -0.0, 0.01, -0.01, 0.1, 0.5, 1.0, 10.0, 100.0, 12.3, 1234.56, -1234.5, 0.1 + 0.2,
                           1.005, 2.675, 9999999999999.99, -9999999999999.99, 1e13, 1e13 - 1, 123456789012.34,
                           std::nextafter(12.34, 13.0), std::nextafter(12.34, 12.0), 0.015, 1e-4, 33.333333333333336})
        same(v);
    // A fixed seed makes the sweep the same on every run, so a failing value can be found again.
    std::uint64_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        // The product is meant to exceed 64 bits; unsigned arithmetic wraps in a defined way,
        // which a signed type would not.
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves 44 bits, so the cast cannot turn negative. The remainder runs from 0 to
        // 99999999999, and the subtraction centres it on zero: -50000000000 to 49999999999 cents.
        const qint64 cents = qint64(x >> 20) % 100000000000LL - 50000000000LL;
        same(double(cents) / 100);
        // Dividing the same cents by 1000 gives up to three places, and the factor 1.1 below gives
        // more, as 12.34 * 1.1 = 13.574. Both reach figures that are not whole cents.
        same(double(cents) / 1000);
        same(double(cents % 100000) / 100 * 1.1);
    }
}

TEST(Decimal, ComparesByValueAcrossScales)
{
    EXPECT_EQ(dec("1.5"), dec("1.50"));
    EXPECT_LT(dec("-0.01"), Decimal());
    EXPECT_GT(dec("10"), dec("9.999"));
    EXPECT_LT(dec("-10"), dec("-9.999"));
    // Rescaling the big one to 30 decimals would overflow: the order must hold anyway.
    const Decimal big = dec("99999999999999999999999999999999");
    const Decimal tiny = dec("0.000000000000000000000000000001");
    EXPECT_GT(big, tiny);
    // The negated value is checked too, because a comparison by size alone would put it on the
    // wrong side.
    EXPECT_LT(-big, tiny);
    EXPECT_NE(big, tiny);
}

TEST(Decimal, ArithmeticIsExact)
{
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    // Checked as text besides the equality above, which would also accept 0.30.
    EXPECT_EQ((dec("0.1") + dec("0.2")).toString(), "0.3");
    // A difference keeps the larger number of places even when they come out as zeros.
    EXPECT_EQ((dec("1.005") - dec("0.005")).toString(), "1.000");
    EXPECT_EQ((dec("19.99") * 3).toString(), "59.97");
    // The places of the factors add up: one and two give three, -1.875.
    EXPECT_EQ((dec("1.5") * dec("-1.25")).toString(), "-1.875");
    EXPECT_EQ((-dec("2.50")).toString(), "-2.50");
    EXPECT_EQ(dec("-2.5").abs(), dec("2.5"));
    EXPECT_EQ(Decimal::fromUnits(12345, 2), dec("123.45"));
    EXPECT_EQ(Decimal(42) + dec("0.01"), dec("42.01"));
}

TEST(Decimal, Rounds)
{
    // Negative `decimals` round to the left of the point: 1254 to -2 is 12.54 hundreds, so 13
    // hundreds, 1300. With -40 the rounding unit is far larger than the number and the result is
    // 0. More places than the value has only add zeros.
    const struct {
        const char* value;
        int decimals;
        Rounding mode;
        const char* expected;
    } cases[] = {
        {"2.345", 2, Rounding::HalfAwayFromZero, "2.35"},
        {"2.344", 2, Rounding::HalfAwayFromZero, "2.34"},
        {"-2.345", 2, Rounding::HalfAwayFromZero, "-2.35"},
        {"2.349", 2, Rounding::TowardZero, "2.34"},
        {"-2.349", 2, Rounding::TowardZero, "-2.34"},
        {"99.995", 2, Rounding::HalfAwayFromZero, "100.00"},
        {"0.5", 0, Rounding::HalfAwayFromZero, "1"},
        {"-0.5", 0, Rounding::HalfAwayFromZero, "-1"},
        {"0.4999", 0, Rounding::HalfAwayFromZero, "0"},
        {"1254", -2, Rounding::HalfAwayFromZero, "1300"},
        {"1249.99", -2, Rounding::HalfAwayFromZero, "1200"},
        {"-1250", -2, Rounding::HalfAwayFromZero, "-1300"},
        {"1299", -2, Rounding::TowardZero, "1200"},
        {"1254", -40, Rounding::HalfAwayFromZero, "0"},
        {"1.2", 4, Rounding::HalfAwayFromZero, "1.2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(dec(c.value).rounded(c.decimals, c.mode).toString(), QString::fromLatin1(c.expected));
    }
    // toString with a number of places rounds too, with halves going away from zero, and pads when
    // there are fewer.
    EXPECT_EQ(dec("2.345").toString(2), "2.35");
    EXPECT_EQ(dec("7").toString(2), "7.00");
}

TEST(Decimal, DividesToTheGivenPlaces)
{
    // The rounding is decided on the exact quotient: 200 / 3 is 66.666..., so 66.67 or, cut toward
    // zero, 66.66. The sign does not change the size of the result. The last row has a divisor so
    // large that only the zeros of the requested places remain.
    const struct {
        const char* a;
        const char* b;
        int decimals;
        Rounding mode;
        const char* expected;
    } cases[] = {
        {"100", "3", 2, Rounding::HalfAwayFromZero, "33.33"},
        {"200", "3", 2, Rounding::HalfAwayFromZero, "66.67"},
        {"200", "3", 2, Rounding::TowardZero, "66.66"},
        {"-200", "3", 2, Rounding::HalfAwayFromZero, "-66.67"},
        {"-200", "3", 2, Rounding::TowardZero, "-66.66"},
        {"200", "-3", 2, Rounding::HalfAwayFromZero, "-66.67"},
        {"1.005", "1", 2, Rounding::HalfAwayFromZero, "1.01"},  // a half, exactly
        {"0.125", "1", 2, Rounding::HalfAwayFromZero, "0.13"},
        {"-0.125", "1", 2, Rounding::HalfAwayFromZero, "-0.13"},
        {"1", "0.0003", 4, Rounding::HalfAwayFromZero, "3333.3333"},
        {"123.4567", "1000", 0, Rounding::HalfAwayFromZero, "0"},
        {"7", "7", 0, Rounding::TowardZero, "1"},
        {"0.00001", "100000000000000000000000000000000000", 2, Rounding::HalfAwayFromZero, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " to " << c.decimals);
        EXPECT_EQ(dec(c.a).divided(dec(c.b), c.decimals, c.mode).toString(), QString::fromLatin1(c.expected));
    }
    // A zero divisor is recognised by its value, even when written with places.
    EXPECT_THROW(dec("1").divided(dec("0.00"), 2), std::domain_error);
}

TEST(Decimal, SplitsIntoSharesThatAddUpExactly)
{
    // Every share but the last is cut toward zero and the last takes what is left: 100.00 in 3 is
    // 33.33 twice, and 100.00 - 66.66 = 33.34. For 100.005 the value first becomes 100.01, then
    // 50.00 and 50.01.
    const struct {
        const char* value;
        int parts;
        std::vector<const char*> shares;
    } cases[] = {
        {"100.00", 3, {"33.33", "33.33", "33.34"}},
        {"-100.00", 3, {"-33.33", "-33.33", "-33.34"}},
        {"0.01", 3, {"0.00", "0.00", "0.01"}},
        {"10", 4, {"2.50", "2.50", "2.50", "2.50"}},
        {"100.005", 2, {"50.00", "50.01"}},  // the value is rounded to cents first
        {"5", 1, {"5.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.parts);
        const QList<Decimal> shares = dec(c.value).split(c.parts);
        // Must stop the test on a mismatch, as the loop uses the same index on both lists.
        ASSERT_EQ(shares.size(), qsizetype(c.shares.size()));
        Decimal sum;
        for (qsizetype i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i].toString(), QString::fromLatin1(c.shares[i]));
            sum += shares[i];
        }
        // The sum matches the value rounded to cents, not the value itself: 100.005 adds up to
        // 100.01.
        EXPECT_EQ(sum, dec(c.value).rounded(2));
    }
    // The second argument sets the places: 0.3333 twice leaves 0.3334 for the last share.
    EXPECT_EQ(dec("1").split(3, 4).back().toString(), "0.3334");
    EXPECT_THROW(dec("1").split(0), std::invalid_argument);
}

TEST(Decimal, ConvertsToNumbers)
{
    EXPECT_EQ(dec("1234.56").toDouble(), 1234.56);
    // The fraction is cut off, not rounded, so -1234.99 gives -1234 and not -1235.
    EXPECT_EQ(dec("-1234.99").toInt64(), -1234);
    EXPECT_THROW(dec("99999999999999999999").toInt64(), std::overflow_error);
}

// Through QVariant::value and qvariant_cast; this Qt's QVariant::toString()
// and toDouble() know only the built-in conversions.
TEST(Decimal, ReadsAsTextAndNumberInAVariant)
{
    const QVariant v = QVariant::fromValue(dec("-1234.50"));
    // The text keeps the closing zero of -1234.50, so the scale survives the trip through the
    // variant.
    EXPECT_EQ(v.value<QString>(), "-1234.50");
    EXPECT_EQ(v.value<double>(), -1234.5);
    EXPECT_EQ(v.value<Decimal>(), dec("-1234.5"));
    EXPECT_TRUE(v.canConvert<QString>());
}

TEST(Decimal, OverflowThrowsInsteadOfWrapping)
{
    // Thirty-eight nines leave no room for a further digit. That is why the last sum throws
    // although 0.1 is tiny: putting both on one decimal place would need a 39th digit, and the
    // result is not rounded to fit.
    const Decimal big = dec("99999999999999999999999999999999999999");  // 38 digits
    EXPECT_THROW(big + big, std::overflow_error);
    EXPECT_THROW(big * 10, std::overflow_error);
    EXPECT_THROW(big + dec("0.1"), std::overflow_error);
}

}  // namespace
