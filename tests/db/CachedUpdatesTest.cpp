#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Transaction.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

using db::DataSet;

// Writes one row of AUDITORIA per change, in the transaction of the change.
class AuditedDataSet : public DataSet {
protected:
    void applyChange(const RowChange& change, db::Transaction& transaction) override
    {
        DataSet::applyChange(change, transaction);
        DataSet audit("INSERT INTO AUDITORIA (TEXTO) VALUES (:texto)");
        audit.setParam("texto",
                       QStringLiteral("%1:%2->%3")
                           .arg(int(change.kind))
                           .arg(change.oldValue("NOME").toString(), change.newValue("nome").toString()));
        audit.execSql();
    }
};

class CachedUpdatesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20) NOT NULL)");
        exec("CREATE TABLE AUDITORIA (TEXTO VARCHAR(80))");
        for (int i = 1; i <= 3; ++i)
            exec(QStringLiteral("INSERT INTO ITEM VALUES (%1, 'item %1')").arg(i));
    }

    void prepare(DataSet& ds)
    {
        ds.setSql("SELECT ID, NOME FROM ITEM ORDER BY ID");
        ds.setInsertSql("INSERT INTO ITEM (ID, NOME) VALUES (:ID, :NOME)");
        ds.setModifySql("UPDATE ITEM SET ID = :ID, NOME = :NOME WHERE ID = :OLD_ID");
        ds.setDeleteSql("DELETE FROM ITEM WHERE ID = :OLD_ID");
        ds.setCachedUpdates(true);
        ds.open();
    }

    static void add(DataSet& ds, int id, const QVariant& name)
    {
        ds.append();
        ds.setValue("ID", id);
        ds.setValue("NOME", name);
        ds.post();
    }

    // "id:name" of the table's rows.
    QStringList tableRows()
    {
        DataSet ds("SELECT ID, NOME FROM ITEM ORDER BY ID");
        ds.open();
        QStringList rows;
        for (; !ds.eof(); ds.next())
            rows << ds.field("ID").asString() + ':' + ds.field("NOME").asString();
        return rows;
    }

    // Two edits, a delete and two inserts, pending.
    void changeSeveral(DataSet& ds)
    {
        ds.locate("ID", 1);
        ds.edit();
        ds.setValue("NOME", "um");
        ds.post();
        ds.edit();  // a second edit of the same row keeps its original key
        ds.setValue("ID", 10);
        ds.post();
        ds.locate("ID", 2);
        ds.deleteRecord();
        add(ds, 4, "quatro");
        add(ds, 5, "cinco");
    }
};

TEST_F(CachedUpdatesTest, ApplyCommitsEveryChangeTogether)
{
    DataSet ds;
    prepare(ds);
    changeSeveral(ds);
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(tableRows(), QStringList({"1:item 1", "2:item 2", "3:item 3"}));  // nothing written yet
    ds.applyUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(tableRows(), QStringList({"3:item 3", "4:quatro", "5:cinco", "10:um"}));
    // Applied rows are the new originals: a later edit finds the row by its new key.
    ds.locate("ID", 10);
    ds.edit();
    ds.setValue("NOME", "dez");
    ds.post();
    ds.applyUpdates();
    EXPECT_EQ(tableRows().last(), "10:dez");
}

TEST_F(CachedUpdatesTest, AFailureRollsBackTheBatchAndKeepsItPending)
{
    DataSet ds;
    prepare(ds);
    changeSeveral(ds);
    add(ds, 6, QVariant());  // NOT NULL violation, applied last
    try {
        ds.applyUpdates();
        FAIL() << "the null name must be refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("NOME")) << e.what();
    }
    EXPECT_EQ(tableRows(), QStringList({"1:item 1", "2:item 2", "3:item 3"}));
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(ds.recordCount(), 5);

    // Fixing the row and applying again writes the whole batch.
    ds.locate("ID", 6);
    ds.edit();
    ds.setValue("NOME", "seis");
    ds.post();
    ds.applyUpdates();
    EXPECT_EQ(tableRows(), QStringList({"3:item 3", "4:quatro", "5:cinco", "6:seis", "10:um"}));
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresTheRows)
{
    DataSet ds;
    prepare(ds);
    changeSeveral(ds);
    add(ds, 7, "sete");
    ds.locate("ID", 7);
    ds.deleteRecord();  // inserted and deleted before any apply: nothing to do for it
    ds.cancelUpdates();
    EXPECT_FALSE(ds.updatesPending());
    QStringList rows;
    for (ds.first(); !ds.eof(); ds.next())
        rows << ds.field("ID").asString() + ':' + ds.field("NOME").asString();
    EXPECT_EQ(rows, QStringList({"1:item 1", "2:item 2", "3:item 3"}));
    ds.applyUpdates();
    EXPECT_EQ(tableRows(), rows);
}

