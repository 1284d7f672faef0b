/*
 * Exercises index rebuilding, indexed table creation, sequential inserts and table conversion on
 * real Paradox files in a temporary folder. The base fixture owns that folder and builds small
 * client tables; the converter fixture derives from it, adds a CLI table and describes the
 * structure it must be converted to. The tests call a maintenance routine, then reopen the table
 * or list the folder to see what really reached the disk. Failures that the routines tell the user
 * about are read from boxes_, so the number of message boxes is part of the expected result, next
 * to return values and exceptions.
 */
#include "common/ParadoxMaintenance.h"
#include "common/TConverteTable.h"
#include "platform/ApplicationHint.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace kv {
namespace {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxTable;

// GoogleTest builds a new fixture object for each test, so each test starts with an empty folder
// of its own, and QTemporaryDir removes it with the object. Nothing may rely on tables left by
// another test.
class ParadoxMaintenanceTest : public test::IsolatedTest {
protected:
    QString folder() const { return data_.path(); }
    bool fileExists(const QString& name) const { return QFile::exists(paradox::resolveFile(folder(), name)); }

    // CLIENTES (CODIGO A4, NOME A10) with the given rows, unkeyed.
    void createClients(const QString& name, const QList<QPair<QString, QString>>& rows, int keys = 0)
    {
        // keys is the number of leading fields in the primary key: 0 leaves the table without one,
        // 1 keys it on CODIGO. The handle is local, so it is gone before the test works on the
        // files.
        ParadoxTable t(folder(), name);
        t.setFieldDefs({{"CODIGO", FieldType::Alpha, 4, false}, {"NOME", FieldType::Alpha, 10, false}});
        t.createTable(keys);
        t.open();
        for (const auto& [code, nome] : rows) {
            t.append();
            t.setValue("CODIGO", code);
            t.setValue("NOME", nome);
            t.post();
        }
    }
    // Keeps a shared lock on the file from another process for up to 30 seconds. With --no-fork,
    // flock turns into the sleep command instead of starting it as a child, so killing the
    // returned process also drops the lock. The caller owns the process.
    std::unique_ptr<QProcess> holdOpen(const QString& name)
    {
        const QString file = paradox::resolveFile(folder(), name);
        auto p = std::make_unique<QProcess>();
        p->start("flock", {"--no-fork", "-s", file, "sleep", "30"});
        EXPECT_TRUE(p->waitForStarted());
        // A started process does not yet hold its lock, so this polls until the lock is visible
        // from here, for at most 100 x 20 ms = 2 seconds. Without the wait a test could reach the
        // table before it is held.
        for (int i = 0; i < 100 && !paradox::ParadoxLock::heldElsewhere(file); ++i)
            QThread::msleep(20);
        return p;
    }

    QTemporaryDir data_;
};

TEST_F(ParadoxMaintenanceTest, RecriarIndicesNamesIndexesAfterTheirFieldsCutTo15)
{
    // The rows go in out of order and with mixed case, so the search for ALFA further down can
    // succeed only through an index that ignores case.
    createClients("CLIENTES", {{"0002", "beta"}, {"0001", "Alfa"}});
    ParadoxTable t(folder(), "CLIENTES");
    RecriarIndices(t, {"CODIGO", "NOME;CODIGO", "NOME;CODIGO;NOME"}, folder(), 1, "Clientes");
    EXPECT_EQ(boxes_->count(), 0);
    t.open();
    // A name is "i_" plus the field names without their separators. The third would be
    // i_NOMECODIGONOME, 16 characters, and loses its last letter to fit 15.
    EXPECT_EQ(t.indexNames(), QStringList({"i_CODIGO", "i_NOMECODIGO", "i_NOMECODIGONOM"}));
    EXPECT_TRUE(t.indexDefs()[0].primary);
    EXPECT_TRUE(t.indexDefs()[1].caseInsensitive);
    EXPECT_EQ(ContarIndices(t), 3);
    t.setIndexName("i_NOMECODIGO");
    EXPECT_TRUE(t.findKey({"ALFA"}));
    EXPECT_EQ(t.text("CODIGO"), "0001");
    EXPECT_TRUE(fileExists("CLIENTES.px"));
    EXPECT_EQ(ApplicationHint::text(), "");

    // A primary index on a field that is not leading is reported, not thrown.
    t.close();
    // The first entry of the list becomes the primary index, and a primary key has to start at the
    // first field. NOME is the second field, so the engine refuses it and the routine turns the
    // error into a box.
    RecriarIndices(t, {"NOME"}, folder(), 1, "Clientes");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.startsWith("Ocorreu um Erro na Criação dos Índices de Clientes\n"));
}

