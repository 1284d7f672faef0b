#include "platform/ParadoxWriteSet.h"
#include "support/PxDump.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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

// A table written again keeps each index's order from its last write and
// puts the new rows in among it: every flush must still write the index
// files a write of the whole table writes, after rows added with keys equal
// to earlier ones, edited on an index's field or on the key, deleted, and
// rolled back.
TEST_F(ParadoxWriteSetTest, EachFlushWritesTheIndexesAWholeWriteOfTheTableWrites)
{
    {
        ParadoxTable c(dir_.path(), "C");
        c.setFieldDefs({{"Codigo", FieldType::Alpha, 5, false},
                        {"Nome", FieldType::Alpha, 10, false},
                        {"Valor", FieldType::Number, 0, false}});
        c.createTable(1);
        c.addIndex({"PorNome", {"Nome"}, false, true});
        c.addIndex({"PorValorNome", {"Valor", "Nome"}, false, false});
    }
    ParadoxTable t(dir_.path(), "C");
    t.setExclusive(true);
    t.open();
    ParadoxWriteSet set;
    set.add(t);
    const auto por = [&](const QString& codigo, const QString& nome, double valor) {
        t.append();
        t.setValue("Codigo", codigo);
        t.setValue("Nome", nome);
        t.setValue("Valor", valor);
        t.post();
    };
    const auto mudar = [&](const QString& codigo, const char* campo, const QVariant& valor) {
        ASSERT_TRUE(t.locate({"Codigo"}, {codigo}));
        t.edit();
        t.setValue(campo, valor);
        t.post();
    };
    QTemporaryDir outra;
    const auto conferir = [&](const char* quando) {
        SCOPED_TRACE(quando);
        set.flush();
        const TableData lido = readTable(t.filePath());
        writeTable(QDir(outra.path()).filePath("C.db"), lido);
        for (const char* ext : {".XG0", ".XG1"}) {
            const test::PxDump a = test::pxdump(resolveFile(dir_.path(), QString("C") + ext)),
                               b = test::pxdump(resolveFile(outra.path(), QString("C") + ext));
            ASSERT_TRUE(a.ok && b.ok) << ext;
            EXPECT_EQ(a.fields, b.fields) << ext;
            EXPECT_EQ(a.rows, b.rows) << ext;
            EXPECT_EQ(a.rows.size(), t.recordCount()) << ext;
        }
    };
    por("00003", "beta", 2);
    por("00001", "Alfa", 1);
    por("00005", "alfa", 1);
    conferir("first write");
    por("00002", "alfa", 1);
    por("00004", "gama", 0);
    por("00006", "Beta", 2);
    por("00000", "ALFA", 1);
    conferir("rows added");
    mudar("00001", "Nome", "zeta");
    ASSERT_TRUE(t.locate({"Codigo"}, {"00003"}));
    t.deleteRecord();
    por("00007", "alfa", 3);
    conferir("edited and deleted");
    const int sp = set.savepoint();
    mudar("00005", "Nome", "aaa");
    por("00009", "aaa", 0);
    set.rollbackTo(sp);
    por("00008", "Alfa", 1);
    conferir("rolled back");
    mudar("00002", "Codigo", "00010");
    conferir("a key edited");
    conferir("nothing changed");
    EXPECT_EQ(test::pxdump(t.filePath()).column("Codigo"),
              QStringList({"00000", "00001", "00004", "00005", "00006", "00007", "00008", "00010"}));
}


