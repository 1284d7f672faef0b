/*
 * Works out where the running program sits, which module it acts as and which folders hold its INI
 * files and user data. Unless an override or the environment decides first, the module code and
 * INI folder derive from executablePath(), so a path set for tests moves them too. Both overrides
 * are process-wide, and an empty one counts as not set.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

namespace {

QString& executablePathOverride()
{
    static QString path;
    return path;
}

QString& moduleOverride()
{
    static QString code;
    return code;
}

QString environmentFolder(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    // A value of blanks alone counts as unset. cleanPath drops a trailing slash, so "/opt/kv/"
    // gives "/opt/kv".
    return value.trimmed().isEmpty() ? QString() : QDir::cleanPath(value);
}

}  // namespace

QString executablePath()
{
    if (!executablePathOverride().isEmpty())
        return executablePathOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Before the application object exists (static initialisation, tools).
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString executableFolder()
{
    const QString folder = QFileInfo(executablePath()).absolutePath();
    // The slash is added only when missing, because a program in the root folder already yields
    // "/".
    return QDir::toNativeSeparators(folder.endsWith(u'/') ? folder : folder + u'/');
}

QString moduleCode()
{
    if (!moduleOverride().isEmpty())
        return moduleOverride();
    // The part of the file name up to its first point, so "kvm01.exe" and
    // "kvm01" are the same program.
    const QString name = QFileInfo(executablePath()).fileName();
    return name.section(u'.', 0, 0).toUpper();
}

QString iniFolder()
{
    const QString home = environmentFolder("KORVANE_HOME");
    if (!home.isEmpty())
        return home;
    return QFileInfo(executablePath()).absolutePath();
}

QString iniFilePath(const QString& fileName)
{
    return QDir(iniFolder()).filePath(fileName);
}

QString homeFolder()
{
    const QString home = environmentFolder("KORVANE_HOME");
    if (!home.isEmpty())
        return home;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("korvane"));
}

void actForModule(const QString& code)
{
    moduleOverride() = code.trimmed().toUpper();
}

void setExecutablePathForTesting(const QString& path)
{
    executablePathOverride() = path;
}

}  // namespace kv