TEST_F(ParadoxMaintenanceTest, SfTablesRegenerateTheirOwnIndexesAndIgnoreTheList)
{
    // The key on CODIGO is part of the table itself, so the .px file removed next can be
    // regenerated from the table alone.
    createClients("SFCLIENTES", {{"0002", "b"}, {"0001", "a"}}, 1);
    QFile::remove(paradox::resolveFile(folder(), "SFCLIENTES.px"));
    ParadoxTable t(folder(), "SFCLIENTES");
    // NOME as first entry would be reported as an error on an ordinary table, as in the test
    // above. No box here shows that the list was not applied.
    RecriarIndices(t, {"NOME", "CODIGO;NOME"}, folder(), 1, "SF");
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_TRUE(fileExists("SFCLIENTES.px"));
    t.open();
    ASSERT_EQ(t.indexDefs().size(), 1);
    EXPECT_EQ(t.indexDefs()[0].fields, QStringList({"CODIGO"}));
    // The rebuild must hand the table back in shared mode, otherwise later users of the same
    // object would lock others out.
    EXPECT_FALSE(t.exclusive());
}

TEST_F(ParadoxMaintenanceTest, ATableAnotherProcessHoldsIsReportedInMode3Only)
{
    createClients("CLIENTES", {{"0001", "a"}});
    auto holder = holdOpen("CLIENTES.db");
    ParadoxTable t(folder(), "CLIENTES");
    // The same held table is tried with mode 1 and then mode 3. Both leave the indexes alone, but
    // mode 1 stays silent, so a caller using it gets no sign that the work was skipped.
    RecriarIndices(t, {"CODIGO"}, folder(), 1, "Clientes");
    EXPECT_EQ(boxes_->count(), 0);
    RecriarIndices(t, {"CODIGO"}, folder(), 3, "Clientes");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Arquivo Clientes deve estar fechado.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    // The holder must be gone before the table is opened again; waitForFinished makes sure its
    // lock has been released by then.
    holder->kill();
    holder->waitForFinished();
    t.open();
    EXPECT_TRUE(t.indexDefs().isEmpty());  // nothing was rebuilt
}

TEST_F(ParadoxMaintenanceTest, PrimaryAndSecondaryIndexCreationOnMissingAndExistingTables)
{
    ParadoxTable t;
    // A missing table counts as success for both functions, and neither may create a file while
    // finding that out.
    EXPECT_TRUE(CriarIndicePrimario(t, "NADA", "CODIGO", folder()));
    EXPECT_TRUE(CriarIndiceSecundario("i_X", "NADA", "CODIGO", folder()));
    EXPECT_TRUE(QDir(folder()).isEmpty());

    createClients("CLIENTES", {{"0002", "b"}, {"0001", "a"}});
    // The table name is accepted with its extension here and without it in the next call. The
    // primary index takes the table's name, CLIENTES, while the secondary keeps the name it was
    // given.
    EXPECT_TRUE(CriarIndicePrimario(t, "CLIENTES.DB", "CODIGO", folder()));
    EXPECT_TRUE(CriarIndiceSecundario("NomeIdx", "CLIENTES", "NOME", folder()));
    EXPECT_FALSE(t.exclusive());
    t.open();
    EXPECT_EQ(t.indexNames(), QStringList({"CLIENTES", "NomeIdx"}));
    // Unlike the secondary indexes made by RecriarIndices, one made by CriarIndiceSecundario
    // respects case.
    EXPECT_FALSE(t.indexDefs()[1].caseInsensitive);
    EXPECT_THROW(ExecutarSqlLocal(folder(), "DROP TABLE CLIENTES"), paradox::ParadoxError);
}

