#include "db/RowVersion.h"

#include "db/DatabaseError.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace kv::db {

namespace {

QString checkedName(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(name).hasMatch())
        throw DatabaseError(QStringLiteral("Invalid table or column name '%1'").arg(name));
    return name;
}

QString versionSql(const QString& table, const QString& keyColumn)
{
    return QStringLiteral("SELECT RDB$RECORD_VERSION FROM %1 WHERE %2 = :KV_KEY")
        .arg(checkedName(table), checkedName(keyColumn));
}

// Locking a row writes a new version of it (the locking transaction's), so
// the version is read before and the lock taken after. The lock is an
// update of the key to itself: unlike a SELECT ... WITH LOCK, whose wait
// happens while its row is fetched, an update waits inside its execution,
// where the lock time-out watches it; and the save updates the row anyway.
QString lockSql(const QString& table, const QString& keyColumn)
{
    return QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %2 = :KV_KEY").arg(checkedName(table), checkedName(keyColumn));
}

qint64 readVersion(const QString& sql, const QVariant& key, const QString& connectionName)
{
    QSqlQuery q = executeStatement(connection(connectionName), sql, [&key](const QString& name) {
        return name == QLatin1String("KV_KEY") ? std::optional<QVariant>(key) : std::nullopt;
    });
    return nextRow(q, connectionName, sql) ? q.value(0).toLongLong() : 0;
}

}  // namespace

qint64 rowVersion(const QString& table, const QString& keyColumn, const QVariant& key,
                  const QString& connectionName)
{
    return readVersion(versionSql(table, keyColumn), key, connectionName);
}

void claimUnchangedRow(const QString& table, const QString& keyColumn, const QVariant& key, qint64 seen,
                       const QString& connectionName)
{
    if (seen == 0)
        return;
    // The snapshot shows the row as the last save committed before this
    // transaction began; one that commits later makes the lock fail as a
    // conflict, one still running makes it wait (within the lock time-out).
    const QString sql = versionSql(table, keyColumn);
    if (readVersion(sql, key, connectionName) != seen)
        throw ServerFailureError(ServerFailure::Conflict, sql);
    QSqlQuery lock = executeStatement(connection(connectionName), lockSql(table, keyColumn), [&key](const QString&) {
        return std::optional<QVariant>(key);
    });
    if (lock.numRowsAffected() == 0)  // deleted meanwhile
        throw ServerFailureError(ServerFailure::Conflict, sql);
}

}  // namespace kv::db
