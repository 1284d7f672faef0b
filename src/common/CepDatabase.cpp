/*
 * Works out where the postal-code database is, opens it on its shared connection and builds a new
 * one from scripts compiled into the program. The name found by cepDatabaseName becomes connection
 * settings, which ConectarCep uses to open the database and CriarBancoCep to create it. Creation
 * goes in order: the file, a temporary connection, the scripts.
 */
#include "common/CepDatabase.h"

#include "db/Connection.h"
#include "platform/AppPaths.h"
#include "platform/Secrets.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

namespace kv {

QString cepDatabaseName()
{
    if (qEnvironmentVariableIsSet("KORVANE_CEP_DATABASE"))
        return qEnvironmentVariable("KORVANE_CEP_DATABASE");
    const QString stored =
        QSettings(Secrets::settingsFile(), QSettings::IniFormat).value("cep/database").toString();
    // A stored text of blanks counts as missing and falls through to cep.fdb.
    if (!stored.trimmed().isEmpty())
        return stored;
    return QDir(homeFolder()).filePath("cep.fdb");
}

db::ConnectionSettings cepConnectionSettings(const QString& databaseName)
{
    db::ConnectionSettings s = db::ConnectionSettings::fromDatabaseName(databaseName);
    s.user = Secrets::databaseUser();
    s.password = Secrets::databasePassword();
    return s;
}

QList<db::SchemaScript> cepSchemaScripts()
{
    QList<db::SchemaScript> scripts;
    QDir dir(":/schema-cep");
    QStringList names = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    // Sorts by character code, so a file "10.sql" would come before "2.sql".
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            scripts.append({name, QString::fromUtf8(f.readAll())});
    }
    return scripts;
}

bool ConectarCep(QString* error, const QString& databaseName)
{
    return db::openConnection(kCepConnection, cepConnectionSettings(databaseName), error);
}

bool CepConectado()
{
    return db::connection(kCepConnection).isOpen();
}

bool CriarBancoCep(const QString& databaseName, QString* error)
{
    const db::ConnectionSettings s = cepConnectionSettings(databaseName);
    if (!db::createDatabase(s, error))
        return false;
    // A connection name of its own keeps the creation apart from "CEP", which ConectarCep still
    // has to open.
    const QString name = QStringLiteral("korvane-cep-create");
    if (!db::openConnection(name, s, error))
        return false;
    db::SchemaUpgrader upgrader(db::connection(name), cepSchemaScripts());
    // The result is kept so that the connection is closed after a failed upgrade too.
    const bool ok = upgrader.upgrade(nullptr, error);
    db::closeConnection(name);
    return ok;
}

}  // namespace kv