// Every file under the folder, by its path inside it, with its size, and
// each table as the engine reads it back: its fields, key and indexes (the
// headers also hold the writing process's memory addresses, which differ
// from one write to another).
QStringList tablesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        out << QDir(folder).relativeFilePath(f) + " " + QString::number(QFileInfo(f).size());
        // Index and other files contribute just their path and size; a table also gets lines for
        // its structure.
        if (!f.endsWith(".db", Qt::CaseInsensitive))
            continue;
        const paradox::TableData t = paradox::readTable(f);
        QString d = QString("  key %1 %2 rows %3:").arg(t.keyFieldCount).arg(t.primaryIndexName).arg(t.rows.size());
        for (const FieldDef& c : t.fields)
            d += QString(" %1/%2/%3/%4").arg(c.name).arg(int(c.type)).arg(c.size).arg(c.required);
        out << d;
        for (const paradox::IndexDef& i : t.secondary)
            out << QString("  index %1 (%2) %3 %4").arg(i.name, i.fields.join(';')).arg(i.primary).arg(i.caseInsensitive);
    }
    // Directory iteration has no guaranteed order, so two equal folders could list differently
    // without the sort. The detail lines begin with blanks and therefore gather ahead of the file
    // lines, which does no harm to a comparison of whole lists.
    out.sort();
    return out;
}

