#include "db/ReadOnlyQuery.h"

#include "db/CommittedReads.h"
#include "db/DatabaseError.h"
#include "platform/Decimal.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::db {
namespace {

class ReadOnlyQueryTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("create table RO_T (ID integer, NOME char(5), TEXTO varchar(20), VALOR numeric(15, 2), "
             "TAXA double precision, DIA date, MOMENTO timestamp, GRANDE bigint, MEMO blob sub_type 1, "
             "ATIVO boolean)");
        exec("insert into RO_T values (1, 'Ação', 'D''AVILA', 1234.50, 0.25, '2026-03-15', "
             "'2026-03-15 10:20:30', 9000000000, 'uma nota', true)");
        exec("insert into RO_T (ID) values (2)");
    }
};

// Every column type a report reads comes back as the rest of the layer
// gives it; a null is a null; the columns are reached by name.
TEST_F(ReadOnlyQueryTest, ValuesComeTypedAndNamed)
{
    ReadOnlyQuery q("select ID, NOME, TEXTO, VALOR, TAXA, DIA, MOMENTO, GRANDE, MEMO, ATIVO as LIGADO "
                    "from RO_T order by ID");
    q.open();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.fieldCount(), 10);
    EXPECT_EQ(q.value("id").toInt(), 1);
    EXPECT_EQ(q.value("NOME").toString(), "Ação ");  // CHAR keeps its size, no more
    EXPECT_EQ(q.value("TEXTO").toString(), "D'AVILA");
    ASSERT_EQ(q.value("VALOR").typeId(), QMetaType::fromType<Decimal>().id());
    EXPECT_EQ(q.value("VALOR").value<Decimal>().toString(), "1234.50");
    EXPECT_DOUBLE_EQ(q.value("TAXA").toDouble(), 0.25);
    EXPECT_EQ(q.value("DIA").toDate(), QDate(2026, 3, 15));
    EXPECT_EQ(q.value("MOMENTO").toDateTime(), QDateTime(QDate(2026, 3, 15), QTime(10, 20, 30)));
    EXPECT_EQ(q.value("GRANDE").toLongLong(), 9000000000LL);
    EXPECT_EQ(q.value("MEMO").toString(), "uma nota");
    EXPECT_EQ(q.value("LIGADO").toBool(), true);
    ASSERT_TRUE(q.next());
    for (int i = 1; i < q.fieldCount(); ++i)
        EXPECT_TRUE(q.value(i).isNull()) << q.fieldName(i).toStdString();
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(q.isOpen());
    EXPECT_EQ(q.rowsRead(), 2);
}

// Values travel as parameters whatever they hold: a quote in a text, an
// exact amount, a date range.
TEST_F(ReadOnlyQueryTest, ParametersAreBound)
{
    ReadOnlyQuery q("select ID from RO_T where TEXTO = :T and VALOR = :V and DIA between :DE and :ATE",
                    {{"t", "D'AVILA"},
                     {"V", QVariant::fromValue(Decimal::fromString("1234.5"))},
                     {"DE", QDate(2026, 3, 15)},
                     {"ATE", QDate(2026, 3, 15)}});
    q.open();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_FALSE(q.next());

    ReadOnlyQuery semValor("select ID from RO_T where ID = :FALTA");
    EXPECT_THROW(semValor.open(), DatabaseError);
}

// A statement run again with other values keeps its preparation: every run
// reads its own rows, whether the last one was read to its end or not.
TEST_F(ReadOnlyQueryTest, ARerunReadsTheRowsOfItsNewValues)
{
    ReadOnlyQuery q("select ID from RO_T where ID >= :DE order by ID");
    const auto ids = [&] {
        QList<int> r;
        while (q.next())
            r << q.value(0).toInt();
        return r;
    };
    q.rerun({{"de", 1}});
    EXPECT_EQ(ids(), QList<int>({1, 2}));
    q.rerun({{"DE", 2}});
    EXPECT_EQ(ids(), QList<int>({2}));
    q.rerun({{"DE", 1}});
    ASSERT_TRUE(q.next());  // left before its end
    q.rerun({{"DE", 3}});
    EXPECT_EQ(ids(), QList<int>());
    EXPECT_THROW(q.rerun({}), DatabaseError);
    q.rerun({{"DE", 2}});
    EXPECT_EQ(ids(), QList<int>({2}));
    q.close();
    EXPECT_FALSE(q.isOpen());
}

