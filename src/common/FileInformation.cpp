/*
 * Reads the type, version and date of a file through Qt and creates folder paths level by level.
 * The functions share no state. A missing file gives cleared or invalid results instead of an
 * error, and only the folder walk shows messages.
 */
#include "common/FileInformation.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace kv {

void LerVersaoArquivo(const QString& arquivo, TFileVersionInfo& info)
{
    // The whole record is reset first, so the early returns below leave no values of a file read
    // before.
    info = TFileVersionInfo{};
    const QFileInfo arquivoInfo(arquivo);
    if (!arquivoInfo.exists())
        return;
    info.fileType = QMimeDatabase().mimeTypeForFile(arquivoInfo).comment().left(80);
    if (!arquivoInfo.isFile() || !arquivoInfo.isExecutable())
        return;
    info.fileTypeText = QStringLiteral("Application");
    // Canonical paths resolve symbolic links, so the program is recognised as itself even when
    // named through a link.
    if (arquivoInfo.canonicalFilePath() != QFileInfo(executablePath()).canonicalFilePath())
        return;
    const QString nome = QCoreApplication::applicationName();
    const QString versao = QCoreApplication::applicationVersion();
    info.companyName = QCoreApplication::organizationName();
    info.fileDescription = nome;
    info.internalName = nome;
    info.originalFileName = arquivoInfo.fileName();
    info.productName = nome;
    info.fileVersion = versao;
    info.productVersion = versao;
}

QDateTime DataArquivo(const QString& arquivo)
{
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        return QDateTime();
    const QDateTime data = QFileInfo(file).lastModified();
    file.close();
    return data;
}

bool CriarDiretorio(QString& caminho)
{
    if (!caminho.endsWith(u'/') && !caminho.endsWith(u'\\'))
        caminho += u'/';
    bool resultado = true;
    for (qsizetype i = 0; i < caminho.size(); ++i) {
        const QChar c = caminho.at(i);
        if (c != u'/' && c != u'\\')
            continue;
        // The level keeps its separator: "/a/b/" is tested as "/a/" and then "/a/b/", while i == 0
        // is the root and needs no test.
        const QString nivel = caminho.left(i + 1);
        if (i == 0 || QFileInfo(nivel).isDir())
            continue;
        if (!QDir().mkdir(nivel)) {
            MessageService::warning(PegarNomeModulo(),
                                    QStringLiteral("Problemas na criação do diretório:\n") + nivel);
            // One failure settles the result, and each missing level below it then fails and warns
            // as well.
            resultado = false;
        }
    }
    return resultado;
}

}  // namespace kv