// Two tables in two folders, one with a secondary index, each with one row;
// a write set adds a row to both and flushes.
class ParadoxWriteSetKillTest : public ::testing::Test {
protected:
    QString pasta(const char* nome) const { return QDir(dir_.path()).filePath(nome); }
    void criar()
    {
        for (const char* nome : {"2025", "2026"}) {
            QDir(pasta(nome)).removeRecursively();
            QDir().mkpath(pasta(nome));
            ParadoxTable t(pasta(nome), "T");
            t.setFieldDefs({{"Codigo", FieldType::Alpha, 5, false}, {"Valor", FieldType::Number, 0, false}});
            t.createTable(1);
            t.setExclusive(true);
            t.open();
            if (QByteArray(nome) == "2025")
                t.addIndex(IndexDef{"PorValor", {"Valor"}});
            t.append();
            t.setValue("Codigo", "00001");
            t.setValue("Valor", 1.0);
            t.post();
            t.close();
        }
    }
    // The flush, stopped by `hook` at its steps.
    void gravar()
    {
        ParadoxTable a(pasta("2025"), "T"), b(pasta("2026"), "T");
        a.setExclusive(true);
        b.setExclusive(true);
        a.open();
        b.open();
        ParadoxWriteSet set;
        set.add(a);
        set.add(b);
        for (ParadoxTable* t : {&a, &b}) {
            t->append();
            t->setValue("Codigo", "00002");
            t->setValue("Valor", 2.0);
            t->post();
        }
        set.flush();
    }
    QStringList codigos(const char* nome) const
    {
        return test::pxdump(QDir(pasta(nome)).filePath("T.db")).column("Codigo");
    }
    QStringList sobras() const
    {
        QStringList l;
        for (QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            if (const QString f = it.next(); QFileInfo(f).fileName().startsWith("~kvj"))
                l << f;
        return l;
    }
    QTemporaryDir dir_;
};

// kill -9 at every step of a flush of two tables, before each table is
// written, between the files of one, at the commit and while the files are
// put in place: the next open finds both tables whole, either both as they
// were or both with the new row, and no file of the write left behind.
TEST_F(ParadoxWriteSetKillTest, AFlushKilledAtAnyStepLeavesBothTablesAsTheyWereOrBothWritten)
{
    QStringList passos;
    criar();
    ParadoxWriteSet::stepHookForTesting() = [&](const QString& p) { passos << p; };
    gravar();
    ParadoxWriteSet::stepHookForTesting() = nullptr;
    ASSERT_TRUE(passos.contains("commit"));
    ASSERT_GE(passos.filter("stage T ").size(), 4) << passos.join(", ").toStdString();
    ASSERT_GE(passos.filter("put T ").size(), 4) << passos.join(", ").toStdString();
    const qsizetype commit = passos.indexOf("commit");
    for (qsizetype i = 0; i < passos.size(); ++i) {
        const QString parar = passos[i];
        SCOPED_TRACE(parar.toStdString());
        criar();
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            ParadoxWriteSet::stepHookForTesting() = [&](const QString& p) {
                if (p == parar)
                    std::raise(SIGKILL);
            };
            gravar();
            _exit(0);
        }
        int status = 0;
        waitpid(filho, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // The next open of either table finishes or discards the write.
        ParadoxTable a(pasta("2025"), "T"), b(pasta("2026"), "T");
        a.open();
        b.open();
        const QStringList esperado =
            i <= commit ? QStringList{"00001"} : QStringList{"00001", "00002"};
        EXPECT_EQ(a.recordCount(), esperado.size());
        EXPECT_EQ(b.recordCount(), esperado.size());
        a.close();
        b.close();
        // An independent reader agrees, and the index is the table's.
        EXPECT_EQ(codigos("2025"), esperado);
        EXPECT_EQ(codigos("2026"), esperado);
        ParadoxTable porValor(pasta("2025"), "T");
        porValor.open();
        porValor.setIndexName("PorValor");
        EXPECT_EQ(porValor.recordCount(), esperado.size());
        porValor.close();
        EXPECT_TRUE(sobras().isEmpty()) << sobras().join(' ').toStdString();
    }
}

// A write still at work is never touched by another open.
TEST_F(ParadoxWriteSetKillTest, AnOpenLeavesTheJournalOfAWriteStillAtWork)
{
    criar();
    bool visto = false;
    ParadoxWriteSet::stepHookForTesting() = [&](const QString& p) {
        if (p != "put T")
            return;
        visto = true;
        EXPECT_FALSE(sobras().isEmpty());
        ParadoxWriteSet::recover(dir_.path());
        ParadoxWriteSet::recover(pasta("2025"));
        EXPECT_FALSE(sobras().isEmpty());
    };
    gravar();
    ParadoxWriteSet::stepHookForTesting() = nullptr;
    EXPECT_TRUE(visto);
    EXPECT_EQ(codigos("2025"), QStringList({"00001", "00002"}));
    EXPECT_EQ(codigos("2026"), QStringList({"00001", "00002"}));
    EXPECT_TRUE(sobras().isEmpty()) << sobras().join(' ').toStdString();
}

}  // namespace
}  // namespace kv::paradox
