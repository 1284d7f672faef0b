/*
 * Opens and closes the named second database connection and decides at each opening whether its
 * SQL is logged. The object holds no connection of its own: it works on the one named
 * db::kSecondConnection, so every instance acts on the same connection.
 */
#include "users/SecondConnection.h"

#include "db/Connection.h"
#include "db/SqlLog.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "platform/Secrets.h"

#include "users/ParameterConnection.h"
#include <QDir>

namespace kv::users {

// Keeps a reference, not a copy: the main connection must outlive this object, because settings()
// reads its database name afresh on each call.
SecondConnection::SecondConnection(const ParameterConnection& main) : main_(main) {}

db::ConnectionSettings SecondConnection::settings() const
{
    QString database = Secrets::secondDatabase().trimmed();
    if (database.isEmpty())
        database = main_.settings().databaseName();
    db::ConnectionSettings s = db::ConnectionSettings::fromDatabaseName(database);
    s.user = Secrets::secondUser();
    s.password = Secrets::secondPassword();
    return s;
}

QString SecondConnection::logFile()
{
    return homeFolder() + QStringLiteral("/Log.txt");
}

bool SecondConnection::logEnabled()
{
    // A key that does not open leaves the log off. " true " turns it on, "1" does not.
    Registry registry;
    if (!registry.openKey(QStringLiteral("\\Software\\Korvane\\Global\\Configuracoes"), false))
        return false;
    return registry.readString(QStringLiteral("LogSQL"))
               .trimmed()
               .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool SecondConnection::open(QString* error)
{
    if (connected())
        return true;
    // The log is set up before the connection opens. A folder that cannot be made only switches
    // the log off; the opening still goes ahead.
    if (logEnabled() && QDir().mkpath(homeFolder()))
        db::SqlLog::enable(db::kSecondConnection, logFile(), logLimitBytes());
    else
        db::SqlLog::disable(db::kSecondConnection);
    return db::openConnection(db::kSecondConnection, settings(), error);
}

void SecondConnection::close()
{
    db::closeConnection(db::kSecondConnection);
}

bool SecondConnection::connected() const
{
    return db::connection(db::kSecondConnection).isOpen();
}

QSqlDatabase SecondConnection::database() const
{
    return db::connection(db::kSecondConnection);
}

}  // namespace kv::users
