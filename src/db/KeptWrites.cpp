#include "db/KeptWrites.h"

#include "db/CommittedResult.h"
#include "db/ConnectionHandle.h"
#include "db/DriverTransaction.h"
#include "db/Reconnect.h"

#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QSqlResult>

#include <ibase.h>

#include <memory>

namespace kv::db {

namespace {

// Statements kept on a connection; the one used longest ago goes first.
constexpr int kKeptWrites = 256;

class KeptWriteResult;

struct KeptWrite {
    KeptStatement statement;
    ISC_LONG type = 0;
    // The last run's result while its rows changed are not read: they are
    // read from the statement when asked (on a server each question is a
    // round trip, and most writes are never asked), or before the statement
    // runs again or is freed, whichever comes first.
    KeptWriteResult* uncounted = nullptr;
};

struct WriteAttachment {
    isc_db_handle db = 0;
    QHash<QString, std::shared_ptr<KeptWrite>> statements;
    QHash<QString, QSqlRecord> learned;  // the driver's record, by text
    QSet<QString> usualWay;              // texts this path cannot carry
    quint64 uses = 0;
    int prepared = 0;
};

QHash<QString, WriteAttachment>& writeAttachments()
{
    // A connection is used by the thread that opened it only.
    thread_local QHash<QString, WriteAttachment> byConnection;
    return byConnection;
}

void settleCount(KeptWrite& w);

void dropStatements(WriteAttachment& a)
{
    ISC_STATUS_ARRAY status;
    for (const std::shared_ptr<KeptWrite>& w : std::as_const(a.statements)) {
        settleCount(*w);
        if (w->statement.handle)
            isc_dsql_free_statement(status, &w->statement.handle, DSQL_drop);
        w->statement.handle = 0;
    }
    a.statements.clear();
}

// The attachment's kept writes, emptied when the connection was opened
// again since (the old handles went with the old attachment).
WriteAttachment& attachmentOf(const QSqlDatabase& db, isc_db_handle handle)
{
    WriteAttachment& a = writeAttachments()[db.connectionName()];
    if (a.db != handle) {
        for (const std::shared_ptr<KeptWrite>& w : std::as_const(a.statements))
            w->statement.handle = 0;
        a.statements.clear();
        a.learned.clear();
        a.usualWay.clear();
        a.db = handle;
    }
    return a;
}

std::optional<ISC_LONG> typeOf(isc_stmt_handle& handle)
{
    ISC_STATUS_ARRAY status;
    char item = isc_info_sql_stmt_type;
    char buffer[16] = {};
    if (isc_dsql_sql_info(status, &handle, 1, &item, sizeof buffer, buffer) ||
        buffer[0] != isc_info_sql_stmt_type)
        return std::nullopt;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return ISC_LONG(isc_vax_integer(buffer + 3, length));
}

bool carriedType(ISC_LONG type)
{
    switch (type) {
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_exec_procedure:
        return true;
    default:
        return false;
    }
}

enum class WritePrepared { Kept, Refused, NotCarried };

WritePrepared prepareWrite(WriteAttachment& a, isc_tr_handle transaction, const QString& text,
                           std::shared_ptr<KeptWrite>& out)
{
    auto w = std::make_shared<KeptWrite>();
    KeptStatement& p = w->statement;
    ISC_STATUS_ARRAY status;
    const QByteArray utf8 = text.toUtf8();
    if (isc_dsql_allocate_statement(status, &a.db, &p.handle)) {
        p.handle = 0;
        return WritePrepared::Refused;
    }
    p.outputs = newDescriptor(8);
    if (isc_dsql_prepare(status, &transaction, &p.handle, 0, utf8.constData(), SQL_DIALECT_V6,
                         p.outputs.get()))
        return WritePrepared::Refused;
    const std::optional<ISC_LONG> type = typeOf(p.handle);
    if (!type || !carriedType(*type))
        return WritePrepared::NotCarried;
    w->type = *type;
    if (p.outputs->sqld > p.outputs->sqln) {
        p.outputs = newDescriptor(p.outputs->sqld);
        if (isc_dsql_describe(status, &p.handle, SQLDA_VERSION1, p.outputs.get()))
            return WritePrepared::Refused;
    }
    p.inputs = newDescriptor(8);
    if (isc_dsql_describe_bind(status, &p.handle, SQLDA_VERSION1, p.inputs.get()))
        return WritePrepared::Refused;
    if (p.inputs->sqld > p.inputs->sqln) {
        p.inputs = newDescriptor(p.inputs->sqld);
        if (isc_dsql_describe_bind(status, &p.handle, SQLDA_VERSION1, p.inputs.get()))
            return WritePrepared::Refused;
    }
    if (!layOutColumns(p))
        return WritePrepared::NotCarried;
    ++a.prepared;
    out = std::move(w);
    return WritePrepared::Kept;
}

// Keeps the number of statements under the bound: drops the one used
// longest ago (a result still holding it keeps it alive until it goes).
void makeRoomForWrite(WriteAttachment& a)
{
    while (a.statements.size() >= kKeptWrites) {
        auto oldest = a.statements.end();
        for (auto it = a.statements.begin(); it != a.statements.end(); ++it)
            if (oldest == a.statements.end() || (*it)->statement.lastUse < (*oldest)->statement.lastUse)
                oldest = it;
        a.statements.erase(oldest);
    }
}

// The rows a write changed, counted as the driver counts them: a procedure
// (or a write with RETURNING) sums inserts, updates and deletes.
int rowsChangedBy(isc_stmt_handle& handle, ISC_LONG type)
{
    static const char items[] = {isc_info_sql_records};
    char buffer[64] = {};
    ISC_STATUS_ARRAY status;
    if (isc_dsql_sql_info(status, &handle, sizeof items, items, sizeof buffer, buffer))
        return -1;
    char wanted = 0;
    switch (type) {
    case isc_info_sql_stmt_update:
        wanted = isc_info_req_update_count;
        break;
    case isc_info_sql_stmt_delete:
        wanted = isc_info_req_delete_count;
        break;
    case isc_info_sql_stmt_insert:
        wanted = isc_info_req_insert_count;
        break;
    default:
        break;
    }
    int rows = -1;
    for (const char* p = buffer + 3; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const char item = *p++;
        const short length = short(isc_vax_integer(p, 2));
        p += 2;
        const int value = int(isc_vax_integer(p, length));
        p += length;
        if (wanted == 0) {
            if (item == isc_info_req_insert_count || item == isc_info_req_update_count ||
                item == isc_info_req_delete_count)
                rows = (rows < 0 ? 0 : rows) + value;
        } else if (item == wanted) {
            return value;
        }
    }
    return rows;
}

// What a kept write gave: its output row (if any), the rows it changed,
// or the engine's error; the statement's handle for the layer's questions
// about it (its type, its parameters).
class KeptWriteResult : public QSqlResult {
public:
    KeptWriteResult(const QSqlDriver* driver, std::shared_ptr<KeptWrite> write, QSqlRecord record,
                    QSql::NumericalPrecisionPolicy precision)
        : QSqlResult(driver), write_(std::move(write)), record_(std::move(record))
    {
        setNumericalPrecisionPolicy(precision);
        setForwardOnly(true);
        setSelect(write_->type == isc_info_sql_stmt_exec_procedure);
    }

