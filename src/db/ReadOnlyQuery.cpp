/*
 * Runs one statement through the Firebird client API in a read-only transaction and hands its rows
 * out one at a time. open() and a first rerun() go through run(), which picks the transaction,
 * prepares the text and records the column names; execute() then binds the values and opens the
 * cursor. A later rerun() on a statement still prepared goes straight to execute(). next() fetches
 * into one buffer that the output descriptor points into and converts it to QVariants. The handles
 * belong to Engine, which releases them before an engine error is thrown.
 */
#include "db/ReadOnlyQuery.h"

#include "db/CommittedReads.h"
#include "db/CommittedResult.h"
#include "db/ConnectionHandle.h"
#include "db/DatabaseError.h"
#include "db/FirebirdStatus.h"
#include "db/ReadTransaction.h"
#include "db/SqlLog.h"
#include "db/SqlParameters.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace kv::db {

namespace {

constexpr short kUtf8 = 4;        // the engine's character set id of UTF8
constexpr short kUnicodeFss = 3;  // and of UNICODE_FSS

// Gives the stored integer without applying its scale: 12.34 in a NUMERIC(9,2) comes back as 1234.
// The default branch reads eight bytes, so only integer columns may be passed.
qint64 scaledUnits(const XSQLVAR& v)
{
    switch (v.sqltype & ~1) {
    case SQL_SHORT: {
        short x = 0;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    case SQL_LONG: {
        ISC_LONG x = 0;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    default: {
        ISC_INT64 x = 0;
        std::memcpy(&x, v.sqldata, sizeof x);
        return x;
    }
    }
}

QString textOf(const XSQLVAR& v, const char* data, int length)
{
    QString s = QString::fromUtf8(data, length);
    if ((v.sqltype & ~1) == SQL_TEXT && (v.sqlsubtype & 0xff) == kUtf8) {
        // The engine pads CHAR(n) of UTF8 to 4n bytes.
        const int n = v.sqllen / 4;
        // A CHAR(3) holding "ab" arrives as 12 bytes, "ab" and ten blanks, and is cut to "ab" and
        // one blank.
        if (s.size() > n)
            s.truncate(n);
    }
    return s;
}

// tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 is decoded as 124, 2 and 5.
QDate dateOf(ISC_DATE d)
{
    std::tm t{};
    isc_decode_sql_date(&d, &t);
    return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// Half a second past ten is 360005000 in the engine's units and 36000500 milliseconds here. A last
// odd tenth is dropped.
QTime timeOf(ISC_TIME t)
{
    // Tenths of milliseconds since midnight.
    return QTime::fromMSecsSinceStartOfDay(int(t / 10));
}

}  // namespace

// The handles and buffers of one prepared statement. It may outlive its cursor: a statement kept
// for rerun() stays prepared with cursorOpen false.
struct ReadOnlyQuery::Engine {
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;
    // The connection's read transaction when the statement runs in it (the
    // connection's to end), else none and `transaction` is the query's own.
    std::shared_ptr<ReadAttachment> shared;
    isc_stmt_handle statement = 0;
    Descriptor inputs{nullptr, &std::free};
    Descriptor outputs{nullptr, &std::free};
    // Holds the current row's bytes. The output descriptor has raw pointers into it and into
    // indicators, so neither may be resized without laying out the columns again.
    QByteArray buffer;
    std::vector<short> indicators;
    bool cursorOpen = false;
    // Kept after the first prepare because execute() may build another text from it.
    ParsedSql parsed;
    // Per marker, the characters its parameter holds; -1 for one that takes
    // no text.
    std::vector<int> capacity;

    ~Engine() { end(); }

    // Drops the statement before its transaction ends. A shared transaction is only let go of, not
    // committed, which is why shared is tested before it is reset. The handles are zeroed, so a
    // second call, as from the destructor after fail(), does nothing more.
    void end()
    {
        ISC_STATUS_ARRAY status;
        if (statement)
            isc_dsql_free_statement(status, &statement, DSQL_drop);
        statement = 0;
        cursorOpen = false;
        if (transaction && !shared)
            isc_commit_transaction(status, &transaction);
        transaction = 0;
        shared.reset();
    }

    // Takes the message out of the status vector before end() makes further calls. The Engine
    // object itself stays, with cursorOpen false, so isOpen() then answers false.
    [[noreturn]] void fail(const ISC_STATUS* status, const QString& sql)
    {
        const QString message = interpretStatus(status);
        end();
        throw DatabaseError(message, sql);
    }

    // Gives each column a place in one buffer, in two passes that must advance alike: the first
    // finds the total size, the second sets the pointers. Places start at multiples of 8, and a
    // VARCHAR takes two bytes more for its length. A SMALLINT, then a VARCHAR of 20 bytes, then a
    // third column start at 0, 8 and 32, as the second ends at 30.
    void layOutColumns()
    {
        XSQLDA* out = outputs.get();
        qsizetype size = 0;
        const auto step = [](const XSQLVAR& v) {
            return qsizetype(v.sqllen) + ((v.sqltype & ~1) == SQL_VARYING ? qsizetype(sizeof(short)) : 0);
        };
        for (int i = 0; i < out->sqld; ++i)
            size = ((size + 7) & ~qsizetype(7)) + step(out->sqlvar[i]);
        buffer = QByteArray(size + 8, '\0');
        indicators.assign(size_t(out->sqld), 0);
        qsizetype at = 0;
        for (int i = 0; i < out->sqld; ++i) {
            XSQLVAR& v = out->sqlvar[i];
            at = (at + 7) & ~qsizetype(7);
            v.sqldata = buffer.data() + at;
            v.sqlind = &indicators[size_t(i)];
            // Marks the column as nullable whatever was described, so that the engine fills the
            // indicator columnValue() tests first.
            v.sqltype = short(v.sqltype | 1);
            at += step(v);
        }
    }

    // The row holds only the blob's id. The content is read here, in the transaction that fetched
    // the row.
    QVariant blobOf(const XSQLVAR& v, const QString& sql)
    {
        ISC_QUAD id;
        std::memcpy(&id, v.sqldata, sizeof id);
        ISC_STATUS_ARRAY status;
        isc_blob_handle blob = 0;
        if (isc_open_blob2(status, &db, &transaction, &blob, &id, 0, nullptr))
            fail(status, sql);
        QByteArray bytes;
        char segment[8192];
        for (;;) {
            unsigned short got = 0;
            const ISC_STATUS r = isc_get_segment(status, &blob, &got, sizeof segment, segment);
            // isc_segment is not a failure: the segment was larger than the buffer and its rest
            // comes with the next call. One of 10000 bytes is read as 8192 and then 1808.
            if (r && r != isc_segment) {
                if (r == isc_segstr_eof)
                    break;
                isc_close_blob(status, &blob);
                fail(status, sql);
            }
            bytes.append(segment, got);
        }
        isc_close_blob(status, &blob);
        // Subtype 1 is text; the others go out as raw bytes.
        if (v.sqlsubtype == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }

    QVariant columnValue(const XSQLVAR& v, const QString& sql)
    {
        // Tested before the type, as the buffer has no meaningful value for a null.
        if (*v.sqlind < 0)
            return QVariant();
        switch (v.sqltype & ~1) {
        case SQL_TEXT:
            return textOf(v, v.sqldata, v.sqllen);
        case SQL_VARYING: {
            // A VARCHAR starts with its actual length in two bytes; sqllen is only the most it
            // could hold.
            short length = 0;
            std::memcpy(&length, v.sqldata, sizeof length);
            return textOf(v, v.sqldata + sizeof(short), length);
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const qint64 units = scaledUnits(v);
            // Tested before the integer width, so a scaled SMALLINT also becomes a Decimal: 1050
            // with scale -2 is 10.50.
            if (v.sqlscale < 0)
                return QVariant::fromValue(Decimal::fromUnits(units, -v.sqlscale));
            if ((v.sqltype & ~1) == SQL_INT64)
                return qlonglong(units);
            return int(units);
        }
        case SQL_FLOAT: {
            float x = 0;
            std::memcpy(&x, v.sqldata, sizeof x);
            return double(x);
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x = 0;
            std::memcpy(&x, v.sqldata, sizeof x);
            return x;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE d = 0;
            std::memcpy(&d, v.sqldata, sizeof d);
            return dateOf(d);
        }
        case SQL_TYPE_TIME: {
            ISC_TIME t = 0;
            std::memcpy(&t, v.sqldata, sizeof t);
            return timeOf(t);
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts{};
            std::memcpy(&ts, v.sqldata, sizeof ts);
            return QDateTime(dateOf(ts.timestamp_date), timeOf(ts.timestamp_time));
        }
        case SQL_BOOLEAN:
            return *reinterpret_cast<const unsigned char*>(v.sqldata) != 0;
        case SQL_BLOB:
            return blobOf(v, sql);
        default:
            throw DatabaseError(QStringLiteral("Column '%1' is of a type the report reader does not read")
                                    .arg(QString::fromUtf8(v.aliasname, v.aliasname_length)),
                                sql);
        }
    }
};

ReadOnlyQuery::ReadOnlyQuery(QString sql, QVariantMap parameters, QString connectionName)
    : sql_(std::move(sql)), connectionName_(std::move(connectionName))
{
    // Names are kept in upper case, as execute() looks them up that way. Of two that differ only
    // in case, the later in map order wins: "de" replaces "DE".
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        parameters_.insert(it.key().toUpper(), it.value());
}

// Defined here because the unique_ptr needs the complete Engine to delete it.
ReadOnlyQuery::~ReadOnlyQuery() = default;

bool ReadOnlyQuery::isOpen() const
{
    return engine_ && engine_->cursorOpen;
}

// Column names and the count of rows read stay as they were until the next run().
void ReadOnlyQuery::close()
{
    engine_.reset();
    row_.clear();
}

void ReadOnlyQuery::open()
{
    // Makes next() release the engine after the last row, and makes a later rerun() prepare the
    // statement anew.
    kept_ = false;
    close();
    run(parameters_);
}

// These values stand alone: the constructor's parameters are not merged in, so each marker needs a
// value here.
void ReadOnlyQuery::rerun(const QVariantMap& parameters)
{
    QVariantMap values;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        values.insert(it.key().toUpper(), it.value());
    // The connection's read transaction ended since (the connection closed
    // or its schema changed): the statement is prepared again.
    const bool transactionEnded = engine_ && engine_->shared && engine_->shared->transaction != engine_->transaction;
    if (!kept_ || !engine_ || transactionEnded) {
        close();
        kept_ = true;
        run(values);
        return;
    }
    ISC_STATUS_ARRAY status;
    // The last run may have been left before its final row, and a statement with an open cursor
    // cannot be executed again. DSQL_close ends the cursor and keeps the statement prepared.
    if (engine_->cursorOpen && isc_dsql_free_statement(status, &engine_->statement, DSQL_close))
        engine_->fail(status, sql_);
    engine_->cursorOpen = false;
    row_.clear();
    read_ = 0;
    execute(values);
}

// Both callers close the query first, and engine_ is set only once the statement is prepared. A
// failure before that leaves the query closed, with the local Engine releasing what it had taken.
void ReadOnlyQuery::run(const QVariantMap& values)
{
    names_.clear();
    index_.clear();
    read_ = 0;
    const QSqlDatabase db = connection(connectionName_);
    const isc_db_handle handle = db.isOpen() ? handleOf(db) : 0;
    if (!handle)
        throw DatabaseError(QStringLiteral("The connection '%1' is not open").arg(connectionName_), sql_);

    auto e = std::make_unique<Engine>();
    e->db = handle;
    ISC_STATUS_ARRAY status;
    // The connection's read transaction is of the same kind as a query's
    // own (read only, read committed): the statement runs there when it can,
    // so that a report starts no transaction of its own.
    if (auto shared = CommittedReads::readTransaction(db); shared && shared->db == handle && shared->transaction) {
        // The handle is copied beside the shared object so that rerun() can compare the two and
        // notice that the connection's transaction has changed.
        e->transaction = shared->transaction;
        e->shared = std::move(shared);
    } else if (isc_start_transaction(status, &e->transaction, 1, &e->db, short(sizeof kReadTransactionParameters),
                                     kReadTransactionParameters)) {
        e->fail(status, sql_);
    }
    if (isc_dsql_allocate_statement(status, &e->db, &e->statement))
        e->fail(status, sql_);
    e->parsed = parseParameters(sql_);
    // One name for each marker, in order: a name written twice in the text stands here twice and
    // gets its value bound twice.
    markers_ = e->parsed.names;
    prepare(*e, e->parsed.positional);
    XSQLDA* out = e->outputs.get();
    for (int i = 0; i < out->sqld; ++i) {
        const XSQLVAR& v = out->sqlvar[i];
        QString name = QString::fromUtf8(v.aliasname, v.aliasname_length).trimmed();
        names_ << name;
        if (!index_.contains(name.toUpper()))
            index_.insert(name.toUpper(), i);  // a repeated name keeps its first column
    }
    // Must come before execute(), which works on engine_.
    engine_ = std::move(e);
    execute(values);
}

// Replaces both descriptors, the capacities and the row buffer, so pointers taken from them
// earlier are dead afterwards. No cursor may be open on the statement.
void ReadOnlyQuery::prepare(Engine& e, const QString& text) const
{
    ISC_STATUS_ARRAY status;
    e.outputs = newDescriptor(32);
    const QByteArray utf8 = text.toUtf8();
    if (isc_dsql_prepare(status, &e.transaction, &e.statement, 0, utf8.constData(), SQL_DIALECT_V6,
                         e.outputs.get()))
        e.fail(status, sql_);
    // The first descriptor has room for 32 columns. With 40, sqld is 40 and sqln 32, and the
    // columns are described again into one large enough.
    if (e.outputs->sqld > e.outputs->sqln) {
        e.outputs = newDescriptor(e.outputs->sqld);
        if (isc_dsql_describe(status, &e.statement, SQLDA_VERSION1, e.outputs.get()))
            e.fail(status, sql_);
    }
    e.inputs = newDescriptor(short(e.parsed.names.size()));
    if (isc_dsql_describe_bind(status, &e.statement, SQLDA_VERSION1, e.inputs.get()))
        e.fail(status, sql_);
    // execute() reads one bound value for each described parameter, so the counts must agree.
    if (e.inputs->sqld != e.parsed.names.size())
        throw DatabaseError(QStringLiteral("The statement's parameters do not match its markers"), sql_);
    // The engine measures a text in characters; the description gives bytes
    // of the parameter's character set (one a character for a set not named
    // here, the most it could hold, so no text is taken for too long).
    e.capacity.assign(size_t(e.inputs->sqld), -1);
    // Stored apart from the descriptor because execute() overwrites its types and lengths with
    // those of the bound values. A UTF8 parameter of 40 bytes gives 10.
    for (int i = 0; i < e.inputs->sqld; ++i) {
        const XSQLVAR& v = e.inputs->sqlvar[i];
        const int type = v.sqltype & ~1;
        if (type != SQL_TEXT && type != SQL_VARYING)
            continue;
        const int bytes = v.sqlsubtype == kUtf8 ? 4 : v.sqlsubtype == kUnicodeFss ? 3 : 1;
        e.capacity[size_t(i)] = v.sqllen / bytes;
    }
    e.layOutColumns();
}

// Binds the values to the prepared statement and runs it. Names in the map that no marker uses are
// ignored; a marker without a value closes the query and throws.
void ReadOnlyQuery::execute(const QVariantMap& values)
{
    Engine* e = engine_.get();
    QVariantList bound;
    for (const QString& name : markers_) {
        const auto it = values.constFind(name.toUpper());
        if (it == values.constEnd()) {
            close();
            throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(name), sql_);
        }
        bound << *it;
    }
    // A text longer than the parameter it fills (a range's bound, a filter
    // typed wider than its column) would be refused only at the first fetch,
    // and a report would read as having no rows: such a marker is written
    // as a text of the value's own length, so the value compares as itself.
    QList<int> overlong;
    for (int i = 0; i < int(bound.size()) && i < int(e->capacity.size()); ++i)
        if (bound[i].typeId() == QMetaType::QString && e->capacity[size_t(i)] >= 0 &&
            bound[i].toString().toUcs4().size() > e->capacity[size_t(i)])
            overlong << i;
    if (!overlong.isEmpty()) {
        // Prepares the same statement again, which also renews the capacities. With room for 10
        // characters in UTF8, a text of 12 turns its marker into a cast to 12; a rerun with 11
        // then fits and needs no new prepare.
        prepare(*e, e->parsed.withMarkers([&](int i) {
            return overlong.contains(i)
                       ? QStringLiteral("CAST(? AS VARCHAR(%1))").arg(std::clamp(int(bound[i].toString().size()), 1, 8191))
                       : QStringLiteral("?");
        }));
    }
    // Taken only now, as the prepare above would have replaced the descriptor.
    XSQLDA* in = e->inputs.get();
    // Each value goes as a 64-bit integer, a double or text; the engine
    // converts it to the parameter's type.
    std::vector<QByteArray> texts(size_t(bound.size()));
    // These arrays have their full size from the start because the descriptor keeps addresses
    // inside them, which must hold until the statement has been executed.
    std::vector<ISC_INT64> integers(size_t(bound.size()));
    std::vector<double> doubles(size_t(bound.size()));
    std::vector<short> nulls(size_t(bound.size()));
    for (int i = 0; i < in->sqld; ++i) {
        XSQLVAR& v = in->sqlvar[i];
        const QVariant& value = bound[i];
        const int id = value.typeId();
        // A null still goes through the text branch below as an empty text, but the indicator of
        // -1 is what the engine heeds.
        nulls[size_t(i)] = value.isNull() ? -1 : 0;
        v.sqlind = &nulls[size_t(i)];
        // The values are sent unscaled. With a described scale of -2 left in place, the integer 5
        // would be read as 0.05.
        v.sqlscale = 0;
        if (!value.isNull() && (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt ||
                                id == QMetaType::Short || id == QMetaType::Long)) {
            integers[size_t(i)] = value.toLongLong();
            v.sqltype = SQL_INT64 | 1;
            v.sqllen = sizeof(ISC_INT64);
            v.sqldata = reinterpret_cast<char*>(&integers[size_t(i)]);
            continue;
        }
        if (!value.isNull() && id == QMetaType::Double) {
            doubles[size_t(i)] = value.toDouble();
            v.sqltype = SQL_DOUBLE | 1;
            v.sqllen = sizeof(double);
            v.sqldata = reinterpret_cast<char*>(&doubles[size_t(i)]);
            continue;
        }
        // Decimals go as their digits, without passing through a double, and dates in
        // year-month-day order.
        QString asText;
        if (value.isNull())
            asText.clear();
        else if (id == QMetaType::fromType<Decimal>().id())
            asText = value.value<Decimal>().toString();
        else if (id == QMetaType::QDate)
            asText = value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        else if (id == QMetaType::QDateTime)
            asText = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        else if (id == QMetaType::Bool)
            asText = value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        else
            asText = value.toString();
        const QByteArray utf8 = asText.toUtf8();
        // Counted in bytes, and below the 32767 a short can hold, so the length that follows
        // cannot overflow. 11000 characters of three bytes each are 33000 and throw.
        if (utf8.size() > 32000)
            throw DatabaseError(QStringLiteral("Parameter '%1' is too long").arg(markers_.at(i)), sql_);
        QByteArray& t = texts[size_t(i)];
        // The layout of a VARCHAR, the length and then the bytes: four characters that take 6
        // bytes in UTF-8 need 8 here, and sqllen is 6.
        t.resize(qsizetype(sizeof(short)) + utf8.size());
        const short length = short(utf8.size());
        std::memcpy(t.data(), &length, sizeof length);
        std::memcpy(t.data() + sizeof(short), utf8.constData(), size_t(utf8.size()));
        v.sqltype = SQL_VARYING | 1;
        v.sqlsubtype = 0;
        v.sqllen = length;
        v.sqldata = t.data();
    }

    SqlLog::write(connectionName_, sql_);
    ISC_STATUS_ARRAY status;
    if (isc_dsql_execute(status, &e->transaction, &e->statement, SQLDA_VERSION1, in->sqld ? in : nullptr))
        e->fail(status, sql_);
    // A statement with no output columns has no cursor to fetch from.
    e->cursorOpen = e->outputs->sqld > 0;
    if (!e->cursorOpen) {
        // Not a select: nothing to read; its transaction ends here.
        engine_.reset();
    }
}

bool ReadOnlyQuery::next()
{
    // Cleared first, so that value() gives a null QVariant after the last row or a failed fetch.
    row_.clear();
    if (!isOpen())
        return false;
    ISC_STATUS_ARRAY status;
    XSQLDA* out = engine_->outputs.get();
    const ISC_STATUS fetched = isc_dsql_fetch(status, &engine_->statement, SQLDA_VERSION1, out);
    // 100 is the fetch's answer for no more rows, not an error.
    if (fetched == 100) {
        if (kept_) {
            // Kept for the next run: only the cursor closes.
            isc_dsql_free_statement(status, &engine_->statement, DSQL_close);
            engine_->cursorOpen = false;
        } else {
            // Drops the statement and commits the transaction if it is the query's own.
            engine_.reset();
        }
        return false;
    }
    if (fetched)
        engine_->fail(status, sql_);
    // Built aside, so that a column that throws leaves row_ empty and the row uncounted.
    QVariantList row;
    row.reserve(out->sqld);
    for (int i = 0; i < out->sqld; ++i)
        row << engine_->columnValue(out->sqlvar[i], sql_);
    row_ = std::move(row);
    ++read_;
    return true;
}

}  // namespace kv::db
