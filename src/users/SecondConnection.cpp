#include "users/SecondConnection.h"

#include "db/Connection.h"
#include "db/SqlLog.h"
#include "platform/AppPaths.h"
#include "platform/Secrets.h"
#include "users/ParameterConnection.h"

namespace kv::users {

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
    return executableFolder() + QStringLiteral("Log.txt");
}

bool SecondConnection::open(QString* error)
{
    if (connected())
        return true;
    db::SqlLog::enable(db::kSecondConnection, logFile());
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
