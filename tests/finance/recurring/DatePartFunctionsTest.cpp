#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class DatePartFunctionsTest : public kv::test::DatabaseTest {};

// The database's day, month and year of a date, as the billing statements
// call them; a null date gives null.
TEST_F(DatePartFunctionsTest, DayMonthAndYearOfADate)
{
    EXPECT_EQ(scalar(QStringLiteral("select MER_DAY(date '2024-02-29') || '/' || MER_MONTH(date '2024-02-29') || '/' "
                                    "|| MER_YEAR(date '2024-02-29') from RDB$DATABASE"))
                  .toString(),
              QStringLiteral("29/2/2024"));
    EXPECT_EQ(scalar(QStringLiteral("select MER_MONTH(timestamp '2026-12-31 23:59:59') from RDB$DATABASE")).toInt(), 12);
    EXPECT_TRUE(scalar(QStringLiteral("select MER_YEAR(cast(null as date)) from RDB$DATABASE")).isNull());
}

}  // namespace
}  // namespace kv::finance::recurring
