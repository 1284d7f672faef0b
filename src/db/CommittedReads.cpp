#include "db/CommittedReads.h"

#include "db/ConnectionHandle.h"
#include "db/DatabaseError.h"
#include "db/ReadTransaction.h"
#include "db/Reconnect.h"
#include "db/SqlLog.h"
#include "db/SqlParameters.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <ibase.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace kv::db {

namespace {

using Descriptor = std::unique_ptr<XSQLDA, decltype(&std::free)>;

Descriptor newDescriptor(short count)
{
    Descriptor da(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(count < 1 ? 1 : count))), &std::free);
    if (da) {
        da->version = SQLDA_VERSION1;
        da->sqln = count < 1 ? 1 : count;
    }
    return da;
}

bool textType(short type)
{
    return type == SQL_TEXT || type == SQL_VARYING;
}

bool integerType(short type, short scale)
{
    return (type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64) && scale == 0;
}

// One statement prepared on the connection's attachment, with buffers for
// its columns.
struct Prepared {
    isc_stmt_handle handle = 0;
    Descriptor inputs{nullptr, &std::free};
    Descriptor outputs{nullptr, &std::free};
    QByteArray columnBuffer;
    std::vector<short> indicators;
    ParsedSql parsed;
};

struct Attachment {
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;
    QHash<QString, std::shared_ptr<Prepared>> statements;
    QSet<QString> usualWay;  // statements this path cannot carry
};

QHash<QString, Attachment>& attachments()
{
    // A connection is used by the thread that opened it only.
    thread_local QHash<QString, Attachment> byConnection;
    return byConnection;
}

void release(Attachment& a)
{
    ISC_STATUS_ARRAY status;
    for (const auto& p : std::as_const(a.statements))
        if (p->handle)
            isc_dsql_free_statement(status, &p->handle, DSQL_drop);
    a.statements.clear();
    if (a.transaction)
        isc_commit_transaction(status, &a.transaction);
    a.transaction = 0;
}

// The columns of a prepared statement, with buffers laid out for them; false
// when a column is not text or an integer.
bool bindColumns(Prepared& p)
{
    XSQLDA* out = p.outputs.get();
    qsizetype size = 0;
    for (int i = 0; i < out->sqld; ++i) {
        XSQLVAR& v = out->sqlvar[i];
        const short type = short(v.sqltype & ~1);
        if (!textType(type) && !integerType(type, v.sqlscale))
            return false;
        size = (size + 7) & ~qsizetype(7);
        size += v.sqllen + (type == SQL_VARYING ? qsizetype(sizeof(short)) : 0);
    }
    p.columnBuffer = QByteArray(size + 8, '\0');
    p.indicators.assign(size_t(out->sqld), 0);
    qsizetype at = 0;
    for (int i = 0; i < out->sqld; ++i) {
        XSQLVAR& v = out->sqlvar[i];
        const short type = short(v.sqltype & ~1);
        at = (at + 7) & ~qsizetype(7);
        v.sqldata = p.columnBuffer.data() + at;
        v.sqlind = &p.indicators[size_t(i)];
        v.sqltype = short(v.sqltype | 1);
        at += v.sqllen + (type == SQL_VARYING ? qsizetype(sizeof(short)) : 0);
    }
    return true;
}

