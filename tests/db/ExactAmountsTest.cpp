#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "platform/Decimal.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class ExactAmountsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE VALORES (ID INTEGER NOT NULL PRIMARY KEY, N NUMERIC(18,4), C NUMERIC(15,2), "
             "D DOUBLE PRECISION, I INTEGER, T VARCHAR(20))");
    }
    // The stored value as the engine writes it, read apart from the layer under test.
    QString stored(const char* column, int id = 1)
    {
        return scalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(40)) FROM VALORES WHERE ID = %2")
                          .arg(QLatin1String(column))
                          .arg(id))
            .toString();
    }
};

// The driver on its own carries a scaled value through a double and loses the
// last digits of an 18-digit NUMERIC (1234567890123.4567 arrives as
// ...4568); a Decimal parameter must not. Reading goes through the driver's
// double as well, so the layer reads back exactly up to 15 significant digits.
TEST_F(ExactAmountsTest, DecimalParametersWithFourPlacesRoundTripExactly)
{
    const struct {
        const char* value;
        bool readsBack;
    } cases[] = {
        {"1234567890123.4567", false}, {"99999999999999.9999", false}, {"-99999999999999.9999", false},
        {"12345678901.2345", true},    {"-1234567.8901", true},        {"0.0001", true},
        {"-0.0001", true},             {"0.3000", true},               {"1.0050", true},
        {"0.0000", true},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString text = QString::fromLatin1(c.value);
        db::DataSet ins("INSERT INTO VALORES (ID, N) VALUES (:ID, :N)");
        ins.setParam("ID", ++id);
        ins.setParam("N", dec(c.value));
        ins.execSql();
        EXPECT_EQ(stored("N", id).toStdString(), c.value);

        db::DataSet read("SELECT N FROM VALORES WHERE ID = :ID AND N = :N");
        read.setParam("ID", id);
        read.setParam("N", dec(c.value));
        read.open();
        ASSERT_FALSE(read.isEmpty()) << "the equality on the exact value finds the row";
        if (c.readsBack) {
            EXPECT_EQ(read.field("N").asDecimal().toString().toStdString(), c.value);
        }
    }
    // In arithmetic the parameter is a number too.
    db::DataSet sum("SELECT CAST(N + :A AS VARCHAR(40)) FROM VALORES WHERE ID = 1");
    sum.setParam("A", dec("0.0001"));
    sum.open();
    EXPECT_EQ(sum.field(0).asString(), "1234567890123.4568");
}

// The driver writes NUMERIC values through a double ("1234567.8900000001" for
// 1234567.89); the data set gives them back at the column's places.
TEST_F(ExactAmountsTest, FetchedAmountsAreTheStoredOnes)
{
    exec("CREATE TABLE ESCALAS (A NUMERIC(9,2), B NUMERIC(18,4), C NUMERIC(4,1), D NUMERIC(15,2))");
    exec("INSERT INTO ESCALAS VALUES (1234567.89, 12345678901.2345, 123.4, 2.50)");
    db::DataSet ds("SELECT A, B, C, D FROM ESCALAS");
    ds.open();
    EXPECT_EQ(ds.field("A").asString(), "1234567.89");
    EXPECT_EQ(ds.field("B").asString(), "12345678901.2345");
    EXPECT_EQ(ds.field("C").asString(), "123.4");
    EXPECT_EQ(ds.field("D").asString(), "2.5") << "trailing zeros off, as the driver writes them";
    EXPECT_EQ(ds.field("D").asDecimal().toString(), "2.50") << "a Decimal at the column's scale";
}

TEST_F(ExactAmountsTest, ParametersOfOtherScalesAndColumns)
{
    const struct {
        const char* value;
        const char* column;
        const char* stored;
    } cases[] = {
        {"12345678901234.56785", "N", "12345678901234.5679"},  // beyond 18 digits: half away from zero
        {"1.005", "C", "1.01"},                                 // the engine rounds to the column
        {"-1.005", "C", "-1.01"},
        {"0.1", "D", "0.1000000000000000"},                    // into a DOUBLE PRECISION column
        {"42", "I", "42"},
        {"33.33", "T", "33.33"},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " into " << c.column);
        db::DataSet ins(QStringLiteral("INSERT INTO VALORES (ID, %1) VALUES (:ID, :V)").arg(c.column));
        ins.setParam("ID", ++id);
        ins.setParam("V", dec(c.value));
        ins.execSql();
        EXPECT_EQ(stored(c.column, id), QString::fromLatin1(c.stored));
    }
    db::DataSet tooBig("INSERT INTO VALORES (ID, N) VALUES (99, :V)");
    tooBig.setParam("V", dec("1234567890123456789"));
    EXPECT_THROW(tooBig.execSql(), db::DatabaseError);
}

