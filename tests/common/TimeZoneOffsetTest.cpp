/*
 * Checks how minutes behind UTC become a signed hours and minutes text, 210 giving -03:30, and
 * that the current offset's text has six characters.
 */
#include "common/TimeZoneOffset.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(TimeZoneOffsetTest, OffsetTexts)
{
    EXPECT_EQ(FusoHorarioDoDesvio(180), "-03:00");
    EXPECT_EQ(FusoHorarioDoDesvio(120), "-02:00");
    EXPECT_EQ(FusoHorarioDoDesvio(210), "-03:30");
    EXPECT_EQ(FusoHorarioDoDesvio(-60), "-00:00");  // east of UTC
    EXPECT_EQ(FusoHorarioDoDesvio(24 * 60), "-00:00");
    EXPECT_EQ(FusoHorario().size(), 6);
}

}  // namespace
}  // namespace kv::test