std::shared_ptr<Prepared> prepare(Attachment& a, const QString& sql, ISC_STATUS* status)
{
    auto p = std::make_shared<Prepared>();
    p->parsed = parseParameters(sql);
    const QByteArray text = p->parsed.positional.toUtf8();
    if (isc_dsql_allocate_statement(status, &a.db, &p->handle))
        return {};
    p->outputs = newDescriptor(16);
    if (isc_dsql_prepare(status, &a.transaction, &p->handle, 0, text.constData(), SQL_DIALECT_V6,
                         p->outputs.get()))
        return p;  // the caller frees it
    if (p->outputs->sqld > p->outputs->sqln) {
        p->outputs = newDescriptor(p->outputs->sqld);
        if (isc_dsql_describe(status, &p->handle, SQLDA_VERSION1, p->outputs.get()))
            return p;
    }
    p->inputs = newDescriptor(short(p->parsed.names.size()));
    if (isc_dsql_describe_bind(status, &p->handle, SQLDA_VERSION1, p->inputs.get()))
        return p;
    if (p->inputs->sqld > p->inputs->sqln) {
        p->inputs = newDescriptor(p->inputs->sqld);
        if (isc_dsql_describe_bind(status, &p->handle, SQLDA_VERSION1, p->inputs.get()))
            return p;
    }
    return p;
}

QVariant columnValue(const XSQLVAR& v)
{
    const short type = short(v.sqltype & ~1);
    if (*v.sqlind < 0) {
        // Typed, as the driver gives a null.
        if (textType(type))
            return QVariant(QMetaType::fromType<QString>());
        return QVariant(type == SQL_INT64 ? QMetaType::fromType<qlonglong>() : QMetaType::fromType<int>());
    }
    switch (v.sqltype & ~1) {
    case SQL_TEXT:
        return QString::fromUtf8(v.sqldata, v.sqllen);
    case SQL_VARYING: {
        short length = 0;
        std::memcpy(&length, v.sqldata, sizeof length);
        return QString::fromUtf8(v.sqldata + sizeof(short), length);
    }
    case SQL_SHORT: {
        short value = 0;
        std::memcpy(&value, v.sqldata, sizeof value);
        return int(value);
    }
    case SQL_LONG: {
        ISC_LONG value = 0;
        std::memcpy(&value, v.sqldata, sizeof value);
        return int(value);
    }
    default: {
        ISC_INT64 value = 0;
        std::memcpy(&value, v.sqldata, sizeof value);
        return qlonglong(value);
    }
    }
}

struct Unsupported {};
struct Refused {};

// Runs `p` with `bound` in the attachment's read transaction.
std::vector<CommittedReads::Row> run(Attachment& a, Prepared& p, const QVariantList& bound)
{
    ISC_STATUS_ARRAY status;
    XSQLDA* in = p.inputs.get();
    if (in->sqld != bound.size())
        throw Unsupported{};
    // Values travel as UTF-8 text or 64-bit integers, converted by the engine
    // to each parameter's type.
    std::vector<QByteArray> texts(size_t(bound.size()));
    std::vector<ISC_INT64> integers(size_t(bound.size()));
    std::vector<short> nulls(size_t(bound.size()));
    for (int i = 0; i < in->sqld; ++i) {
        XSQLVAR& v = in->sqlvar[i];
        const QVariant& value = bound[i];
        const short described = short(v.sqltype & ~1);
        nulls[size_t(i)] = value.isNull() ? -1 : 0;
        v.sqlind = &nulls[size_t(i)];
        const int id = value.typeId();
        const bool integral = id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt ||
                              id == QMetaType::Short || id == QMetaType::Long;
        if (integral && !value.isNull()) {
            integers[size_t(i)] = value.toLongLong();
            v.sqltype = SQL_INT64 | 1;
            v.sqlscale = 0;
            v.sqllen = sizeof(ISC_INT64);
            v.sqldata = reinterpret_cast<char*>(&integers[size_t(i)]);
        } else if (id == QMetaType::QString || value.isNull()) {
            QByteArray& text = texts[size_t(i)];
            const QByteArray utf8 = value.toString().toUtf8();
            if (utf8.size() > 32000)
                throw Unsupported{};
            text.resize(qsizetype(sizeof(short)) + utf8.size());
            const short length = short(utf8.size());
            std::memcpy(text.data(), &length, sizeof length);
            std::memcpy(text.data() + sizeof(short), utf8.constData(), size_t(utf8.size()));
            if (!textType(described))
                v.sqlsubtype = 0;
            v.sqltype = SQL_VARYING | 1;
            v.sqlscale = 0;
            v.sqllen = length;
            v.sqldata = text.data();
        } else {
            throw Unsupported{};
        }
    }
    if (isc_dsql_execute(status, &a.transaction, &p.handle, SQLDA_VERSION1, in->sqld ? in : nullptr))
        throw Refused{};
    std::vector<CommittedReads::Row> rows;
    XSQLDA* out = p.outputs.get();
    for (;;) {
        const ISC_STATUS fetched = isc_dsql_fetch(status, &p.handle, SQLDA_VERSION1, out);
        if (fetched == 100)
            break;
        if (fetched) {
            isc_dsql_free_statement(status, &p.handle, DSQL_close);
            throw Refused{};
        }
        CommittedReads::Row row;
        row.reserve(out->sqld);
        for (int i = 0; i < out->sqld; ++i)
            row << columnValue(out->sqlvar[i]);
        rows.push_back(std::move(row));
    }
    isc_dsql_free_statement(status, &p.handle, DSQL_close);
    return rows;
}

