/*
 * Turns a list of "NAME=value" lines into connection settings, and opens, closes and hands out the
 * database connection known by connectionName_. The lines are read when a closed connection is
 * opened, so a changed Params has no effect on one that is already open.
 */
#include "users/ParameterConnection.h"

#include "db/Connection.h"

namespace kv::users {

ParameterConnection::ParameterConnection(const QString& connectionName) : connectionName_(connectionName) {}

QString ParameterConnection::paramValue(const QString& name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : Params) {
        // The prefix includes the "=", so "USER NAME" does not match "USER NAMES=x"; the rest of
        // the line is returned untrimmed, further "=" signs included.
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return {};
}

db::ConnectionSettings ParameterConnection::settings() const
{
    db::ConnectionSettings s =
        db::ConnectionSettings::fromDatabaseName(paramValue(QStringLiteral("SERVER NAME")));
    s.user = paramValue(QStringLiteral("USER NAME"));
    s.password = paramValue(QStringLiteral("PASSWORD"));
    return s;
}

bool ParameterConnection::open(QString* error)
{
    if (connected())
        return true;
    return db::openConnection(connectionName_, settings(), error);
}

void ParameterConnection::close()
{
    db::closeConnection(connectionName_);
}

bool ParameterConnection::connected() const
{
    return db::connection(connectionName_).isOpen();
}

QSqlDatabase ParameterConnection::database() const
{
    return db::connection(connectionName_);
}

}  // namespace kv::users