TEST_F(ParadoxMaintenanceTest, ATableCreatedWithItsIndexesIsTheOneCreatedAndThenIndexed)
{
    // Each case builds the same table in two folders: in antes by creating it and then calling
    // RecriarIndices, in depois by one call to CriarTabelaIndexada. The folders must then match in
    // files, sizes, structure and number of messages.
    const QList<FieldDef> campos{{"Lc_Reg", FieldType::Long, 0, false},
                                 {"Lc_Cta", FieldType::Alpha, 7, false},
                                 {"Lc_Dta", FieldType::Date, 0, false},
                                 {"Lc_Historico", FieldType::Alpha, 40, false}};
    // In the case of names cut alike, i_Lc_Historico already takes 14 characters, so one letter
    // more fits and both composite indexes end up as i_Lc_HistoricoL.
    struct Caso {
        const char* nome;
        QStringList indices;
        bool antiga;  // an older table of the name, with its index files and strays below
    } casos[] = {
        {"fields spelled otherwise", {"lc_reg", "LC_CTA;lc_dta", "Lc_Dta"}, false},
        // "i_Lc_Historico..." cut to 15: the later index takes the name.
        {"names cut alike", {"Lc_Reg", "Lc_Historico;Lc_Cta", "Lc_Historico;Lc_Dta", "Lc_Cta"}, false},
        {"no index", {}, false},
        {"over an older table", {"Lc_Reg", "Lc_Cta"}, true},
        // Not made in the one write: made as before, reported as before.
        {"a field it lacks", {"Lc_Reg", "Lc_Nada"}, false},
        {"a primary index off the first fields", {"Lc_Cta"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir antes, depois;
        for (const QString& pasta : {antes.path(), depois.path()}) {
            if (!c.antiga)
                continue;
            // Both folders get the same older table, with fewer fields, and a file of the same
            // base name in a subfolder. The comparison thus also covers what creation does with
            // files that were there before.
            ParadoxTable velha(pasta, "LC0125");
            velha.setFieldDefs({{"Lc_Reg", FieldType::Long, 0, false}, {"Lc_Cta", FieldType::Alpha, 7, false}});
            velha.createTable();
            RecriarIndices(velha, {"Lc_Reg", "Lc_Cta"}, pasta, 1, "Velha");
            ASSERT_TRUE(QDir(pasta).mkpath("sub"));
            QFile stray(pasta + "/sub/LC0125.XG0");
            ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
        }
        // boxes_ keeps counting through all the cases, so each one measures from its own starting
        // point, taken after the older table is prepared.
        const int caixas = int(boxes_->count());
        {
            // The block ends the life of this handle before the files are compared. Creation runs
            // in exclusive mode, which is switched off again before the indexes are built.
            ParadoxTable t(antes.path(), "LC0125");
            t.setFieldDefs(campos);
            t.setExclusive(true);
            t.createTable();
            t.setExclusive(false);
            RecriarIndices(t, c.indices, antes.path(), 1, "Lançamentos");
        }
        const int caixasAntes = int(boxes_->count()) - caixas;
        CriarTabelaIndexada(depois.path(), "LC0125", campos, c.indices, "Lançamentos");
        // The left side is the number of boxes shown by the second way alone. If caixas is 0 and
        // the first way showed 1, the count must now be 2, since 2 - 0 - 1 = 1.
        EXPECT_EQ(int(boxes_->count()) - caixas - caixasAntes, caixasAntes);
        EXPECT_EQ(ApplicationHint::text(), "");
        EXPECT_EQ(tablesUnder(depois.path()), tablesUnder(antes.path()));
        ParadoxTable t(depois.path(), "LC0125");
        t.open();
        EXPECT_FALSE(t.exclusive());
        EXPECT_EQ(t.recordCount(), 0);
    }
}

TEST_F(ParadoxMaintenanceTest, SequentialInsertPostsZeroPaddedCodesAndWarnsAfterFourFailures)
{
    {
        ParadoxTable t(folder(), "SEQ");
        t.setFieldDefs({{"CODIGO", FieldType::Alpha, 6, false}});
        t.createTable(1);
        t.open();
        QString code;
        // An empty table has 0 as its highest value, so the first code is 1, padded with zeros to
        // the six characters of the field. The next call finds 1 and posts 2.
        ASSERT_TRUE(IncluirRegistroSequencial(t, "CODIGO", code));
        EXPECT_EQ(code, "000001");
        ASSERT_TRUE(IncluirRegistroSequencial(t, "CODIGO", code));
        EXPECT_EQ(code, "000002");
        EXPECT_EQ(MaiorValorCampo(t, "CODIGO"), 2);
    }
    // Every new row repeats the empty key of the row already there.
    ParadoxTable t(folder(), "REQ");
    // The key is NOME, the first field, which the sequential insert does not fill. CODIGO could go
    // on to 000008 without trouble; it is the repeated empty NOME that makes each post fail.
    t.setFieldDefs({{"NOME", FieldType::Alpha, 6, false}, {"CODIGO", FieldType::Alpha, 6, false}});
    t.createTable(1);
    t.open();
    EXPECT_EQ(MaiorValorCampo(t, "CODIGO"), 0);
    t.append();
    t.setValue("CODIGO", "000007");
    t.post();
    // A marker value, to prove that a failed insert leaves the caller's code untouched.
    QString code = "kept";
    EXPECT_FALSE(IncluirRegistroSequencial(t, "CODIGO", code));
    EXPECT_EQ(code, "kept");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->last().text, "Não foi possível incluir um novo registro no momento.\rTente novamente.\r"
                                   "Mensagem: Key violation.");
    EXPECT_EQ(t.recordCount(), 1);
}

// Starts from a keyed CLI table whose NOME has 10 characters and describes a target where NOME has
// 30 and CIDADE is new. Individual tests then change conv_ before running it, so they depend on
// these values.
class TConverteTableTest : public ParadoxMaintenanceTest {
protected:
    void SetUp() override
    {
        ParadoxMaintenanceTest::SetUp();
        createClients("CLI", {{"0001", "Ana"}, {"0002", "Bruno"}}, 1);
        conv_.SetCaminho(folder() + "/");
        conv_.SetTabela("CLI");
        conv_.SetTabelaAntiga("KCLI");
        conv_.SetTabelaTemporaria("tmpCLI");
        conv_.SetDescricao("Clientes");
        conv_.SetCamposChave("CODIGO");
        // Indices is filled from 0, while Campos below is filled from 1 and its entry 0 stays
        // unused here.
        conv_.Indices[0] = "CODIGO";
        conv_.Indices[1] = "NOME";
        conv_.Campos[1] = {1, "CODIGO", FieldType::Alpha, 4, false};
        conv_.Campos[2] = {2, "NOME", FieldType::Alpha, 30, false};
        conv_.Campos[3] = {3, "CIDADE", FieldType::Alpha, 20, false};
    }
    QStringList names()
    {
        // A fresh handle is used on purpose: it shows that the table on disk can be opened and
        // read, whatever conv_ did before.
        ParadoxTable t(folder(), "CLI");
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.text("CODIGO") + "=" + t.text("NOME");
        return out;
    }
    QStringList leftovers() const
    {
        // These patterns cover the swap backups, the work copy and the temporary table named in
        // SetUp. A finished conversion must leave none of them.
        return QDir(folder()).entryList({"*.bak", "KCLI*", "tmpCLI*"}, QDir::Files);
    }

    TConverteTable conv_;
};

TEST_F(TConverteTableTest, ConvertsToTheNewStructureKeepingRowsAndReportingProgress)
{
    EXPECT_TRUE(conv_.PrecisaConverter());
    QStringList hints;
    // The hint text is the channel for progress, and the prefix is matched exactly as the
    // converter spells it. Other hints are ignored.
    ApplicationHint::setWatcher([&](const QString& h) {
        if (h.startsWith("Pogresso"))
            hints << h;
    });
    EXPECT_TRUE(conv_.Converter());
    // The watcher holds a reference to the local hints, so it has to be removed before that list
    // goes out of scope.
    ApplicationHint::setWatcher({});
    EXPECT_EQ(boxes_->count(), 0);
    // The maximum is the row count, 2, but the position runs on to 3, one past the last row.
    EXPECT_EQ(hints, QStringList({"PogressoMax2", "PogressoPos1", "PogressoPos2", "PogressoPos3"}));
    EXPECT_EQ(names(), QStringList({"0001=Ana", "0002=Bruno"}));
    ParadoxTable t(folder(), "CLI");
    t.open();
    EXPECT_EQ(t.field("NOME").size, 30);
    EXPECT_TRUE(t.hasField("CIDADE"));
    EXPECT_EQ(t.indexNames(), QStringList({"i_CODIGO", "i_NOME"}));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    t.close();
    EXPECT_FALSE(conv_.PrecisaConverter());

    // Only the first 25 characters of a name are compared.
    conv_.Campos[3].Nome = "CIDADE" + QString(19, 'X');
    // CIDADE plus 19 letters is exactly 25 characters, so the whole name is compared and the
    // difference is noticed.
    EXPECT_TRUE(conv_.PrecisaConverter());
    conv_.Campos[3].Nome = "CIDADE";
    // This name has exactly 25 characters. The longer one set after the conversion begins with the
    // same 25, so no new conversion is asked for.
    conv_.Campos[4] = {4, "CIDADE_COM_UM_NOME_LONGO_", FieldType::Alpha, 5, false};
    ASSERT_TRUE(conv_.Converter());
    conv_.Campos[4].Nome = "CIDADE_COM_UM_NOME_LONGO_E_MAIS";
    EXPECT_FALSE(conv_.PrecisaConverter());
}

TEST_F(TConverteTableTest, DroppingAFieldStopsAtTheFirstRowAndLeavesTheTableAsItWasNamingIt)
{
    conv_.Campos[2] = {};  // NOME is gone: setting it on the new row fails
    // The index on NOME has to go as well, so that the failure comes from copying the row and not
    // from an index on a missing field.
    conv_.Indices[1].clear();
    EXPECT_FALSE(conv_.Converter());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na conversão do arquivo de Clientes. Tente novamente.\n"
                                               "CLI: Linha 1, campo NOME"))
        << boxes_->last().text.toStdString();
    // Rows are numbered from 1, so this is the first row of the table, the same number as in the
    // message.
    EXPECT_EQ(conv_.LinhaFalha(), 1);
    EXPECT_EQ(names(), QStringList({"0001=Ana", "0002=Bruno"}));
    ParadoxTable t(folder(), "CLI");
    t.open();
    EXPECT_EQ(t.field("NOME").size, 10);
    EXPECT_FALSE(t.hasField("CIDADE"));
    EXPECT_TRUE(fileExists("KCLI.db"));  // the work copy stays for a look
}

