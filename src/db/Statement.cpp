#include "db/Statement.h"

#include <QHash>

#include "db/DatabaseError.h"
#include "db/DriverTransaction.h"
#include "db/CommittedReads.h"
#include "db/ConnectionHandle.h"
#include "db/KeptWrites.h"
#include "db/LockWait.h"
#include "db/ParameterLengths.h"
#include "db/Reconnect.h"
#include "db/ServerFailureError.h"
#include "db/Transaction.h"
#include "db/SqlLog.h"
#include "db/SqlParameters.h"
#include "db/StatementCache.h"
#include "db/UnitOfWork.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlResult>

#include <ibase.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace kv::db {

namespace {

// The server's statement type of an executed query; nullopt when the driver
// gives no statement handle.
std::optional<ISC_LONG> statementType(const QSqlQuery& query)
{
    isc_stmt_handle statement = statementHandleOf(query);
    if (!statement)
        return std::nullopt;
    ISC_STATUS_ARRAY status;
    char item = isc_info_sql_stmt_type;
    char buffer[16] = {};
    if (isc_dsql_sql_info(status, &statement, 1, &item, sizeof buffer, buffer) ||
        buffer[0] != isc_info_sql_stmt_type)
        return std::nullopt;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return ISC_LONG(isc_vax_integer(buffer + 3, length));
}

// Whether the prepared statement changes data or schema: asked of the
// server's statement type, the first word deciding only without a handle.
// An executed procedure counts as a write, as it may change rows.
bool writes(const QSqlQuery& query, const QString& sql)
{
    if (const std::optional<ISC_LONG> type = statementType(query)) {
        switch (*type) {
        case isc_info_sql_stmt_insert:
        case isc_info_sql_stmt_update:
        case isc_info_sql_stmt_delete:
        case isc_info_sql_stmt_ddl:
        case isc_info_sql_stmt_put_segment:
        case isc_info_sql_stmt_exec_procedure:
        case isc_info_sql_stmt_set_generator:
            return true;
        default:
            return false;
        }
    }
    static const QRegularExpression writing(
        QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE|UPDATE\\s+OR\\s+INSERT|EXECUTE|CREATE|ALTER|DROP|"
                       "RECREATE|SET\\s+GENERATOR|GRANT|REVOKE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return writing.match(sql).hasMatch();
}

constexpr int kNumericPrecision = 18;

// The engine's SQLCODE of an arithmetic error, a string truncation among them.
constexpr int kSqlCodeArithmetic = -802;

// The places a Decimal keeps in NUMERIC(18, places): all of them while the
// digits fit, fewer as the whole part grows.
int numericPlaces(const Decimal& value)
{
    const Decimal magnitude = value.abs();
    int wholeDigits = 0;
    static const Decimal kEighteenDigits(qint64(1'000'000'000'000'000'000));
    if (magnitude < kEighteenDigits) {
        // Counted on the whole part's integer, with no text of it.
        for (qint64 whole = magnitude.toInt64(); whole > 0; whole /= 10)
            ++wholeDigits;
    } else {
        wholeDigits = int(magnitude.truncated(0).toString().size());
    }
    return std::clamp(kNumericPrecision - wholeDigits, 0, std::min(value.scale(), kNumericPrecision));
}

// Throws the error of a refused statement: the data layer's sentence for a
// conflict with another workstation, a lock waited on too long or the
// connection lost (which marks the connection to be reopened), else the
// server's text.
[[noreturn]] void refuse(const QString& connectionName, const QSqlQuery& query, const QString& sql,
                         bool lockWaitCancelled)
{
    const QString text = engineText(query.lastError());
    ServerFailure kind = classifyServerText(text);
    if (lockWaitCancelled && kind == ServerFailure::Other)
        kind = ServerFailure::LockTimeout;
    if (kind == ServerFailure::ConnectionLost)
        markConnectionLost(connectionName);
    throwRefusal(text, sql, kind, engineCode(query.lastError()));
}

// A connection lost earlier is reopened before its next statement, unless a
// transaction begun before the loss is still active on it (its writes are
// gone with the old attachment, so it must end first).
void reconnectBeforeUse(const QString& connectionName, const QString& sql)
{
    if (!connectionMarkedLost(connectionName))
        return;
    if (Transaction::isActiveOn(connectionName) || !reconnectIfLost(connectionName))
        throw ServerFailureError(ServerFailure::ConnectionLost, sql);
}

}  // namespace

bool returnsSingletonRow(const QSqlQuery& query, const QString& sql)
{
    if (const std::optional<ISC_LONG> type = statementType(query))
        return *type == isc_info_sql_stmt_exec_procedure;
    static const QRegularExpression singleton(
        QStringLiteral("^\\s*(EXECUTE\\s+PROCEDURE\\b|(INSERT|UPDATE|DELETE|MERGE)\\b.*\\bRETURNING\\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return singleton.match(sql).hasMatch();
}

namespace {

using ParameterDescription = std::shared_ptr<const XSQLDA>;

bool hasTexts(const QVariantList& values)
{
    return std::any_of(values.cbegin(), values.cend(),
                       [](const QVariant& v) { return v.typeId() == QMetaType::QString; });
}

// The prepared statement's description of its first `count` parameters;
// null when it cannot be read.
ParameterDescription describeParameters(isc_stmt_handle statement, qsizetype count)
{
    if (!statement)
        return {};
    const std::shared_ptr<XSQLDA> in(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(count))), &std::free);
    if (!in)
        return {};
    in->version = SQLDA_VERSION1;
    in->sqln = short(count);
    ISC_STATUS_ARRAY status;
    if (isc_dsql_describe_bind(status, &statement, SQLDA_VERSION1, in.get()))
        return {};
    return in;
}

// The positions of the texts in `values` longer than the parameters of the
// prepared statement they fill (textsLongerThanParameters).
QList<int> overlongTexts(isc_stmt_handle statement, const QVariantList& values)
{
    if (!hasTexts(values))
        return {};
    const ParameterDescription described = describeParameters(statement, values.size());
    return described ? textsLongerThanParameters(*described, values) : QList<int>{};
}

// The same for a statement kept in the connection's active transaction
// (StatementCache::find or findRead gave it): a prepared statement's
// parameters do not change, so one run again for each record of a loop is
// described once in its transaction.
QList<int> overlongTextsOfKept(const QString& connectionName, const QString& text, const QSqlQuery& kept,
                               const QVariantList& values)
{
    if (!hasTexts(values))
        return {};
    struct Described {
        QString connectionName;
        unsigned generation = 0;
        const QSqlResult* result = nullptr;
        qsizetype count = 0;
        ParameterDescription parameters;
    };
    constexpr qsizetype kRemembered = 256;
    thread_local QHash<QString, Described> known;  // by the statement's text
    const unsigned generation = StatementCache::activeGeneration(connectionName);
    auto it = known.find(text);
    if (it == known.end() || it->generation != generation || it->result != kept.result() ||
        it->connectionName != connectionName || it->count != values.size()) {
        ParameterDescription described = describeParameters(statementHandleOf(kept), values.size());
        if (!described)
            return {};
        if (known.size() >= kRemembered)
            known.clear();
        it = known.insert(text,
                          {connectionName, generation, kept.result(), values.size(), std::move(described)});
    }
    return textsLongerThanParameters(*it->parameters, values);
}

// Whether the prepared statement is a select (one that returns its rows as
// they are fetched).
bool fetchesRows(const QSqlQuery& query)
{
    const std::optional<ISC_LONG> type = statementType(query);
    return type && (*type == isc_info_sql_stmt_select || *type == isc_info_sql_stmt_select_for_upd);
}

// Whether the prepared statement changes the schema (asked of the server
// only when its first word is none of a select's or a write's).
bool changesSchema(const QSqlQuery& query, const QString& text)
{
    static const QRegularExpression rowStatement(
        QStringLiteral("^\\s*(SELECT|WITH|INSERT|UPDATE|DELETE|MERGE|EXECUTE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (rowStatement.match(text).hasMatch())
        return false;
    const std::optional<ISC_LONG> type = statementType(query);
    return type && *type == isc_info_sql_stmt_ddl;
}

}  // namespace

bool failedOnBoundTextTooLong(const QSqlQuery& query)
{
    if (engineCode(query.lastError()) != kSqlCodeArithmetic)
        return false;
    return !overlongTexts(statementHandleOf(query), query.boundValues()).isEmpty();
}

bool nextRow(QSqlQuery& query, const QString& connectionName, const QString& sql)
{
    if (query.next())
        return true;
    if (!query.lastError().isValid())
        return false;
    refuse(connectionName, query, sql, false);
}

bool nextRow(QSqlQuery& query)
{
    if (query.next())
        return true;
    if (!query.lastError().isValid())
        return false;
    QString connectionName;
    for (const QString& name : QSqlDatabase::connectionNames())
        if (QSqlDatabase::database(name, false).driver() == query.driver())
            connectionName = name;
    refuse(connectionName, query, query.lastQuery(), false);
}

QString serverMessage(const QSqlQuery& query)
{
    const QSqlError error = query.lastError();
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

namespace {

bool validTemporal(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid();
    case QMetaType::QTime:
        return value.toTime().isValid();
    default:
        return true;
    }
}

}  // namespace

namespace {

// Whether position `i` of a kept statement holds `value` bound in a way the
// driver would send the same: only for types whose equality means the same
// bytes at the server (a date-time equal in another time zone would not).
bool boundAlready(const QSqlQuery& query, int i, const QVariant& value)
{
    const QMetaType type = value.metaType();
    const int id = type.id();
    if (id != QMetaType::QString && id != QMetaType::Int && id != QMetaType::LongLong && id != QMetaType::UInt &&
        id != QMetaType::Double && id != QMetaType::QDate && id != QMetaType::Bool)
        return false;
    const QVariant bound = query.boundValue(i);
    return bound.metaType() == type && bound == value;
}

// The marker of a Decimal of `places` places, written once per places.
QString decimalMarker(int places)
{
    thread_local QHash<int, QString> markers;
    auto it = markers.constFind(places);
    if (it == markers.cend())
        it = markers.insert(places, QStringLiteral("CAST(CAST(? AS VARCHAR(48)) AS NUMERIC(%1,%2))")
                                        .arg(kNumericPrecision)
                                        .arg(places));
    return *it;
}

// What a statement's text writes at each of its markers, one byte a marker:
// the value bound (kBound), NULL (kNull) or a Decimal's cast, its places
// after kDecimal.
constexpr char kBound = '?';
constexpr char kNull = 'N';
constexpr char kDecimal = 'a';

// The text of `parsed` with the markers `shape` gives; the bound texts at
// castAt (positions among the bound values, nonNull) go cast to a text of
// their own length.
QString textOfShape(const ParsedSql& parsed, const QByteArray& shape, const QList<int>& castAt,
                    const QVariantList& nonNull)
{
    int position = 0;
    return parsed.withMarkers([&](int i) -> QString {
        const char code = shape.at(i);
        if (code == kNull)
            return QStringLiteral("NULL");
        const int at = position++;
        if (code != kBound)
            return decimalMarker(code - kDecimal);
        if (!castAt.contains(at))
            return QStringLiteral("?");
        return QStringLiteral("CAST(? AS VARCHAR(%1))")
            .arg(std::clamp(int(nonNull.at(at).toString().size()), 1, 8191));
    });
}

// The same without casts, kept by the thread for each text and shape seen:
// a save writing row after row of a wide table (an invoice's items) writes
// the same text again at every row, marker by marker.
QString keptTextOfShape(const QString& sql, const ParsedSql& parsed, const QByteArray& shape)
{
    constexpr qsizetype kTexts = 256;
    constexpr qsizetype kShapesOfText = 64;
    thread_local QHash<QString, QHash<QByteArray, QString>> kept;
    auto text = kept.find(sql);
    if (text == kept.end()) {
        if (kept.size() >= kTexts)
            kept.clear();
        text = kept.insert(sql, {});
    }
    auto written = text->constFind(shape);
    if (written == text->cend()) {
        if (text->size() >= kShapesOfText)
            text->clear();
        written = text->insert(shape, textOfShape(parsed, shape, {}, {}));
    }
    return *written;
}

}  // namespace

QSqlQuery executeStatement(const QSqlDatabase& db, const QString& sql, const ParameterLookup& values)
{
    reconnectBeforeUse(db.connectionName(), sql);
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
    // Decimals go as their text into a cast (see the header).
    // A text longer than the parameter it fills (a bound of a range, a
    // filter typed wider than its column) goes as a text of its own length
    // (castAt, by position among the ? markers): the engine would refuse it
    // only at the first fetch, and a select would read as having no rows.
    QVariantList nonNull;
    nonNull.reserve(bound.size());
    QByteArray shape(bound.size(), kBound);
    for (qsizetype i = 0; i < bound.size(); ++i) {
        const QVariant& value = bound[i];
        // A date that is no date (QDate(), QDateTime()) would reach the
        // server as its day zero; it means "no date".
        if (value.isNull() || !validTemporal(value)) {
            shape[i] = kNull;
        } else if (value.metaType() == QMetaType::fromType<Decimal>()) {
            const Decimal decimal = value.value<Decimal>();
            const int places = numericPlaces(decimal);
            nonNull << decimal.rounded(places).toString();
            shape[i] = char(kDecimal + places);
        } else {
            nonNull << value;
        }
    }
    const auto textWith = [&](const QList<int>& castAt) { return textOfShape(parsed, shape, castAt, nonNull); };
    QString text = keptTextOfShape(sql, parsed, shape);

    // A lookup outside a transaction runs on its kept statement.
    const QString connectionName = db.connectionName();
    const bool lookup = !Transaction::isActiveOn(connectionName) && !SnapshotReads::active();
    if (lookup) {
        CommittedReads::Run run = CommittedReads::execute(db, text, nonNull);
        if (!run.overlong.isEmpty()) {
            text = textWith(run.overlong);
            run = CommittedReads::execute(db, text, nonNull);
        }
        if (run.query)
            return std::move(*run.query);
    }

    // A select inside a transaction runs on its kept statement too, in the
    // driver's transaction (unless the caller keeps its own for the
    // transaction, PreparedReads).
    if (!lookup && !SnapshotReads::active() && !PreparedReads::active()) {
        if (const isc_tr_handle transaction = activeDriverTransaction(connectionName)) {
            CommittedReads::Run run = CommittedReads::execute(db, text, nonNull, transaction);
            if (!run.overlong.isEmpty()) {
                text = textWith(run.overlong);
                run = CommittedReads::execute(db, text, nonNull, transaction);
            }
            if (run.query)
                return std::move(*run.query);
        }
    }

    // Inside a transaction a statement that writes is prepared once and run
    // again with new values, a write that returns its one row (RETURNING, a
    // procedure executed) too, as that row is read as soon as it ran; one
    // that returns a list of rows is always prepared anew, since its caller
    // may still be reading the rows of an earlier run.
    const bool bounded = canWaitOnRowLocks(text);
    // Inside a PreparedReads a select is kept as well (see StatementCache.h).
    const bool keepReads = PreparedReads::active();
    if (KeptWrites::carries(db, text)) {
        // A write the connection ran once runs on the statement prepared on
        // its attachment, in this transaction or a later one. Run again
        // through the driver, every execution first closes a statement that
        // has no cursor: the client refuses it by raising and catching an
        // exception and looks the error's text up in the engine's message
        // file, which costs more than most inserts themselves.
        UnitOfWork::checkWrite(connectionName, sql);
        LockWaitWatch watch(db, bounded);
        KeptWrites::Run run = KeptWrites::execute(db, text, nonNull);
        const bool cancelled = watch.disarm();
        if (run.failed)
            refuse(connectionName, *run.query, sql, cancelled);
        if (run.query)
            return std::move(*run.query);
    }
    QSqlQuery* kept = StatementCache::find(connectionName, text);
    if (kept) {
        UnitOfWork::checkWrite(connectionName, sql);  // only writes are kept
    } else if (keepReads) {
        kept = StatementCache::findRead(connectionName, text);
    }
    // A kept select was prepared for values that fitted.
    if (kept && keepReads && kept->isSelect() &&
        !overlongTextsOfKept(connectionName, text, *kept, nonNull).isEmpty())
        kept = nullptr;
    if (kept) {
        // A row of a save repeats most of the last row's values (the same
        // invoice, company, empty slots): binding costs the driver a lookup
        // of the marker's name, so a value already bound stays.
        for (int i = 0; i < nonNull.size(); ++i)
            if (!boundAlready(*kept, i, nonNull[i]))
                kept->bindValue(i, nonNull[i]);
        LockWaitWatch watch(db, bounded);
        const bool ran = kept->exec();
        const bool cancelled = watch.disarm();
        if (!ran)
            refuse(connectionName, *kept, sql, cancelled);
        // The caller's handle shares the kept statement.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return *kept;
        QT_WARNING_POP
    }

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        refuse(connectionName, query, sql, false);
    const bool select = fetchesRows(query);
    if (select) {
        if (const QList<int> overlong = overlongTexts(statementHandleOf(query), nonNull); !overlong.isEmpty()) {
            text = textWith(overlong);
            if (!query.prepare(text))
                refuse(connectionName, query, sql, false);
        }
    } else if (changesSchema(query, text)) {
        // A kept select holds its tables in use, which a change of them
        // would wait on.
        CommittedReads::forgetAll();
    }
    if (UnitOfWork::guard() != Guard::Off && writes(query, text))
        UnitOfWork::checkWrite(connectionName, sql);
    for (int i = 0; i < nonNull.size(); ++i)
        query.bindValue(i, nonNull[i]);
    LockWaitWatch watch(db, bounded);
    const bool ran = query.exec();
    const bool cancelled = watch.disarm();
    if (!ran)
        refuse(connectionName, query, sql, cancelled);
    if (select && lookup)
        CommittedReads::learn(db, text, query);
    if (!query.isSelect() || returnsSingletonRow(query, text)) {
        StatementCache::keep(connectionName, text, query);
        KeptWrites::learn(db, text, query);
    }
    else if (keepReads)
        StatementCache::keepRead(connectionName, text, query);
    return query;
}

}  // namespace kv::db