std::vector<CommittedReads::Row> usualWay(const QSqlDatabase& db, const QString& sql,
                                          const ParameterLookup& values)
{
    QSqlQuery q = executeStatement(db, sql, values);
    std::vector<CommittedReads::Row> rows;
    const int columns = q.record().count();
    while (nextRow(q, db.connectionName(), sql)) {
        CommittedReads::Row row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << q.value(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<CommittedReads::Row> CommittedReads::select(const QSqlDatabase& db, const QString& sql,
                                                        const ParameterLookup& values)
{
    const QString name = db.connectionName();
    if (!db.isOpen() || Transaction::isActiveOn(name) || connectionMarkedLost(name))
        return usualWay(db, sql, values);
    Attachment& a = attachments()[name];
    if (a.usualWay.contains(sql))
        return usualWay(db, sql, values);
    const isc_db_handle handle = handleOf(db);
    if (!handle)
        return usualWay(db, sql, values);
    if (a.db != handle) {
        // Opened again since (the old handle is gone with its statements).
        a.statements.clear();
        a.transaction = 0;
        a.db = handle;
    }

    const ParsedSql parsed = parseParameters(sql);
    QVariantList bound;
    for (const QString& parameter : parsed.names) {
        std::optional<QVariant> value = values ? values(parameter) : std::nullopt;
        if (!value)
            throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(parameter), sql);
        bound << *value;
    }

    ISC_STATUS_ARRAY status;
    if (!a.transaction &&
        isc_start_transaction(status, &a.transaction, 1, &a.db, short(sizeof kReadTransactionParameters),
                                 kReadTransactionParameters)) {
        a.transaction = 0;
        return usualWay(db, sql, values);
    }
    std::shared_ptr<Prepared> p = a.statements.value(sql);
    if (!p) {
        p = prepare(a, sql, status);
        const bool prepared = p && status[0] == 1 && status[1] == 0;
        if (!prepared || !bindColumns(*p)) {
            if (p && p->handle)
                isc_dsql_free_statement(status, &p->handle, DSQL_drop);
            a.usualWay.insert(sql);
            return usualWay(db, sql, values);
        }
        a.statements.insert(sql, p);
    }

    SqlLog::write(name, sql);
    try {
        return run(a, *p, bound);
    } catch (const Unsupported&) {
        return usualWay(db, sql, values);
    } catch (const Refused&) {
        // Whatever went wrong (a lost server, a changed table), the usual way
        // says it as it says any other failure; this path starts afresh.
        release(a);
        attachments().remove(name);
        return usualWay(db, sql, values);
    }
}

void CommittedReads::forget(const QString& connectionName)
{
    auto it = attachments().find(connectionName);
    if (it == attachments().end())
        return;
    release(*it);
    attachments().erase(it);
}

}  // namespace kv::db
