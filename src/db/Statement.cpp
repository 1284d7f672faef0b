#include "db/Statement.h"

#include "db/DatabaseError.h"
#include "db/SqlLog.h"
#include "db/SqlParameters.h"

#include <QSqlError>

namespace kv::db {

QString serverMessage(const QSqlQuery& query)
{
    const QSqlError error = query.lastError();
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QSqlQuery executeStatement(const QSqlDatabase& db, const QString& sql, const ParameterLookup& values)
{
    if (!db.isOpen())
        throw DatabaseError(QStringLiteral("Connection '%1' is not open").arg(db.connectionName()), sql);

    const ParsedSql parsed = parseParameters(sql);
    QVariantList bound;
    bound.reserve(parsed.names.size());
    for (const QString& name : parsed.names) {
        std::optional<QVariant> value = values ? values(name) : std::nullopt;
        if (!value)
            throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(name), sql);
        bound << *value;
    }

    SqlLog::write(db.connectionName(), sql);

    // The driver turns a bound null into '' or 0 when the server describes the
    // parameter as not nullable (a NOT NULL column), which would let nulls
    // past the server's checks; so nulls are written into the text instead.
    QVariantList nonNull;
    const QString text = parsed.withNulls([&](int i) { return bound[i].isNull(); });
    for (const QVariant& value : bound) {
        if (!value.isNull())
            nonNull << value;
    }

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw DatabaseError(serverMessage(query), sql);
    for (int i = 0; i < nonNull.size(); ++i)
        query.bindValue(i, nonNull[i]);
    if (!query.exec())
        throw DatabaseError(serverMessage(query), sql);
    return query;
}

}  // namespace kv::db
