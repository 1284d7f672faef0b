/*
 * Looks up settings in the environment first and then in an INI file, and creates that file when
 * it is missing. The getters go through value(), which keeps no copy, so a changed variable takes
 * effect on the next call. scramblingKey() turns an unusable key into 0, the same as a real 0;
 * only scramblingKeyProblem() tells the two apart, so ask it before relying on the key.
 */
#include "platform/Secrets.h"

#include "platform/AppPaths.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>

namespace kv {

QString Secrets::settingsFile()
{
    // An empty variable counts as unset here, unlike in value().
    const QString fromEnv = qEnvironmentVariable("KORVANE_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(homeFolder()).filePath("korvane.conf");
}

QString Secrets::value(const char* envName, const QString& settingsKey, const QString& fallback)
{
    // A variable set to nothing still wins, so an empty password can override the file's.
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
    // The fallback is itself a full lookup: KORVANE_DB_USER, then database/user in the file, then
    // the default.
    return value("KORVANE_SECOND_USER", "second/user", databaseUser());
}

QString Secrets::secondPassword()
{
    return value("KORVANE_SECOND_PASSWORD", "second/password", databasePassword());
}

QString Secrets::fleetPassword()
{
    return value("KORVANE_FLEET_PASSWORD", "fleet/password");
}

namespace {

// Decimal digits only: "010" is ten, and "0x10" or "0b11" are no keys (read
// with C's prefixes they silently became other numbers).
bool validKey(const QString& text, uint* key)
{
    const QString digits = text.trimmed();
    // Three digits at most, so toUInt() cannot overflow. "256" passes here and fails the range
    // check below with *key already written, so callers must go by the result.
    if (digits.isEmpty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    *key = digits.toUInt();
    return *key <= 255;
}

}  // namespace

quint16 Secrets::scramblingKey()
{
    uint key = 0;
    return validKey(value("KORVANE_SCRAMBLING_KEY", "security/scramblingKey"), &key)
               ? static_cast<quint16>(key)
               : 0;
}

QString Secrets::scramblingKeyProblem()
{
    uint key = 0;
    // Same order as value(), so the text judged is the one scramblingKey() reads. A variable set
    // to nothing is reported; an absent file entry is not.
    if (qEnvironmentVariableIsSet("KORVANE_SCRAMBLING_KEY")) {
        const QString text = qEnvironmentVariable("KORVANE_SCRAMBLING_KEY");
        if (validKey(text, &key))
            return {};
        return QString::fromUtf8("A chave de embaralhamento da variável de ambiente KORVANE_SCRAMBLING_KEY "
                                 "(\"%1\") não é um número de 0 a 255.")
            .arg(text);
    }
    const QString file = settingsFile();
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.contains("security/scramblingKey"))
        return {};
    const QString text = settings.value("security/scramblingKey").toString();
    if (validKey(text, &key))
        return {};
    return QString::fromUtf8("A chave de embaralhamento scramblingKey da seção [security] do arquivo %1 "
                             "(\"%2\") não é um número de 0 a 255.")
        .arg(QDir::toNativeSeparators(file), text);
}

bool Secrets::ensureSettingsFile(QString* error)
{
    const QString file = settingsFile();
    if (QFileInfo::exists(file)) {
        warnIfReadableByOthers(file);
        return true;
    }
    makePrivateFolder(QFileInfo(file).absolutePath());
    {
        QFile f(file);
        // NewOnly fails if the file appeared since the check above, so a key stored meanwhile is
        // not overwritten. The owner-only mode applies before any key is written.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            if (error)
                *error = f.errorString();
            return false;
        }
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("database/user", "NGKTEB");
    settings.setValue("database/password", "");
    settings.setValue("database/adminPassword", "");
    // The upper bound is exclusive: 1 to 255, never the 0 that stands for no usable key.
    settings.setValue("security/scramblingKey", QRandomGenerator::system()->bounded(1, 256));
    settings.sync();
    // QSettings may save by replacing the file, so the mode is set again after sync().
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return settings.status() == QSettings::NoError;
}

}  // namespace kv