TEST_F(TConverteTableTest, AnEarlierWorkCopyIsKeptUnderADatedName)
{
    // Puts a file where the converter keeps its work copy, as an interrupted run would have left
    // it.
    QFile::copy(paradox::resolveFile(folder(), "CLI.db"), QDir(folder()).filePath("KCLI.Db"));
    conv_.RenomearBackup();
    const QStringList dated = QDir(folder()).entryList({"KCLI*"}, QDir::Files);
    // Exactly one match means that the file was renamed; a copy would have left KCLI.Db as a
    // second one.
    ASSERT_EQ(dated.size(), 1);
    EXPECT_TRUE(QRegularExpression(R"(^KCLI\d{12}\.Db$)").match(dated.first()).hasMatch())
        << dated.first().toStdString();
    // After the four letters of KCLI come 12 digits with a two-digit year. Putting 20 in front
    // gives the 14 digits the format needs, so 240131093000 is read as 20240131093000.
    const QString stamp = dated.first().mid(4, 12);
    const QDateTime when = QDateTime::fromString("20" + stamp, "yyyyMMddhhmmss");
    // The name was stamped a moment before this check, so a few seconds of difference are allowed.
    EXPECT_LE(std::abs(when.secsTo(QDateTime::currentDateTime())), 5);
}

