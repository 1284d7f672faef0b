#include "db/RowCursor.h"

#include "db/DataSet.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::db {
namespace {

class RowCursorTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("create table RC_T (ID integer not null, NOME char(5), TEXTO varchar(20), CURTO smallint, "
             "GRANDE bigint, VALOR numeric(15, 2) not null, TAXA numeric(9, 3), PESO numeric(4, 1), "
             "DOBRO double precision, REAL_ float, DIA date, HORA time, MOMENTO timestamp, "
             "MEMO blob sub_type 1, BRUTO blob, ATIVO boolean)");
        exec("insert into RC_T values (1, 'Ação', 'D''AVILA', 7, 9000000000, 1234.50, 12.125, 98.5, 0.25, "
             "1.5, '2026-03-15', '10:20:30', '2026-03-15 10:20:30', 'uma nota', 'bytes', true)");
        exec("insert into RC_T (ID, VALOR) values (2, -0.01)");
    }
};

// The cursor reads its columns from the statement's description alone; what
// a reader gets must be what a data set over the same select gets: names
// (a repeated one taking "_1"), types, text sizes, scales and every value,
// nulls included, for each column type and for computed columns.
TEST_F(RowCursorTest, ColumnsAndValuesAreADataSetsForEveryType)
{
    const QString sql = QStringLiteral(
        "select t.*, t.ID, cast(t.VALOR * 3 as numeric(18, 4)) as TRIPLO, t.VALOR + 1 as SOMA, "
        "trim(t.NOME) as APARADO, cast(t.MOMENTO as date) as SO_DIA, o.VALOR as OUTRO "
        "from RC_T t left join RC_T o on o.ID = t.ID + 10 order by t.ID");
    RowCursor cursor(sql, {});
    cursor.open();
    DataSet d;
    d.setSql(sql);
    d.open();
    ASSERT_EQ(cursor.fieldCount(), d.fieldCount());
    for (int i = 0; i < d.fieldCount(); ++i) {
        const FieldDef& a = cursor.fieldDef(i);
        const FieldDef& b = d.fieldDef(i);
        SCOPED_TRACE(b.name.toStdString());
        EXPECT_EQ(a.name, b.name);
        EXPECT_STREQ(a.type.name(), b.type.name());
        EXPECT_EQ(a.sqlType, b.sqlType);
        EXPECT_EQ(a.scale, b.scale);
        EXPECT_EQ(a.isExactNumeric(), b.isExactNumeric());
        if (b.isText())
            EXPECT_EQ(a.size, b.size);
    }
    int rows = 0;
    for (d.first(); !d.eof(); d.next(), ++rows) {
        ASSERT_TRUE(cursor.next());
        for (int i = 0; i < d.fieldCount(); ++i) {
            const QString name = d.fieldDef(i).name;
            SCOPED_TRACE(name.toStdString());
            const QVariant want = d.value(name);
            const QVariant got = cursor.value(i);
            EXPECT_EQ(got.isNull(), want.isNull());
            if (!want.isNull()) {
                EXPECT_EQ(got.typeId(), want.typeId());
                EXPECT_EQ(got, want);
            }
            if (d.fieldDef(i).isNumeric())
                EXPECT_EQ(cursor.decimal(name), d.field(name).asDecimal());
        }
    }
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(cursor.next());
}

// Opening a cursor on a select of scaled numbers starts no transaction but
// its own: the declared precision is not looked up in the catalogue, one
// transaction a column, before the first row can be read.
TEST_F(RowCursorTest, OpeningStartsOnlyItsOwnTransaction)
{
    auto next = [this] { return scalar("select MON$NEXT_TRANSACTION from MON$DATABASE").toLongLong(); };
    const qint64 before = next();
    RowCursor cursor(QStringLiteral("select VALOR, TAXA, PESO, VALOR * 2 as DOBRO_VALOR from RC_T order by ID"), {});
    cursor.open();
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.decimal(QStringLiteral("TAXA")).toString(), QStringLiteral("12.125"));
    const qint64 after = next();
    // One for the first look at the counter, one for the cursor.
    EXPECT_EQ(after - before, 2);
}

}  // namespace
}  // namespace kv::db