// Rows inserted and deleted between others move the rows after them: each
// pending change still belongs to its own row, at the save as at a cancel.
TEST_F(CachedUpdatesTest, ChangesAroundRowsInsertedAndDeletedInTheMiddleStayWithTheirRows)
{
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply);
        DataSet ds;
        prepare(ds);
        ds.locate("ID", 3);
        ds.edit();
        ds.setValue("NOME", "tres");
        ds.post();
        ds.locate("ID", 2);
        ds.insert();  // before item 2
        ds.setValue("ID", 6);
        ds.setValue("NOME", "seis");
        ds.post();
        ds.locate("ID", 1);
        ds.deleteRecord();
        ds.locate("ID", 2);
        ds.edit();
        ds.setValue("NOME", "dois");
        ds.post();
        QStringList shown;
        for (ds.first(); !ds.eof(); ds.next())
            shown << ds.field("ID").asString() + ':' + ds.field("NOME").asString();
        EXPECT_EQ(shown, QStringList({"6:seis", "2:dois", "3:tres"}));
        if (apply) {
            ds.applyUpdates();
            EXPECT_EQ(tableRows(), QStringList({"2:dois", "3:tres", "6:seis"}));
        } else {
            ds.cancelUpdates();
            shown.clear();
            for (ds.first(); !ds.eof(); ds.next())
                shown << ds.field("ID").asString() + ':' + ds.field("NOME").asString();
            EXPECT_EQ(shown, QStringList({"1:item 1", "2:item 2", "3:item 3"}));
        }
        EXPECT_FALSE(ds.updatesPending());
    }
}

TEST_F(CachedUpdatesTest, DataSetsShareOneTransaction)
{
    DataSet a;
    DataSet b;
    prepare(a);
    prepare(b);
    add(a, 20, "vinte");
    add(b, 20, "duplicado");  // refused by the key inside the shared transaction
    {
        db::Transaction transaction;
        a.applyUpdates(transaction);
        EXPECT_THROW(b.applyUpdates(transaction), db::DatabaseError);
    }  // not committed: rolled back
    EXPECT_EQ(tableRows().size(), 3);
    EXPECT_TRUE(a.updatesPending());

    b.cancelUpdates();
    add(b, 21, "vinte e um");
    {
        db::Transaction transaction;
        a.applyUpdates(transaction);
        b.applyUpdates(transaction);
        transaction.commit();
    }
    a.commitUpdates();
    b.commitUpdates();
    EXPECT_EQ(tableRows().mid(3), QStringList({"20:vinte", "21:vinte e um"}));
    EXPECT_FALSE(a.updatesPending() || b.updatesPending());
}

TEST_F(CachedUpdatesTest, AuditedSubclassWritesInTheSameTransaction)
{
    AuditedDataSet ds;
    prepare(ds);
    ds.locate("ID", 3);
    ds.edit();
    ds.setValue("NOME", "tres");
    ds.post();
    add(ds, 1, "repetido");  // fails after the audited modify
    EXPECT_THROW(ds.applyUpdates(), db::DatabaseError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AUDITORIA").toInt(), 0);
    EXPECT_TRUE(ds.updatesPending());
}

TEST_F(CachedUpdatesTest, AuditedLivePostSeesOldAndNewValues)
{
    AuditedDataSet ds;
    prepare(ds);
    ds.setCachedUpdates(false);
    ds.locate("ID", 2);
    ds.edit();
    ds.setValue("NOME", "dois");
    ds.post();
    ds.deleteRecord();
    EXPECT_EQ(scalar("SELECT LIST(TEXTO, '|') FROM (SELECT TEXTO FROM AUDITORIA ORDER BY TEXTO)").toString(),
              "1:item 2->dois|2:dois->dois");
}

// Live posts keep no copy of the rows; caching turned on later takes one, so
// cancelling goes back to the rows shown at that moment, live changes included.
TEST_F(CachedUpdatesTest, CachingTurnedOnLaterCancelsBackToTheRowsShownThen)
{
    DataSet ds;
    prepare(ds);
    ds.setCachedUpdates(false);
    add(ds, 4, "ao vivo");
    ds.locate("ID", 1);
    ds.deleteRecord();

    ds.setCachedUpdates(true);
    add(ds, 5, "guardado");
    ds.locate("ID", 2);
    ds.edit();
    ds.setValue("NOME", "mudado");
    ds.post();
    ds.cancelUpdates();

    QStringList shown;
    for (ds.first(); !ds.eof(); ds.next())
        shown << ds.field("ID").asString() + ':' + ds.field("NOME").asString();
    const QStringList expected{"2:item 2", "3:item 3", "4:ao vivo"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(tableRows(), expected);
    EXPECT_FALSE(ds.updatesPending());
}

}  // namespace
}  // namespace kv::test
