#include "platform/Secrets.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

namespace kv {

QString Secrets::settingsFile()
{
    const QString fromEnv = qEnvironmentVariable("KORVANE_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(homeFolder()).filePath("korvane.conf");
}

QString Secrets::value(const char* envName, const QString& settingsKey, const QString& fallback)
{
    if (qEnvironmentVariableIsSet(envName))
        return qEnvironmentVariable(envName);
    QSettings settings(settingsFile(), QSettings::IniFormat);
    return settings.value(settingsKey, fallback).toString();
}

QString Secrets::databaseUser()
{
    return value("KORVANE_DB_USER", "database/user", "NGKTEB");
}

QString Secrets::databasePassword()
{
    return value("KORVANE_DB_PASSWORD", "database/password");
}

QString Secrets::serverAdminPassword()
{
    return value("KORVANE_DB_ADMIN_PASSWORD", "database/adminPassword");
}

QString Secrets::secondDatabase()
{
    return value("KORVANE_SECOND_DATABASE", "second/database");
}

QString Secrets::secondUser()
{
    return value("KORVANE_SECOND_USER", "second/user", databaseUser());
}

QString Secrets::secondPassword()
{
    return value("KORVANE_SECOND_PASSWORD", "second/password", databasePassword());
}

quint16 Secrets::scramblingKey()
{
    bool ok = false;
    const uint key = value("KORVANE_SCRAMBLING_KEY", "security/scramblingKey").trimmed().toUInt(&ok, 0);
    return ok && key <= 255 ? static_cast<quint16>(key) : 0;
}

bool Secrets::ensureSettingsFile(QString* error)
{
    const QString file = settingsFile();
    if (QFileInfo::exists(file))
        return true;
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) {
            if (error)
                *error = f.errorString();
            return false;
        }
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("database/user", "NGKTEB");
    settings.setValue("database/password", "");
    settings.setValue("database/adminPassword", "");
    settings.setValue("security/scramblingKey", QRandomGenerator::system()->bounded(1, 256));
    settings.sync();
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return settings.status() == QSettings::NoError;
}

}  // namespace kv