// A conversion killed in the middle of putting the new files in place leaves
// the old table readable; the next run undoes the half swap and converts.
TEST_F(TConverteTableTest, AConversionKilledHalfWayLeavesTheOriginalReadable)
{
    // The folder is not reset between rounds: the second and third conversions start from what the
    // previous kill left behind, so recovery is exercised here too and not just by the last run.
    for (const QString& stopAt : {QString("backup"), QString("moved .px"), QString("before-data")}) {
        SCOPED_TRACE(stopAt.toStdString());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The hook is set in the child's copy of the memory and never reaches the parent.
            // _exit skips destructors, which both imitates a sudden death and keeps the child from
            // removing the temporary folder that the parent still needs.
            TConverteTable::stepHookForTesting = [&](const QString& step) {
                if (step == stopAt)
                    _exit(7);
            };
            conv_.Converter();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        // 7 comes from the hook and 0 from a conversion that ran to its end, so this fails if a
        // step is renamed and no longer reached.
        EXPECT_EQ(WEXITSTATUS(status), 7);

        EXPECT_EQ(names(), QStringList({"0001=Ana", "0002=Bruno"}));
        ParadoxTable t(folder(), "CLI");
        t.open();
        EXPECT_EQ(t.field("NOME").size, 10);
    }
    EXPECT_TRUE(conv_.Converter());
    EXPECT_EQ(names(), QStringList({"0001=Ana", "0002=Bruno"}));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    ParadoxTable t(folder(), "CLI");
    t.open();
    EXPECT_EQ(t.field("NOME").size, 30);
}

}  // namespace
}  // namespace kv
