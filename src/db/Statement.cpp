#include "db/Statement.h"

#include "db/DatabaseError.h"
#include "db/SqlLog.h"
#include "db/SqlParameters.h"
#include "db/StatementCache.h"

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

    // Inside a transaction a statement that writes is prepared once and run
    // again with new values; one that returns rows is always prepared anew,
    // since its caller may still be reading the rows of an earlier run.
    const QString connectionName = db.connectionName();
    if (QSqlQuery* kept = StatementCache::find(connectionName, text)) {
        for (int i = 0; i < nonNull.size(); ++i)
            kept->bindValue(i, nonNull[i]);
        if (!kept->exec())
            throw DatabaseError(serverMessage(*kept), sql);
        // The caller's handle shares the kept statement.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return *kept;
        QT_WARNING_POP
    }

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw DatabaseError(serverMessage(query), sql);
    for (int i = 0; i < nonNull.size(); ++i)
        query.bindValue(i, nonNull[i]);
    if (!query.exec())
        throw DatabaseError(serverMessage(query), sql);
    if (!query.isSelect())
        StatementCache::keep(connectionName, text, query);
    return query;
}

}  // namespace kv::db
