#include "platform/ParadoxWriteSet.h"
#include "support/PxDump.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::paradox {
namespace {

class ParadoxWriteSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* nome : {"A", "B"}) {
            ParadoxTable t(dir_.path(), nome);
            t.setFieldDefs({{"Codigo", FieldType::Alpha, 5, false}, {"Valor", FieldType::Number, 0, false}});
            t.createTable(1);
        }
    }
    QByteArray bytes(const char* nome) const
    {
        QFile f(resolveFile(dir_.path(), QString(nome) + ".db"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void incluir(ParadoxTable& t, const QString& codigo, double valor)
    {
        t.append();
        t.setValue("Codigo", codigo);
        t.setValue("Valor", valor);
        t.post();
    }
    QTemporaryDir dir_;
};

TEST_F(ParadoxWriteSetTest, ARolledBackSavepointLeavesTheFilesAsTheyWereAndTheFlushWritesEachTableOnce)
{
    ParadoxTable a(dir_.path(), "A"), b(dir_.path(), "B");
    a.setExclusive(true);
    b.setExclusive(true);
    a.open();
    b.open();
    const QByteArray antesA = bytes("A"), antesB = bytes("B");
    {
        ParadoxWriteSet set;
        set.add(a);
        set.add(b);
        incluir(a, "00001", 1);
        incluir(b, "00009", 9);
        const int sp = set.savepoint();
        incluir(a, "00002", 2);
        ASSERT_TRUE(a.locate({"Codigo"}, {"00001"}));
        a.deleteRecord();
        // A locate sees a row just posted and misses one just deleted.
        EXPECT_TRUE(a.locate({"Codigo"}, {"00002"}));
        EXPECT_FALSE(a.locate({"Codigo"}, {"00001"}));
        EXPECT_EQ(bytes("A"), antesA);
        set.rollbackTo(sp);
        EXPECT_EQ(a.recordCount(), 1);
        EXPECT_TRUE(a.locate({"Codigo"}, {"00001"}));
        EXPECT_FALSE(a.locate({"Codigo"}, {"00002"}));
        EXPECT_EQ(bytes("A"), antesA);
        EXPECT_EQ(bytes("B"), antesB);
        set.flush();
        EXPECT_EQ(test::pxdump(a.filePath()).column("Codigo"), QStringList({"00001"}));
        EXPECT_EQ(test::pxdump(b.filePath()).column("Codigo"), QStringList({"00009"}));
        // Still held exclusive after the flush.
        ParadoxTable outra(dir_.path(), "A");
        EXPECT_THROW(outra.open(), ParadoxError);

        // What follows the flush and is never flushed does not reach the files.
        incluir(a, "00003", 3);
    }
    const QByteArray depois = bytes("A");
    a.close();
    b.close();
    EXPECT_EQ(bytes("A"), depois);
    EXPECT_EQ(test::pxdump(a.filePath()).column("Codigo"), QStringList({"00001"}));
}

TEST_F(ParadoxWriteSetTest, AReleasedSavepointKeepsItsChangesUntilAnEarlierSavepointIsRolledBack)
{
    ParadoxTable a(dir_.path(), "A"), b(dir_.path(), "B");
    a.setExclusive(true);
    b.setExclusive(true);
    a.open();
    b.open();
    const QByteArray antesA = bytes("A");
    ParadoxWriteSet set;
    set.add(a);
    set.add(b);
    const int lote1 = set.savepoint();
    incluir(a, "00001", 1);
    incluir(b, "00011", 11);
    set.release(lote1);
    // The batch that is done stays, and its savepoint's number is given again.
    const int lote2 = set.savepoint();
    EXPECT_EQ(lote2, lote1);
    incluir(a, "00002", 2);
    const int dentro = set.savepoint();
    incluir(a, "00003", 3);
    set.release(dentro);
    EXPECT_THROW(set.rollbackTo(dentro), ParadoxError) << "released";
    EXPECT_THROW(set.release(dentro), ParadoxError);
    // Rolling the outer batch back takes what its released inner savepoint kept.
    set.rollbackTo(lote2);
    EXPECT_EQ(a.recordCount(), 1);
    EXPECT_TRUE(a.locate({"Codigo"}, {"00001"}));
    EXPECT_FALSE(a.locate({"Codigo"}, {"00003"}));
    EXPECT_EQ(b.recordCount(), 1);
    EXPECT_EQ(bytes("A"), antesA) << "nothing written before the flush";

    // A release keeps the earlier savepoints: back to where the set began.
    const int lote3 = set.savepoint();
    incluir(a, "00004", 4);
    set.release(lote3);
    set.rollbackTo(0);
    EXPECT_EQ(a.recordCount(), 0);
    EXPECT_EQ(b.recordCount(), 0);

    const int lote4 = set.savepoint();
    incluir(a, "00005", 5);
    set.release(lote4);
    set.flush();
    EXPECT_EQ(test::pxdump(a.filePath()).column("Codigo"), QStringList({"00005"}));
    EXPECT_EQ(test::pxdump(b.filePath()).column("Codigo"), QStringList());
    for (int fora : {0, 1, -1})
        EXPECT_THROW(set.release(fora), ParadoxError) << fora;
}

TEST_F(ParadoxWriteSetTest, OnlyTablesHeldExclusiveJoinAndUnknownSavepointsAreRefused)
{
    ParadoxTable a(dir_.path(), "A");
    a.open();
    ParadoxWriteSet set;
    EXPECT_THROW(set.add(a), ParadoxError);
    EXPECT_THROW(set.rollbackTo(1), ParadoxError);
}

}  // namespace
}  // namespace kv::paradox