    ~KeptWriteResult() override
    {
        if (write_->uncounted == this)
            write_->uncounted = nullptr;
    }

    // The rows changed are read from the statement later (KeptWrite::uncounted).
    void succeeded(QVariantList row)
    {
        row_ = std::move(row);
        hasRow_ = write_->type == isc_info_sql_stmt_exec_procedure && !row_.isEmpty();
        counted_ = false;
        write_->uncounted = this;
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

    void settleCount()
    {
        if (counted_)
            return;
        counted_ = true;
        rowsChanged_ = rowsChangedBy(write_->statement.handle, write_->type);
        if (write_->uncounted == this)
            write_->uncounted = nullptr;
    }

    void failed(const QSqlError& error) { setLastError(error); }

    QVariant handle() const override
    {
        return QVariant(QMetaType::fromType<isc_stmt_handle>(), &write_->statement.handle);
    }

protected:
    QVariant data(int index) override { return at() == 0 ? row_.value(index) : QVariant(); }
    bool isNull(int index) override
    {
        return at() != 0 || index < 0 || index >= row_.size() || row_.at(index).isNull();
    }
    bool reset(const QString&) override { return false; }
    bool prepare(const QString&) override { return false; }
    bool exec() override { return false; }
    bool fetch(int index) override { return index == 0 ? fetchFirst() : false; }
    bool fetchFirst() override
    {
        if (!hasRow_ || at() != QSql::BeforeFirstRow)
            return false;
        setAt(0);
        return true;
    }
    bool fetchNext() override
    {
        if (at() == QSql::BeforeFirstRow)
            return fetchFirst();
        setAt(QSql::AfterLastRow);
        return false;
    }
    bool fetchPrevious() override { return false; }
    bool fetchLast() override { return at() == QSql::BeforeFirstRow ? fetchFirst() : at() == 0; }
    int size() override { return -1; }
    int numRowsAffected() override
    {
        settleCount();
        return rowsChanged_;
    }
    QSqlRecord record() const override { return record_; }

private:
    std::shared_ptr<KeptWrite> write_;
    QSqlRecord record_;
    QVariantList row_;
    bool hasRow_ = false;
    int rowsChanged_ = -1;
    bool counted_ = true;
};

void settleCount(KeptWrite& w)
{
    if (w.uncounted)
        w.uncounted->settleCount();
}

// A failure that says the statement or the transaction handle went stale
// (the connection was opened again, the transaction ended behind the
// layer's back): the usual way runs it instead.
bool staleHandle(const ISC_STATUS* status)
{
    return status[0] == 1 && (status[1] == isc_bad_stmt_handle || status[1] == isc_bad_trans_handle ||
                              status[1] == isc_bad_db_handle);
}

}  // namespace

bool KeptWrites::carries(const QSqlDatabase& db, const QString& text)
{
    const auto& all = writeAttachments();
    const auto it = all.constFind(db.connectionName());
    if (it == all.constEnd() || !it->learned.contains(text))
        return false;
    return activeDriverTransaction(db.connectionName()) != 0;
}

KeptWrites::Run KeptWrites::execute(const QSqlDatabase& db, const QString& text, const QVariantList& values)
{
    const QString name = db.connectionName();
    isc_tr_handle transaction = activeDriverTransaction(name);
    const isc_db_handle handle = handleOf(db);
    if (!transaction || !handle || connectionMarkedLost(name))
        return {};
    WriteAttachment& a = attachmentOf(db, handle);
    const auto record = a.learned.constFind(text);
    if (record == a.learned.cend() || a.usualWay.contains(text))
        return {};
    std::shared_ptr<KeptWrite> w = a.statements.value(text);
    if (!w) {
        makeRoomForWrite(a);
        switch (prepareWrite(a, transaction, text, w)) {
        case WritePrepared::Kept:
            break;
        case WritePrepared::NotCarried:
            a.usualWay.insert(text);
            return {};
        case WritePrepared::Refused:
            return {};  // the usual way says why
        }
        a.statements.insert(text, w);
    }
    KeptStatement& p = w->statement;
    p.lastUse = ++a.uses;
    settleCount(*w);  // the last run's count, before this run replaces it

    BoundParameters bound;
    if (!bound.bind(p.inputs.get(), values)) {
        a.usualWay.insert(text);
        a.statements.remove(text);
        return {};
    }
    XSQLDA* in = p.inputs.get();
    XSQLDA* out = p.outputs.get();
    ISC_STATUS_ARRAY status{};
    const bool withRow = w->type == isc_info_sql_stmt_exec_procedure && out->sqld > 0;
    const ISC_STATUS ran =
        withRow
            ? isc_dsql_execute2(status, &transaction, &p.handle, SQLDA_VERSION1, in->sqld ? in : nullptr, out)
            : isc_dsql_execute(status, &transaction, &p.handle, SQLDA_VERSION1, in->sqld ? in : nullptr);

    auto* result = new KeptWriteResult(db.driver(), w, *record, db.numericalPrecisionPolicy());
    QSqlQuery query(result);
    if (ran) {
        if (staleHandle(status)) {
            a.statements.remove(text);
            return {};
        }
        // Prepared afresh next time: whatever failed (a constraint, a lock,
        // a changed table) leaves nothing to trust in the old preparation.
        a.statements.remove(text);
        result->failed(engineError(status, QStringLiteral("Unable to execute query")));
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        return {std::move(query), true};
    }
    QVariantList row;
    if (withRow) {
        row.reserve(out->sqld);
        for (int i = 0; i < out->sqld; ++i)
            row << driverValue(out->sqlvar[i], db.numericalPrecisionPolicy());
    }
    result->succeeded(std::move(row));
    return {std::move(query), false};
}

void KeptWrites::learn(const QSqlDatabase& db, const QString& text, const QSqlQuery& executed)
{
    if (!activeDriverTransaction(db.connectionName()))
        return;
    const isc_db_handle handle = handleOf(db);
    if (!handle)
        return;
    WriteAttachment& a = attachmentOf(db, handle);
    if (a.learned.contains(text) || a.usualWay.contains(text))
        return;
    isc_stmt_handle statement = statementHandleOf(executed);
    const std::optional<ISC_LONG> type = statement ? typeOf(statement) : std::nullopt;
    if (!type || !carriedType(*type)) {
        a.usualWay.insert(text);
        return;
    }
    if (a.learned.size() >= 4 * kKeptWrites)
        a.learned.clear();
    a.learned.insert(text, executed.record());
}

void KeptWrites::forget(const QString& connectionName)
{
    auto it = writeAttachments().find(connectionName);
    if (it == writeAttachments().end())
        return;
    dropStatements(*it);
    writeAttachments().erase(it);
}

void KeptWrites::forgetAll()
{
    for (WriteAttachment& a : writeAttachments())
        dropStatements(a);
    writeAttachments().clear();
}

int KeptWrites::preparedOn(const QString& connectionName)
{
    return writeAttachments().value(connectionName).prepared;
}

}  // namespace kv::db
