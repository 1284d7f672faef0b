#include "db/StatementShapes.h"

#include "db/CommittedReads.h"
#include "db/ConnectionHandle.h"
#include "db/StatementCache.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlField>
#include <QSqlResult>
#include <QTime>

#include <ibase.h>

#include <cstdlib>
#include <memory>

namespace kv::db {

namespace {

struct Columns {
    QByteArray described;  // what the statement's description said then
    QSqlRecord record;
    // The kept select last found to describe so, and its transaction's
    // generation (see StatementCache::keptReadGeneration).
    const QSqlResult* keptResult = nullptr;
    unsigned keptGeneration = 0;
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

using Description = std::unique_ptr<XSQLDA, decltype(&std::free)>;

// The prepared statement's description of its columns, read from its handle
// without a statement of its own; null when the handle cannot be read.
// `expected` is how many columns it had last time: a select read again and
// again is described in one call rather than two.
Description descriptionOf(const QSqlQuery& query, int expected)
{
    Description da(nullptr, &std::free);
    isc_stmt_handle statement = statementHandleOf(query);
    if (!statement)
        return da;
    short wanted = short(qBound(1, expected, 4096));
    ISC_STATUS_ARRAY status;
    for (int attempt = 0; attempt < 2; ++attempt) {
        da.reset(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(wanted))));
        if (!da)
            return da;
        da->version = SQLDA_VERSION1;
        da->sqln = wanted;
        if (isc_dsql_describe(status, &statement, SQLDA_VERSION1, da.get())) {
            da.reset();
            return da;
        }
        if (da->sqld <= da->sqln)
            break;
        wanted = da->sqld;
    }
    if (da->sqld > da->sqln)
        da.reset();
    return da;
}

// The columns as the prepared statement describes them (names, types,
// lengths, scales, nullability); empty when the handle cannot be read. A
// table altered since the record was kept describes differently, so the kept
// record is read again.
QByteArray describe(const QSqlQuery& query, int expected)
{
    const Description da = descriptionOf(query, expected);
    if (!da)
        return {};
    // Only compared with itself: each name with its length before it, the
    // numbers as their bytes.
    QByteArray shape;
    shape.reserve(da->sqld * 64);
    const auto name = [&shape](const char* text, short length) {
        shape.append(reinterpret_cast<const char*>(&length), sizeof length).append(text, length);
    };
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR& v = da->sqlvar[i];
        name(v.relname, v.relname_length);
        name(v.sqlname, v.sqlname_length);
        name(v.aliasname, v.aliasname_length);
        const short numbers[] = {v.sqltype, v.sqlsubtype, v.sqllen, v.sqlscale};
        shape.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    }
    return shape;
}

// The type the driver gives a column's values.
QMetaType driverType(const XSQLVAR& v)
{
    const bool scaled = v.sqlscale < 0;
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
    case SQL_TEXT:
        return QMetaType::fromType<QString>();
    case SQL_LONG:
    case SQL_SHORT:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return scaled ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return QMetaType::fromType<double>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_ARRAY:
        return QMetaType::fromType<QVariantList>();
    case SQL_BLOB:
        return QMetaType::fromType<QByteArray>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    default:
        return {};
    }
}

}  // namespace

QSqlRecord StatementShapes::describedColumns(const QSqlQuery& query)
{
    const Description da = descriptionOf(query, 64);
    QSqlRecord record;
    if (!da)
        return record;
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR& v = da->sqlvar[i];
        const QMetaType type = driverType(v);
        if (!type.isValid())
            return {};  // a type this reading does not know: the driver's record then
        QSqlField f(QString::fromLatin1(v.aliasname, v.aliasname_length).simplified(), type,
                    QString::fromLatin1(v.relname, v.relname_length));
        f.setLength(v.sqllen);
        f.setPrecision(qAbs(v.sqlscale));
        f.setRequiredStatus((v.sqltype & 1) == 0 ? QSqlField::Required : QSqlField::Optional);
        f.setSqlType(v.sqltype);
        record.append(f);
    }
    return record;
}

QSqlRecord StatementShapes::columns(const QSqlQuery& query, const QString& connectionName, const QString& sql)
{
    // A kept select's record was read once, and its columns stay as they are.
    if (CommittedReads::isKept(query.result()))
        return query.record();
    Shapes& known = shapes()[connectionName];
    const auto it = known.columns.find(sql);
    const bool kept = it != known.columns.end();
    // The same kept select run again in its transaction: a prepared
    // statement's columns do not change, so it is not described again.
    const unsigned generation = StatementCache::keptReadGeneration(connectionName, query.result());
    if (kept && generation != 0 && it->keptGeneration == generation && it->keptResult == query.result())
        return it->record;
    const QByteArray described = describe(query, kept ? int(it->record.count()) : 16);
    if (described.isEmpty())
        return query.record();
    if (kept && it->described == described) {
        it->keptResult = generation != 0 ? query.result() : nullptr;
        it->keptGeneration = generation;
        return it->record;
    }
    const QSqlRecord record = query.record();
    if (!record.isEmpty())
        known.columns.insert(sql, {described, record, generation != 0 ? query.result() : nullptr, generation});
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
