/*
 * Checks, without a database, how named parameters are turned into positional ones and how text is
 * quoted as an SQL literal.
 */
#include "db/SqlParameters.h"
#include "db/SqlQuote.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(SqlParametersTest, FindsNamesOutsideQuotesAndComments)
{
    struct Case {
        const char* sql;
        const char* positional;
        QStringList names;
    };
    // A name used twice is listed twice, since each ? takes its own value; colons inside quotes or
    // comments stay as they are.
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :a AND B = :B_2", "SELECT * FROM T WHERE A = ? AND B = ?", {"a", "B_2"}},
        {"WHERE A = :x OR B = :x", "WHERE A = ? OR B = ?", {"x", "x"}},
        {"WHERE H = '10:30' AND N = :n", "WHERE H = '10:30' AND N = ?", {"n"}},
        {"WHERE T = 'it''s :no' AND N = :yes", "WHERE T = 'it''s :no' AND N = ?", {"yes"}},
        {"SELECT \"A:B\" FROM T -- :c\nWHERE X = :d /* :e */",
         "SELECT \"A:B\" FROM T -- :c\nWHERE X = ? /* :e */",
         {"d"}},
        {"VALUES (:A,:B)", "VALUES (?,?)", {"A", "B"}},
        {"WHERE X = ':'", "WHERE X = ':'", {}},
    };
    for (const Case& c : cases) {
        const db::ParsedSql parsed = db::parseParameters(c.sql);
        EXPECT_EQ(parsed.positional, c.positional) << c.sql;
        EXPECT_EQ(parsed.names, c.names) << c.sql;
    }
    const db::ParsedSql parsed = db::parseParameters("VALUES (:a, ':b', :c)");
    // The index counts real parameters from zero and skips the quoted ':b', so 0 is a and 1 is c,
    // the one written as NULL.
    EXPECT_EQ(parsed.withNulls([](int i) { return i == 1; }), "VALUES (?, ':b', NULL)");
    // Unlike names above, this list drops repeats whatever their case: x and X leave one x.
    EXPECT_EQ(db::parameterNames("A = :x OR B = :X OR C = :y"), QStringList({"x", "y"}));
}

TEST(SqlQuoteTest, DoublesInnerQuotes)
{
    EXPECT_EQ(db::quoteLiteral("abc"), "'abc'");
    EXPECT_EQ(db::quoteLiteral("d'Ávila"), QString::fromUtf8("'d''Ávila'"));
    // Each of the two quotes doubles to make four, and the enclosing pair makes six.
    EXPECT_EQ(db::quoteLiteral("''"), "''''''");
    EXPECT_EQ(db::quoteLiteral(""), "''");
}

}  // namespace
}  // namespace kv::test
