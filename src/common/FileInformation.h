#pragma once

#include <QDateTime>
#include <QString>

// Dates, version texts and folders of files on disk.
namespace kv {

// What LerVersaoArquivo knows about a file. There are no version resources on
// this platform: the running program's own file carries the application's
// name and version (QCoreApplication) in ProductName/FileDescription/
// InternalName/OriginalFileName and FileVersion/ProductVersion; any other file
// only gets its type name and, when executable, the type text "Application".
struct TFileVersionInfo {
    QString fileType;  // the desktop's type name of the file (at most 80 characters)
    QString companyName;
    QString fileDescription;
    QString fileVersion;
    QString internalName;
    QString legalCopyRight;
    QString legalTradeMarks;
    QString originalFileName;
    QString productName;
    QString productVersion;
    QString comments;
    QString specialBuild;
    QString privateBuild;
    QString fileTypeText;  // "Application" for an executable, else empty
    bool debugBuild = false;
    bool preRelease = false;
    bool specialBuildFlag = false;
    bool privateBuildFlag = false;
    bool patched = false;
    bool infoInferred = false;
};

// Clears `info` and fills what is known of `arquivo`.
void LerVersaoArquivo(const QString& arquivo, TFileVersionInfo& info);

// The file's last-write date and time; an invalid QDateTime when the file
// cannot be opened for reading.
QDateTime DataArquivo(const QString& arquivo);

// Creates every missing level of the folder. A separator is appended to
// `caminho` when it lacks one (the caller's variable keeps it). A level that
// cannot be created shows the warning "Problemas na criação do diretório:"
// with that path, captioned with the module name, and the walk goes on.
// True when every level exists at the end.
bool CriarDiretorio(QString& caminho);

}  // namespace kv
