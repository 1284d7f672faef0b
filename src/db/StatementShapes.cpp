#include "db/StatementShapes.h"

#include <QHash>
#include <QSqlResult>

#include <ibase.h>

#include <cstdlib>
#include <memory>

namespace kv::db {

namespace {

struct Columns {
    QByteArray described;  // what the statement's description said then
    QSqlRecord record;
};

struct Shapes {
    QHash<QString, Columns> columns;                        // statement text -> its columns
    QHash<QString, StatementShapes::Signature> procedures;  // upper-case name -> parameters
};

QHash<QString, Shapes>& shapes()
{
    static QHash<QString, Shapes> byConnection;
    return byConnection;
}

// The columns as the prepared statement describes them (names, types,
// lengths, scales, nullability), read from its handle without a statement of
// its own; empty when the handle cannot be read. A table altered since the
// record was kept describes differently, so the kept record is read again.
QByteArray describe(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    if (!result)
        return {};
    const QVariant handle = result->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_stmt_handle)))
        return {};
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle*>(handle.constData());
    if (!statement)
        return {};
    short wanted = 16;
    std::unique_ptr<XSQLDA, decltype(&std::free)> da(nullptr, &std::free);
    ISC_STATUS_ARRAY status;
    for (int attempt = 0; attempt < 2; ++attempt) {
        da.reset(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(wanted))));
        if (!da)
            return {};
        da->version = SQLDA_VERSION1;
        da->sqln = wanted;
        if (isc_dsql_describe(status, &statement, SQLDA_VERSION1, da.get()))
            return {};
        if (da->sqld <= da->sqln)
            break;
        wanted = da->sqld;
    }
    if (da->sqld > da->sqln)
        return {};
    QByteArray shape;
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR& v = da->sqlvar[i];
        shape.append(v.relname, v.relname_length).append('.');
        shape.append(v.sqlname, v.sqlname_length).append(' ');
        shape.append(v.aliasname, v.aliasname_length).append(':');
        shape.append(QByteArray::number(v.sqltype)).append(',');
        shape.append(QByteArray::number(v.sqlsubtype)).append(',');
        shape.append(QByteArray::number(v.sqllen)).append(',');
        shape.append(QByteArray::number(v.sqlscale)).append(';');
    }
    return shape;
}

}  // namespace

QSqlRecord StatementShapes::columns(const QSqlQuery& query, const QString& connectionName, const QString& sql)
{
    const QByteArray described = describe(query);
    if (described.isEmpty())
        return query.record();
    Shapes& known = shapes()[connectionName];
    if (const auto it = known.columns.constFind(sql);
        it != known.columns.constEnd() && it->described == described)
        return it->record;
    const QSqlRecord record = query.record();
    if (!record.isEmpty())
        known.columns.insert(sql, {described, record});
    return record;
}

std::optional<StatementShapes::Signature> StatementShapes::signature(const QString& connectionName,
                                                                     const QString& procedure)
{
    const auto connection = shapes().constFind(connectionName);
    if (connection == shapes().constEnd())
        return std::nullopt;
    const auto it = connection->procedures.constFind(procedure);
    if (it == connection->procedures.constEnd())
        return std::nullopt;
    return *it;
}

void StatementShapes::rememberSignature(const QString& connectionName, const QString& procedure,
                                        const Signature& signature)
{
    shapes()[connectionName].procedures.insert(procedure, signature);
}

void StatementShapes::forget(const QString& connectionName)
{
    shapes().remove(connectionName);
}

}  // namespace kv::db
