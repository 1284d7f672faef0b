#include "platform/FolderFiles.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace kv {
namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// The accounts table of `pasta`, keyed by its code, made empty.
void criarContas(const QString& pasta)
{
    paradox::ParadoxTable criar(pasta, "Contas");
    criar.setFieldDefs({{"Codigo", paradox::FieldType::Alpha, 10, false},
                        {"Nome", paradox::FieldType::Alpha, 20, false}});
    criar.createTable(1);
}

// Posts a row of code `codigo` on a table handle of its own, opened and
// closed around it.
void postarNoutra(const QString& pasta, const char* codigo)
{
    paradox::ParadoxTable outra(pasta, "Contas");
    outra.open();
    outra.append();
    outra.setValue("Codigo", codigo);
    outra.post();
    outra.close();
}

// A folder of every kind of entry a year's folder could hold: the listing is
// the one Qt's own gives, name for name and in its order.
TEST(FolderFiles, ListsWhatTheQtListingListsInItsOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    for (const char* n : {"LC012025.DB", "Lc012025.XG0", "lc012025.px", ".oculto", "b.db", "B.db", "a b.txt",
                          "ção.db", "~kvj1_2~.jnl"})
        touch(d.filePath(QString::fromUtf8(n)));
    ASSERT_TRUE(d.mkdir("Sub.db"));
    ASSERT_EQ(::symlink(QFile::encodeName(d.filePath("b.db")).constData(),
                        QFile::encodeName(d.filePath("ligado.db")).constData()),
              0);
    ASSERT_EQ(::symlink("nada-aqui", QFile::encodeName(d.filePath("perdido.db")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(d.filePath("Sub.db")).constData(),
                        QFile::encodeName(d.filePath("pasta.lnk")).constData()),
              0);

    const QStringList esperado = d.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(folderFileNames(dir.path()), esperado);
    EXPECT_TRUE(esperado.contains("ligado.db"));
    EXPECT_FALSE(esperado.contains("perdido.db"));
    EXPECT_FALSE(esperado.contains("Sub.db"));
    EXPECT_TRUE(folderFileNames(d.filePath("nao-existe")).isEmpty());
}

// A table's files are found by name without regard to case, "?" and "*" in
// the extensions standing for any character and any run of them.
TEST(FolderFiles, TableFilesMatchTheirNameAndExtensionsWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    for (const char* n : {"LC012025.DB", "Lc012025.XG0", "lc012025.xg1", "LC012025.YG12", "Lc012025.px",
                          "LC0120250.DB", "LC012025.DBX", "LC01202.DB", "RC012025.DB", "LC012025.mb"})
        touch(d.filePath(QString::fromUtf8(n)));
    const auto nomes = [&](const QString& base, const QStringList& ext) {
        QStringList out;
        for (const QString& f : paradox::filesOfTable(dir.path(), base, ext))
            out << QFileInfo(f).fileName();
        return out;
    };
    const struct {
        QString base;
        QStringList extensoes;
        QStringList achados;
    } casos[] = {
        {"Lc012025", {".db"}, {"LC012025.DB"}},
        {"lc012025", {".XG?"}, {"Lc012025.XG0", "lc012025.xg1"}},
        {"LC012025", {".X*", ".Y*"}, {"LC012025.YG12", "Lc012025.XG0", "lc012025.xg1"}},
        {"LC012025", {".db", ".px", ".mb"}, {"LC012025.DB", "LC012025.mb", "Lc012025.px"}},
        {"LC01202?", {".DB"}, {"LC012025.DB"}},
        {"?C012025", {".DB"}, {"LC012025.DB", "RC012025.DB"}},
        {"LC012025", {".D?"}, {"LC012025.DB"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(nomes(c.base, c.extensoes), c.achados) << c.base.toStdString() << " "
                                                          << c.extensoes.join(',').toStdString();
    EXPECT_EQ(QFileInfo(paradox::resolveFile(dir.path(), "rc012025.db")).fileName(), "RC012025.DB");
    EXPECT_EQ(QFileInfo(paradox::resolveFile(dir.path(), "NOVA.db")).fileName(), "NOVA.db");
}

// A table held open sees a change another writer made to its file, as a
// table whose file is named in another case does.
TEST(FolderFiles, AnOpenTableSeesItsFileChangedUnderIt)
{
    for (const QString& nome : {QStringLiteral("Contas"), QStringLiteral("CONTAS")}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        criarContas(dir.path());
        if (nome != "Contas")
            ASSERT_TRUE(QFile::rename(QDir(dir.path()).filePath("Contas.db"), QDir(dir.path()).filePath("CONTAS.DB")));

        paradox::ParadoxTable nossa(dir.path(), "Contas");
        nossa.open();
        postarNoutra(dir.path(), "B");
        nossa.append();
        nossa.setValue("Codigo", "A");
        nossa.post();
        EXPECT_EQ(nossa.recordCount(), 2) << nome.toStdString();
        nossa.close();
    }
}

// A table held shared and then made exclusive (an index added while it is
// open) reads first what another holder wrote meanwhile; held exclusive, its
// own rows are the file's.
TEST(FolderFiles, ATableMadeExclusiveReadsWhatAnotherHolderWroteBefore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    criarContas(dir.path());

    paradox::ParadoxTable nossa(dir.path(), "Contas");
    nossa.open();
    postarNoutra(dir.path(), "B");
    nossa.addIndex({"porNome", {"Nome"}, false, true});
    EXPECT_EQ(nossa.recordCount(), 1);
    for (const char* c : {"A", "C"}) {
        nossa.append();
        nossa.setValue("Codigo", c);
        nossa.post();
    }
    nossa.close();
    paradox::ParadoxTable ler(dir.path(), "Contas");
    ler.open();
    EXPECT_EQ(ler.recordCount(), 3);
}

}  // namespace
}  // namespace kv