// The transaction is read only: whatever the text comes to, a write is the
// engine's error and nothing changes.
// A text longer than the parameter it fills (a range's bound "9999999"
// against CHAR(5), a key typed too long) compares as itself, in a first run
// and in a rerun: the range keeps its rows, the key finds none, and neither
// reads as an error or as the end of the rows.
TEST_F(ReadOnlyQueryTest, ATextLongerThanItsParameterComparesAsItself)
{
    exec("insert into RO_T (ID, NOME, TEXTO) values (3, '00042', 'X')");
    const struct {
        const char* nome;
        const char* sql;
        QVariantMap valores;
        QList<int> ids;
    } casos[] = {
        {"range bound", "select ID from RO_T where NOME between :DE and :ATE order by ID",
         {{"DE", "00000"}, {"ATE", "9999999"}}, {3}},
        {"lower bound", "select ID from RO_T where NOME >= :DE order by ID", {{"DE", "000420"}}, {1}},
        {"key too long", "select ID from RO_T where NOME = :K", {{"K", "000420"}}, {}},
        {"key too long, accented", "select ID from RO_T where NOME = :K", {{"K", "Açãooo"}}, {}},
        {"varchar filter", "select ID from RO_T where TEXTO like :T order by ID",
         {{"T", QString(30, QLatin1Char('%'))}}, {1, 3}},
    };
    for (const auto& c : casos) {
        const auto ids = [](ReadOnlyQuery& q) {
            QList<int> l;
            while (q.next())
                l << q.value(0).toInt();
            return l;
        };
        try {
            ReadOnlyQuery q(QString::fromLatin1(c.sql), c.valores);
            q.open();
            EXPECT_EQ(ids(q), c.ids) << c.nome;
            ReadOnlyQuery r(QString::fromLatin1(c.sql));
            r.rerun({{"DE", "00000"}, {"ATE", "00001"}, {"K", "00042"}, {"T", "D%"}});
            ids(r);
            r.rerun(c.valores);
            EXPECT_EQ(ids(r), c.ids) << c.nome << ", rerun";
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << c.nome << ": " << e.what();
        }
    }
}

TEST_F(ReadOnlyQueryTest, AWriteIsRefused)
{
    exec("create procedure RO_GRAVA returns (N integer) as begin update RO_T set ID = ID + 10; N = 1; "
         "suspend; end");
    for (const char* sql : {"update RO_T set ID = 5", "insert into RO_T (ID) values (3)", "select N from RO_GRAVA"}) {
        ReadOnlyQuery q(sql);
        EXPECT_THROW(
            {
                q.open();
                while (q.next()) {
                }
            },
            DatabaseError)
            << sql;
    }
    EXPECT_EQ(scalar("select list(ID) from (select ID from RO_T order by ID)").toString(), "1,2");
}

// The queries run in the connection's read transaction: one after another
// they start none of their own, and each still sees what was committed
// meanwhile. A kept query outlives that transaction's end (the connection's
// reads forgotten, as before a schema change): it is prepared again.
TEST_F(ReadOnlyQueryTest, QueriesShareTheConnectionsReadTransactionAndSeeEachCommit)
{
    const auto transacao = [] {
        ReadOnlyQuery q("select CURRENT_TRANSACTION from RDB$DATABASE");
        q.open();
        EXPECT_TRUE(q.next());
        return q.value(0).toLongLong();
    };
    const qlonglong primeira = transacao();
    EXPECT_EQ(transacao(), primeira);
    ReadOnlyQuery contagem("select count(*) from RO_T where ID >= :DE");
    const auto contar = [&contagem](int de) {
        contagem.rerun({{"DE", de}});
        EXPECT_TRUE(contagem.next());
        const int n = contagem.value(0).toInt();
        EXPECT_FALSE(contagem.next());
        return n;
    };
    EXPECT_EQ(contar(1), 2);
    exec("insert into RO_T (ID) values (3)");
    EXPECT_EQ(contar(1), 3);
    CommittedReads::forget(QString::fromLatin1(kMainConnection));
    EXPECT_EQ(contar(2), 2);
    EXPECT_NE(transacao(), primeira);
}

TEST_F(ReadOnlyQueryTest, ABadStatementNamesTheEnginesError)
{
    ReadOnlyQuery q("select NADA from RO_T");
    try {
        q.open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("NADA")) << e.message().toStdString();
        EXPECT_EQ(e.sql(), "select NADA from RO_T");
    }
}

}  // namespace
}  // namespace kv::db