TEST_F(ExactAmountsTest, HundredSplitInThreeIsStoredAndReadBackExactly)
{
    db::DataSet ds("SELECT ID, C FROM VALORES ORDER BY ID");
    ds.setInsertSql("INSERT INTO VALORES (ID, C) VALUES (:ID, :C)");
    ds.open();
    int id = 0;
    for (const Decimal& share : dec("100.00").split(3)) {
        ds.append();
        ds.setValue("ID", ++id);
        ds.setValue("C", share);
        ds.post();
    }
    EXPECT_EQ(scalar("SELECT CAST(SUM(C) AS VARCHAR(20)) FROM VALORES").toString(), "100.00");
    db::DataSet back("SELECT C FROM VALORES ORDER BY ID");
    back.open();
    QStringList shares;
    for (back.first(); !back.eof(); back.next())
        shares << back.field("C").asDecimal().toString();
    EXPECT_EQ(shares, QStringList({"33.33", "33.33", "33.34"}));
}

// A row's amounts as fetched go back exactly when another field of it is
// changed: through the driver alone the fetched text would pass a double on
// the way back.
TEST_F(ExactAmountsTest, PostingARowKeepsItsAmountsExact)
{
    exec("INSERT INTO VALORES (ID, N, C, T) VALUES (1, 12345678901.2345, 9999999999999.99, 'a')");
    db::DataSet ds("SELECT ID, N, C, T FROM VALORES");
    ds.setModifySql("UPDATE VALORES SET N = :N, C = :C, T = :T WHERE ID = :OLD_ID AND N = :OLD_N");
    ds.open();
    ds.edit();
    ds.setValue("T", "b");
    ds.post();
    EXPECT_EQ(stored("N"), "12345678901.2345");
    EXPECT_EQ(stored("C"), "9999999999999.99");
    EXPECT_EQ(stored("T"), "b") << "the old amount matched in the WHERE";

    ds.edit();
    ds.setValue("N", dec("-0.0001"));
    EXPECT_EQ(ds.field("N").asString(), "-0.0001") << "a Decimal reads as the fetched text does";
    ds.post();
    EXPECT_EQ(stored("N"), "-0.0001");

    ds.edit();
    ds.setValue("C", QVariant::fromValue(Decimal::fromString("0.10")));
    EXPECT_EQ(ds.field("C").asString(), "0.10") << "a Decimal in a QVariant is kept as its text too";
    ds.post();
    EXPECT_EQ(stored("C"), "0.10");

    // Found by an exact amount, whatever its places.
    EXPECT_TRUE(ds.locate("N", QVariant::fromValue(Decimal::fromString("-0.00010"))));
    EXPECT_FALSE(ds.locate("N", QVariant::fromValue(Decimal::fromString("-0.0002"))));
}

TEST_F(ExactAmountsTest, FieldsReadAsDecimal)
{
    exec("INSERT INTO VALORES (ID, N, C, D, I, T) VALUES (1, 0.1, 2.50, 0.30000000000000004, 7, 'x')");
    exec("INSERT INTO VALORES (ID) VALUES (2)");
    db::DataSet ds("SELECT N, C, D, I, T FROM VALORES ORDER BY ID");
    ds.open();
    EXPECT_EQ(ds.field("N").asDecimal().toString(), "0.1000") << "at the column's scale";
    EXPECT_EQ(ds.field("C").asDecimal().toString(), "2.50");
    EXPECT_EQ(ds.field("D").asDecimal().toString(), "0.3") << "a double read with 15 digits";
    EXPECT_EQ(ds.field("I").asDecimal().toString(), "7");
    EXPECT_THROW(ds.field("T").asDecimal(), db::DatabaseError);
    ds.next();
    for (const char* column : {"N", "C", "D", "I"}) {
        EXPECT_TRUE(ds.field(column).asDecimal().isZero()) << column << ": null reads as 0";
        EXPECT_TRUE(ds.field(column).isNull());
    }
}

TEST_F(ExactAmountsTest, ProcedureParametersAreExact)
{
    exec("CREATE PROCEDURE DOBRO (A NUMERIC(18,4)) RETURNS (R NUMERIC(18,4)) AS BEGIN R = A * 2; SUSPEND; END");
    db::StoredProcedure sp("DOBRO");
    sp.setParam("A", dec("123456789.1234"));
    sp.execute();
    EXPECT_EQ(sp.output("R").asDecimal(), dec("246913578.2468"));
}

}  // namespace
}  // namespace kv::test
