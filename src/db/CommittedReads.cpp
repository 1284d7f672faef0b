#include "db/CommittedReads.h"

#include "db/CommittedResult.h"
#include "db/KeptWrites.h"
#include "db/ConnectionHandle.h"
#include "db/ParameterLengths.h"
#include "db/ReadTransaction.h"
#include "db/Reconnect.h"

#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlRecord>

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace kv::db {

namespace {

// A text read by more readers at once than this goes the usual way for the
// rest of them.
constexpr int kReadersOfOneText = 4;
// Statements kept on a connection; the one used longest ago goes first.
constexpr int kKeptStatements = 256;

// The engine's code for a write refused in a read-only transaction (a
// selectable procedure that writes): such a select goes the usual way.
constexpr ISC_STATUS kReadOnlyTransaction = 335544361L;

struct Attachment {
    std::shared_ptr<ReadAttachment> handles = std::make_shared<ReadAttachment>();
    QHash<QString, std::vector<std::shared_ptr<KeptStatement>>> statements;
    QHash<QString, QSqlRecord> records;  // the driver's, by text
    QSet<QString> usualWay;              // texts this path cannot carry
    QHash<QString, std::optional<CatalogueColumn>> catalogue;  // by table and column
    int kept = 0;
    quint64 uses = 0;
};

QHash<QString, Attachment>& attachments()
{
    // A connection is used by the thread that opened it only.
    thread_local QHash<QString, Attachment> byConnection;
    return byConnection;
}

// Frees the statements and ends the read transaction (the statements first:
// a transaction with an open cursor cannot end cleanly).
void release(Attachment& a)
{
    ISC_STATUS_ARRAY status;
    for (auto& list : a.statements)
        for (const std::shared_ptr<KeptStatement>& p : list) {
            if (p->handle)
                isc_dsql_free_statement(status, &p->handle, DSQL_drop);
            p->handle = 0;
        }
    a.statements.clear();
    a.kept = 0;
    if (a.handles->transaction)
        isc_commit_transaction(status, &a.handles->transaction);
    a.handles->transaction = 0;
}

// Keeps the number of statements under the bound: drops the idle one used
// longest ago.
void makeRoom(Attachment& a)
{
    while (a.kept >= kKeptStatements) {
        QString oldestText;
        qsizetype oldestAt = -1;
        quint64 oldestUse = ~quint64(0);
        for (auto it = a.statements.cbegin(); it != a.statements.cend(); ++it)
            for (qsizetype i = 0; i < qsizetype(it->size()); ++i) {
                const auto& p = (*it)[size_t(i)];
                if (!p->busy && p->lastUse < oldestUse) {
                    oldestUse = p->lastUse;
                    oldestText = it.key();
                    oldestAt = i;
                }
            }
        if (oldestAt < 0)
            return;
        auto& list = a.statements[oldestText];
        list.erase(list.begin() + oldestAt);  // freed with its last holder
        if (list.empty())
            a.statements.remove(oldestText);
        --a.kept;
    }
}

bool statementIsSelect(isc_stmt_handle& handle)
{
    ISC_STATUS_ARRAY status;
    char item = isc_info_sql_stmt_type;
    char buffer[16] = {};
    if (isc_dsql_sql_info(status, &handle, 1, &item, sizeof buffer, buffer) || buffer[0] != isc_info_sql_stmt_type)
        return false;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return isc_vax_integer(buffer + 3, length) == isc_info_sql_stmt_select;
}

enum class Prepared { Kept, Refused, NotCarried };

Prepared prepare(Attachment& a, isc_tr_handle transaction, const QString& text, std::shared_ptr<KeptStatement>& out)
{
    auto p = std::make_shared<KeptStatement>();
    ISC_STATUS_ARRAY status;
    const QByteArray utf8 = text.toUtf8();
    if (isc_dsql_allocate_statement(status, &a.handles->db, &p->handle)) {
        p->handle = 0;
        return Prepared::Refused;
    }
    p->outputs = newDescriptor(16);
    if (isc_dsql_prepare(status, &transaction, &p->handle, 0, utf8.constData(), SQL_DIALECT_V6,
                         p->outputs.get()))
        return Prepared::Refused;
    if (!statementIsSelect(p->handle))
        return Prepared::NotCarried;
    if (p->outputs->sqld > p->outputs->sqln) {
        p->outputs = newDescriptor(p->outputs->sqld);
        if (isc_dsql_describe(status, &p->handle, SQLDA_VERSION1, p->outputs.get()))
            return Prepared::Refused;
    }
    p->inputs = newDescriptor(4);
    if (isc_dsql_describe_bind(status, &p->handle, SQLDA_VERSION1, p->inputs.get()))
        return Prepared::Refused;
    if (p->inputs->sqld > p->inputs->sqln) {
        p->inputs = newDescriptor(p->inputs->sqld);
        if (isc_dsql_describe_bind(status, &p->handle, SQLDA_VERSION1, p->inputs.get()))
            return Prepared::Refused;
    }
    if (!layOutColumns(*p))
        return Prepared::NotCarried;
    out = std::move(p);
    return Prepared::Kept;
}

void keepRecord(Attachment& a, const QString& text, const QSqlRecord& record)
{
    if (a.records.size() >= 4 * kKeptStatements)
        a.records.clear();
    a.records.insert(text, record);
}

// A scaled column's digits, places and NOT NULL, as the driver reads them
// for its record; the columns of a table are asked together, once per
// connection.
std::optional<CatalogueColumn> catalogueColumn(const QSqlDatabase& db, const QString& table, const QString& column)
{
    if (table.isEmpty())
        return std::nullopt;
    const auto keyOf = [&table](const QString& c) { return table + QLatin1Char('\0') + c; };
    const QString tableKey = keyOf(QString());
    {
        const Attachment& a = attachments()[db.connectionName()];
        if (a.catalogue.contains(tableKey))
            return a.catalogue.value(keyOf(column));
    }
    QHash<QString, std::optional<CatalogueColumn>> columns;
    try {
        const std::vector<CommittedReads::Row> rows = CommittedReads::select(
            db,
            QStringLiteral("select a.RDB$FIELD_NAME, b.RDB$FIELD_PRECISION, b.RDB$FIELD_SCALE, a.RDB$NULL_FLAG "
                           "from RDB$RELATION_FIELDS a join RDB$FIELDS b on b.RDB$FIELD_NAME = a.RDB$FIELD_SOURCE "
                           "where a.RDB$RELATION_NAME = :tabela"),
            [&](const QString& name) -> std::optional<QVariant> {
                if (name.compare(QLatin1String("tabela"), Qt::CaseInsensitive) == 0)
                    return table;
                return std::nullopt;
            });
        for (const CommittedReads::Row& row : rows)
            columns.insert(keyOf(row.value(0).toString().trimmed()),
                           CatalogueColumn{row.value(1).toInt(), row.value(2).toInt(), row.value(3).toBool()});
    } catch (const std::exception&) {
        return std::nullopt;  // asked again next time
    }
    Attachment& a = attachments()[db.connectionName()];
    if (a.catalogue.size() >= 16 * kKeptStatements)
        a.catalogue.clear();
    a.catalogue.insert(columns);
    a.catalogue.insert(tableKey, std::nullopt);  // the table was asked
    return columns.value(keyOf(column));
}

bool carriedText(const QString& text)
{
    // Only a select can be carried; anything else is known by its first word.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const QStringView rest = QStringView(text).mid(i);
    return rest.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           rest.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

}  // namespace

std::vector<CommittedReads::Row> CommittedReads::select(const QSqlDatabase& db, const QString& sql,
                                                        const ParameterLookup& values)
{
    QSqlQuery q = executeStatement(db, sql, values);
    std::vector<Row> rows;
    const int columns = q.record().count();
    while (nextRow(q, db.connectionName(), sql)) {
        Row row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << q.value(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// The open connection's attachment as the kept reads see it, its handles
// those of the connection's current attachment; null for a connection they
// do not serve (closed, lost, another driver).
Attachment* attachmentOf(const QSqlDatabase& db)
{
    const QString name = db.connectionName();
    if (!db.isOpen() || connectionMarkedLost(name) || db.driverName() != QLatin1String("QIBASE"))
        return nullptr;
    Attachment& a = attachments()[name];
    const isc_db_handle handle = handleOf(db);
    if (!handle)
        return nullptr;
    if (a.handles->db != handle) {
        // Opened again since: the old handles went with the old attachment.
        for (auto& list : a.statements)
            for (const auto& p : list)
                p->handle = 0;
        a.statements.clear();
        a.records.clear();
        a.catalogue.clear();
        a.kept = 0;
        a.handles = std::make_shared<ReadAttachment>();
        a.handles->db = handle;
    }
    return &a;
}

// Starts the attachment's read transaction when none is open.
bool readTransactionStarted(Attachment& a)
{
    ISC_STATUS_ARRAY status;
    if (!a.handles->transaction && isc_start_transaction(status, &a.handles->transaction, 1, &a.handles->db,
                                                         short(sizeof kReadTransactionParameters),
                                                         kReadTransactionParameters)) {
        a.handles->transaction = 0;
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<ReadAttachment> CommittedReads::readTransaction(const QSqlDatabase& db)
{
    Attachment* a = attachmentOf(db);
    if (!a || !readTransactionStarted(*a))
        return nullptr;
    return a->handles;
}

CommittedReads::Run CommittedReads::execute(const QSqlDatabase& db, const QString& text, const QVariantList& values,
                                            isc_tr_handle inTransaction)
{
    const QString name = db.connectionName();
    if (!carriedText(text))
        return {};
    Attachment* const attached = attachmentOf(db);
    if (!attached || attached->usualWay.contains(text))
        return {};
    Attachment& a = *attached;
    ISC_STATUS_ARRAY status;
    if (!inTransaction && !readTransactionStarted(a))
        return {};
    // The record of a text is described here the first time, as the driver
    // would describe it; a text the engine refuses goes the usual way,
    // which reports the error.
    std::shared_ptr<KeptStatement> fresh;
    QSqlRecord record;
    if (const auto known = a.records.constFind(text); known != a.records.cend()) {
        record = *known;
    } else {
        switch (prepare(a, inTransaction ? inTransaction : a.handles->transaction, text, fresh)) {
        case Prepared::Kept:
            break;
        case Prepared::NotCarried:
            a.usualWay.insert(text);
            return {};
        case Prepared::Refused:
            return {};
        }
        record = describedRecord(*fresh->outputs, [&db](const QString& table, const QString& column) {
            return catalogueColumn(db, table, column);
        });
        keepRecord(attachments()[name], text, record);
    }
    // The lookups of the catalogue ran through here as well.
    Attachment& at = attachments()[name];
    std::vector<std::shared_ptr<KeptStatement>>& list = at.statements[text];
    std::shared_ptr<KeptStatement> p;
    for (const auto& candidate : list)
        if (!candidate->busy) {
            p = candidate;
            break;
        }
    if (!p) {
        if (int(list.size()) >= kReadersOfOneText)
            return {};
        makeRoom(at);
        std::vector<std::shared_ptr<KeptStatement>>& room = at.statements[text];
        if (fresh) {
            p = std::move(fresh);
        } else {
            switch (prepare(at, inTransaction ? inTransaction : at.handles->transaction, text, p)) {
            case Prepared::Kept:
                break;
            case Prepared::NotCarried:
                at.usualWay.insert(text);
                if (room.empty())
                    at.statements.remove(text);
                return {};
            case Prepared::Refused:
                if (room.empty())
                    at.statements.remove(text);
                return {};
            }
        }
        p->record = record;
        p->hasRecord = true;
        room.push_back(p);
        ++at.kept;
    }
    p->lastUse = ++at.uses;

    if (QList<int> overlong = textsLongerThanParameters(*p->inputs, values); !overlong.isEmpty())
        return {std::nullopt, overlong};
    BoundParameters bound;
    if (!bound.bind(p->inputs.get(), values))
        return {};
    XSQLDA* in = p->inputs.get();
    isc_tr_handle transaction = inTransaction ? inTransaction : at.handles->transaction;
    if (isc_dsql_execute(status, &transaction, &p->handle, SQLDA_VERSION1, in->sqld ? in : nullptr)) {
        // Whatever went wrong (a lost server, a changed table), the usual
        // way says it as it says any other failure; the statement is
        // prepared afresh next time.
        if (status[1] == kReadOnlyTransaction)
            at.usualWay.insert(text);
        std::vector<std::shared_ptr<KeptStatement>>& kept = at.statements[text];
        kept.erase(std::remove(kept.begin(), kept.end(), p), kept.end());
        --at.kept;
        return {};
    }
    auto* result = new CommittedResult(db.driver(), at.handles, p, db.numericalPrecisionPolicy());
    QSqlQuery query(result);
    // Inside the caller's transaction the rows are fetched as they are read,
    // as the driver fetches them, and a failure there is reported there: a
    // selectable procedure may write, and must not run twice.
    if (inTransaction)
        return {std::move(query), {}};
    // A failure on the first row (a selectable procedure's error, a write
    // it tries here) is the usual way's to report, as it would be there.
    if (!result->fetchFirstRow(status)) {
        if (status[1] == kReadOnlyTransaction)
            at.usualWay.insert(text);
        return {};
    }
    return {std::move(query), {}};
}

void CommittedReads::learn(const QSqlDatabase& db, const QString& text, const QSqlQuery& executed)
{
    if (!carriedText(text))
        return;
    Attachment& a = attachments()[db.connectionName()];
    if (a.usualWay.contains(text) || a.records.contains(text))
        return;
    keepRecord(a, text, executed.record());
}

bool CommittedReads::isKept(const QSqlResult* result)
{
    return CommittedResult::isCommitted(result);
}

namespace {

std::atomic<quint64> forgotten{0};

}  // namespace

quint64 CommittedReads::forgettings()
{
    return forgotten.load();
}

void CommittedReads::forget(const QString& connectionName)
{
    ++forgotten;
    KeptWrites::forget(connectionName);
    auto it = attachments().find(connectionName);
    if (it == attachments().end())
        return;
    release(*it);
    attachments().erase(it);
}

namespace {

thread_local int snapshotScopes = 0;

}  // namespace

SnapshotReads::SnapshotReads()
{
    ++snapshotScopes;
}

SnapshotReads::~SnapshotReads()
{
    --snapshotScopes;
}

bool SnapshotReads::active()
{
    return snapshotScopes > 0;
}

void CommittedReads::forgetAll()
{
    ++forgotten;
    KeptWrites::forgetAll();
    for (Attachment& a : attachments())
        release(a);
    attachments().clear();
}

}  // namespace kv::db
