/*
 * Exercises the file helpers on real files in the test's private home folder: reading a
 * modification time, creating nested folders and filling a version record. The folder and version
 * helpers write into the variable passed to them, so the tests check that variable after each
 * call. Failures show up as message boxes, which are counted through the shared recorder.
 */
#include "common/FileInformation.h"
#include "platform/AppPaths.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv::test {
namespace {

class FileInformationTest : public IsolatedTest {};

TEST_F(FileInformationTest, DataArquivoIsTheLastWriteTime)
{
    const QString path = home() + "/a.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // The buffered byte must reach the file before the time is set; written at close, it would
    // move the modification time to now.
    file.flush();
    const QDateTime quando(QDate(2021, 7, 4), QTime(13, 45, 10));
    ASSERT_TRUE(file.setFileTime(quando, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(DataArquivo(path), quando);
    EXPECT_FALSE(DataArquivo(home() + "/none.txt").isValid());
}

TEST_F(FileInformationTest, CriarDiretorioCreatesEveryLevel)
{
    // The path is a variable because the call changes it, adding the closing separator.
    QString caminho = home() + "/a/b/c";
    EXPECT_TRUE(CriarDiretorio(caminho));
    EXPECT_EQ(caminho, home() + "/a/b/c/");
    EXPECT_TRUE(QFileInfo(home() + "/a/b/c").isDir());
    EXPECT_EQ(boxes_->count(), 0);

    // An existing folder: true, and only the separator is added.
    QString existente = home();
    EXPECT_TRUE(CriarDiretorio(existente));
    EXPECT_EQ(existente, home() + "/");
    QString comBarra = home() + "/a/";
    EXPECT_TRUE(CriarDiretorio(comBarra));
    EXPECT_EQ(comBarra, home() + "/a/");
}

TEST_F(FileInformationTest, CriarDiretorioWarnsForEachLevelItCannotCreate)
{
    // A plain file stands where the first folder should be, so the levels x and y below it fail
    // too: three levels, three warnings.
    QFile arquivo(home() + "/ocupado");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    QString caminho = home() + "/ocupado/x/y";
    EXPECT_FALSE(CriarDiretorio(caminho));
    // A file is no folder; the walk goes on after the first failure.
    ASSERT_EQ(boxes_->count(), 3);
    const QString texto = QString::fromUtf8("Problemas na criação do diretório:\n");
    EXPECT_EQ(boxes_->shown().at(0).kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->shown().at(0).text, texto + home() + "/ocupado/");
    EXPECT_EQ(boxes_->shown().at(1).text, texto + home() + "/ocupado/x/");
    EXPECT_EQ(boxes_->shown().at(2).text, texto + home() + "/ocupado/x/y/");
}

TEST_F(FileInformationTest, LerVersaoArquivo)
{
    QCoreApplication::setApplicationVersion("3.1.4");
    TFileVersionInfo info;
    // Old text in the record shows that the call clears fields it does not fill.
    info.comments = "left over";
    LerVersaoArquivo(executablePath(), info);
    EXPECT_EQ(info.fileVersion, "3.1.4");
    EXPECT_EQ(info.productVersion, "3.1.4");
    EXPECT_EQ(info.fileTypeText, "Application");
    EXPECT_EQ(info.originalFileName, QFileInfo(executablePath()).fileName());
    EXPECT_TRUE(info.comments.isEmpty());
    // The application version belongs to the whole process, so it is emptied again for later
    // tests.
    QCoreApplication::setApplicationVersion(QString());

    const QString texto = home() + "/nota.txt";
    QFile file(texto);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("texto\n");
    file.close();
    // The record still holds the executable's data, so the empty version below proves a fresh
    // start.
    LerVersaoArquivo(texto, info);
    EXPECT_FALSE(info.fileType.isEmpty());
    EXPECT_TRUE(info.fileTypeText.isEmpty());
    EXPECT_TRUE(info.fileVersion.isEmpty());

    LerVersaoArquivo(home() + "/none", info);
    EXPECT_TRUE(info.fileType.isEmpty());
}

}  // namespace
}  // namespace kv::test
