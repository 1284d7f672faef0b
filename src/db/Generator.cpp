/*
 * Checks the name, builds it into a GEN_ID query and reads back the single row; a refused name or
 * a missing row throws.
 */
#include "db/Generator.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"

#include <QRegularExpression>

namespace kv::db {

qint64 nextGeneratorValue(const QSqlDatabase& db, const QString& generatorName, qint64 increment)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(generatorName).hasMatch())
        throw DatabaseError(QStringLiteral("Invalid generator name '%1'").arg(generatorName));
    // The name becomes part of the SQL text, since a parameter cannot stand for an identifier.
    const QString sql = QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generatorName).arg(increment);
    QSqlQuery query = executeStatement(db, sql);
    if (!nextRow(query, db.connectionName(), sql))
        throw DatabaseError(QStringLiteral("Generator '%1' gave no value").arg(generatorName));
    return query.value(0).toLongLong();
}

}  // namespace kv::db
