/*
 * Turns a prepared Firebird select into a QSqlResult whose rows look as the Qt driver would give
 * them. A statement is described into a record, its output descriptor gets one shared buffer, its
 * parameters are written into buffers of their own, and the executed cursor is then read forward
 * row by row. Each fetch overwrites that buffer, so every row is converted to QVariants before the
 * next one. The statement outlives the result: the result marks it busy while its cursor is open,
 * and must close the cursor and clear the mark before the statement can run again.
 */
#include "db/CommittedResult.h"

#include "db/FetchedValues.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTime>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace kv::db {

namespace {

// Day zero of the engine's ISC_DATE, so a stored 1 is 18 November 1858. Reading adds the days to
// it and binding counts them from it; both directions must use the same base.
const QDate kBaseDate(1858, 11, 17);

// The lowest bit of sqltype only says that the column may be null. Masking it lets one case label
// serve both forms: a nullable SQL_LONG arrives as 497 and is compared as 496.
short baseType(const XSQLVAR& v)
{
    return short(v.sqltype & ~1);
}

// The column types driverValue can convert. Any other type makes layOutColumns refuse the
// statement, so a type added here needs its case in driverType and driverValue too, or its values
// come back invalid.
bool carriedColumn(short type)
{
    switch (type) {
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIME:
    case SQL_TYPE_DATE:
        return true;
    default:
        return false;
    }
}

// sqllen counts only the characters' bytes of a VARCHAR, while the engine also writes a two-byte
// length in front of them: a sqllen of 10 needs 12 bytes.
qsizetype columnBytes(const XSQLVAR& v)
{
    return qsizetype(v.sqllen) + (baseType(v) == SQL_VARYING ? qsizetype(sizeof(short)) : 0);
}

// The type the driver gives a column's values (scaled numbers are doubles
// before the precision policy turns them into text).
QMetaType driverType(const XSQLVAR& v)
{
    const bool scaled = v.sqlscale < 0;
    switch (baseType(v)) {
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
    default:
        return {};
    }
}

}  // namespace

// Builds the record from the described columns alone, without fetching a row. Names in an XSQLVAR
// come with a length beside them, which is why each is read by that length and not up to a
// terminator.
QSqlRecord describedRecord(const XSQLDA& outputs, const CatalogueLookup& catalogue)
{
    QSqlRecord record;
    for (int i = 0; i < outputs.sqld; ++i) {
        const XSQLVAR& v = outputs.sqlvar[i];
        const QString table = QString::fromLatin1(v.relname, v.relname_length);
        QSqlField f(QString::fromLatin1(v.aliasname, v.aliasname_length).simplified(), driverType(v), table);
        f.setLength(v.sqllen);
        f.setPrecision(std::abs(v.sqlscale));
        f.setRequiredStatus((v.sqltype & 1) == 0 ? QSqlField::Required : QSqlField::Optional);
        // For a scaled number sqllen is the storage size, for instance 4 bytes, and says nothing
        // of the digits declared. The catalogue's answer replaces length, precision and required
        // status; with no lookup or no answer the described values stay.
        if (v.sqlscale < 0 && catalogue) {
            if (const std::optional<CatalogueColumn> c =
                    catalogue(table, QString::fromLatin1(v.sqlname, v.sqlname_length))) {
                f.setLength(c->digits);
                f.setPrecision(std::abs(c->places));
                f.setRequiredStatus(c->notNull ? QSqlField::Required : QSqlField::Optional);
            }
        }
        // The type is stored with its nullable bit still on, unlike everywhere else here, where
        // baseType removes it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        f.setSqlType(v.sqltype);
        QT_WARNING_POP
        record.append(f);
    }
    return record;
}

namespace {

// Copies the bytes out instead of casting the pointer, so reading needs no particular alignment
// and breaks no aliasing rule.
template <class T>
T read(const char* data)
{
    T value{};
    std::memcpy(&value, data, sizeof value);
    return value;
}

// A double of a scaled number or any null the driver would turn into
// another type under the precision policy.
QVariant underPolicy(QVariant value, QSql::NumericalPrecisionPolicy precision)
{
    switch (precision) {
    case QSql::LowPrecisionInt32:
        value.convert(QMetaType::fromType<int>());
        break;
    case QSql::LowPrecisionInt64:
        value.convert(QMetaType::fromType<qlonglong>());
        break;
    case QSql::HighPrecision:
        value.convert(QMetaType::fromType<QString>());
        break;
    default:
        break;
    }
    return value;
}

}  // namespace

// Converts one column of the row now in the buffer. It reads the indicator unchecked, so
// layOutColumns must have run: it gives every column an indicator, even one that can't be null.
QVariant driverValue(const XSQLVAR& v, QSql::NumericalPrecisionPolicy precision)
{
    if (*v.sqlind < 0) {
        // A null keeps its column's type. One typed double, scaled or not, also goes through the
        // precision policy: under HighPrecision it becomes a null QString, the type a scaled
        // column's other values have.
        QVariant null{driverType(v)};
        if (null.typeId() == QMetaType::Double)
            return underPolicy(null, precision);
        return null;
    }
    const char* data = v.sqldata;
    QVariant value;
    switch (baseType(v)) {
    case SQL_VARYING:
        value = QString::fromUtf8(data + sizeof(short), read<short>(data));
        break;
    case SQL_TEXT:
        value = QString::fromUtf8(data, v.sqllen);
        break;
    case SQL_INT64:
        // The engine stores a scaled number as an integer with a negative power of ten: 12345 with
        // sqlscale -2 becomes 123.45.
        if (v.sqlscale < 0)
            value = double(read<qint64>(data)) * std::pow(10.0, v.sqlscale);
        else
            value = qlonglong(read<qint64>(data));
        break;
    case SQL_LONG:
        if (v.sqllen == 4) {
            if (v.sqlscale < 0)
                value = double(read<qint32>(data)) * std::pow(10.0, v.sqlscale);
            else
                value = int(read<qint32>(data));
        } else {
            value = qlonglong(read<qint64>(data));
        }
        break;
    case SQL_SHORT:
        if (v.sqlscale < 0)
            value = double(long(read<short>(data))) * std::pow(10.0, v.sqlscale);
        else
            value = int(read<short>(data));
        break;
    case SQL_FLOAT:
        value = double(read<float>(data));
        break;
    case SQL_DOUBLE:
        value = read<double>(data);
        break;
    case SQL_TIMESTAMP: {
        // The engine counts time in ten-thousandths of a second and QTime in milliseconds, hence
        // the division by 10: 123456 becomes 12345 ms, or 00:00:12.345. The last digit is dropped.
        const ISC_TIMESTAMP ts = read<ISC_TIMESTAMP>(data);
        value = QDateTime(kBaseDate.addDays(int(ts.timestamp_date)),
                          QTime(0, 0).addMSecs(int(ts.timestamp_time / 10)));
        break;
    }
    case SQL_TYPE_TIME:
        value = QTime(0, 0).addMSecs(int(read<ISC_TIME>(data) / 10));
        break;
    case SQL_TYPE_DATE:
        value = kBaseDate.addDays(int(read<ISC_DATE>(data)));
        break;
    default:
        break;
    }
    if (v.sqlscale < 0)
        return underPolicy(value, precision);
    return value;
}

QSqlError engineError(const ISC_STATUS* status, const QString& what)
{
    const ISC_LONG code = isc_sqlcode(status);
    QString text;
    char buffer[512];
    // fb_interpret moves this pointer on to the next message at each call and returns 0 after the
    // last, so one error can yield several texts, joined here with dashes.
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!text.isEmpty())
            text += QLatin1String(" - ");
        text += QString::fromUtf8(buffer);
    }
    return QSqlError(what, text, QSqlError::StatementError, QString::number(code));
}

// Allocates a zeroed descriptor with room for at least one column, even for a count of 0. sqln is
// the room available; sqld, the number in use, stays 0 until the engine describes a statement into
// it. The memory comes from calloc, so the deleter has to be free.
Descriptor newDescriptor(short count)
{
    const short n = count < 1 ? 1 : count;
    Descriptor da(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n))), &std::free);
    if (!da)
        throw std::bad_alloc();
    da->version = SQLDA_VERSION1;
    da->sqln = n;
    return da;
}

// Drops the statement in the engine, unlike CommittedResult::release, which only closes its
// cursor. A handle already zero is left alone, and the status is ignored because a destructor has
// nobody to report to.
KeptStatement::~KeptStatement()
{
    if (handle) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &handle, DSQL_drop);
    }
}

// Points every output column into one buffer, in two passes: the first checks the types and adds
// up the size, the second hands out the addresses. Both must round and add alike. A VARCHAR of 10
// followed by a 4-byte integer takes bytes 0 to 11 and 16 to 19. The descriptor keeps raw
// pointers, so columnBuffer and indicators must not be resized or replaced afterwards without
// laying out again.
bool layOutColumns(KeptStatement& p)
{
    XSQLDA* out = p.outputs.get();
    qsizetype size = 0;
    for (int i = 0; i < out->sqld; ++i) {
        const XSQLVAR& v = out->sqlvar[i];
        if (!carriedColumn(baseType(v)))
            return false;
        size = ((size + 7) & ~qsizetype(7)) + columnBytes(v);
    }
    p.columnBuffer = QByteArray(size + 8, '\0');
    p.indicators.assign(size_t(out->sqld), 0);
    qsizetype at = 0;
    for (int i = 0; i < out->sqld; ++i) {
        XSQLVAR& v = out->sqlvar[i];
        at = (at + 7) & ~qsizetype(7);
        v.sqldata = p.columnBuffer.data() + at;
        v.sqlind = &p.indicators[size_t(i)];
        at += columnBytes(v);
    }
    return true;
}

namespace {

// Whether the driver binds the value as a null: a null variant, and also a
// null text or byte array and a date or time that is no date (a variant
// holding QString() is not null to Qt, but the driver sends it as one).
bool nullForTheDriver(const QVariant& value)
{
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(value.constData())->isValid();
    case QMetaType::QDate:
        return !static_cast<const QDate*>(value.constData())->isValid();
    case QMetaType::QTime:
        return !static_cast<const QTime*>(value.constData())->isValid();
    default:
        return false;
    }
}

}  // namespace

// Fills the input descriptor from the values, converting each to the type the engine described for
// its marker. The descriptor then points into buffers_ and nulls_, so this object must live, and
// not bind again, until the statement has been executed. False means a wrong number of values or a
// type not handled here; the descriptor may then be half filled and must not be executed.
bool BoundParameters::bind(XSQLDA* in, const QVariantList& values)
{
    if (values.size() != in->sqld)
        return false;
    // Both vectors get their full size before the loop, as the addresses of their elements are
    // handed to the descriptor and growing them would move the elements.
    buffers_.assign(size_t(in->sqld), QByteArray());
    nulls_.assign(size_t(in->sqld), 0);
    for (int i = 0; i < in->sqld; ++i) {
        XSQLVAR& v = in->sqlvar[i];
        const QVariant& value = values[i];
        QByteArray& buffer = buffers_[size_t(i)];
        const short type = baseType(v);
        buffer = QByteArray(columnBytes(v) + 8, '\0');
        v.sqldata = buffer.data();
        v.sqlind = (v.sqltype & 1) ? &nulls_[size_t(i)] : nullptr;
        // Only a nullable parameter has an indicator to carry a null. For one described as not
        // nullable, a null goes on to the conversions below, where a number becomes 0 and a text
        // becomes empty.
        if ((v.sqltype & 1) && nullForTheDriver(value)) {
            nulls_[size_t(i)] = -1;
            continue;
        }
        // The reverse of the scaling in driverValue, rounded to the nearest unit because a double
        // seldom holds a decimal exactly: 123.45 with sqlscale -2 gives 12345.
        const auto scaled = [&v, &value] {
            return std::floor(0.5 + value.toDouble() * std::pow(10.0, v.sqlscale * -1));
        };
        char* data = buffer.data();
        switch (type) {
        case SQL_INT64: {
            const qint64 x = v.sqlscale < 0 ? qint64(scaled()) : value.toLongLong();
            std::memcpy(data, &x, sizeof x);
            break;
        }
        case SQL_LONG:
            if (v.sqllen == 4) {
                const qint32 x = v.sqlscale < 0 ? qint32(scaled()) : qint32(value.toInt());
                std::memcpy(data, &x, sizeof x);
            } else {
                const qint64 x = value.toLongLong();
                std::memcpy(data, &x, sizeof x);
            }
            break;
        case SQL_SHORT: {
            const short x = v.sqlscale < 0 ? short(scaled()) : short(value.toInt());
            std::memcpy(data, &x, sizeof x);
            break;
        }
        case SQL_FLOAT: {
            const float x = float(value.toDouble());
            std::memcpy(data, &x, sizeof x);
            break;
        }
        case SQL_DOUBLE: {
            const double x = value.toDouble();
            std::memcpy(data, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime dt = value.toDateTime();
            ISC_TIMESTAMP ts;
            ts.timestamp_time = ISC_TIME(QTime(0, 0).msecsTo(dt.time()) * 10);
            ts.timestamp_date = ISC_DATE(kBaseDate.daysTo(dt.date()));
            std::memcpy(data, &ts, sizeof ts);
            break;
        }
        case SQL_TYPE_TIME: {
            const ISC_TIME t = ISC_TIME(QTime(0, 0).msecsTo(value.toTime()) * 10);
            std::memcpy(data, &t, sizeof t);
            break;
        }
        case SQL_TYPE_DATE: {
            const ISC_DATE d = ISC_DATE(kBaseDate.daysTo(value.toDate()));
            std::memcpy(data, &d, sizeof d);
            break;
        }
        case SQL_VARYING:
        case SQL_TEXT: {
            // As the driver fills it: cut to the parameter's bytes, a CHAR
            // padded with blanks.
            const QByteArray text = value.toString().toUtf8();
            const short length = short(std::min<qsizetype>(text.size(), v.sqllen));
            if (type == SQL_VARYING) {
                std::memcpy(data, &length, sizeof length);
                std::memcpy(data + sizeof(short), text.constData(), size_t(length));
            } else {
                std::memset(data, ' ', size_t(v.sqllen));
                std::memcpy(data, text.constData(), size_t(length));
            }
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// ---- the result ----

CommittedResult::CommittedResult(const QSqlDriver* driver, std::shared_ptr<ReadAttachment> attachment,
                                 std::shared_ptr<KeptStatement> statement,
                                 QSql::NumericalPrecisionPolicy precision)
    : QSqlResult(driver), attachment_(std::move(attachment)), statement_(std::move(statement))
{
    // QSqlQuery moves only over a result that is active and a select, and forward only makes it
    // refuse steps back, which the engine's cursor can't do. The statement must already be
    // executed, since nothing here does so.
    setNumericalPrecisionPolicy(precision);
    setForwardOnly(true);
    setSelect(true);
    setActive(true);
    setAt(QSql::BeforeFirstRow);
    statement_->busy = true;
    open_ = true;
}

CommittedResult::~CommittedResult()
{
    release();
}

bool CommittedResult::isCommitted(const QSqlResult* result)
{
    return dynamic_cast<const CommittedResult*>(result) != nullptr;
}

// Builds the field definitions on first demand and keeps them on the statement, so later runs of
// the same text reuse them. The pointer belongs to the statement and is null for any other kind of
// result.
const std::vector<FieldDef>* CommittedResult::keptFieldDefs(const QSqlResult* result)
{
    const auto* committed = dynamic_cast<const CommittedResult*>(result);
    if (!committed)
        return nullptr;
    KeptStatement& statement = *committed->statement_;
    if (!statement.fieldDefs)
        statement.fieldDefs = fieldDefsOf(statement.record);
    return &*statement.fieldDefs;
}

// Closes the cursor but leaves the statement prepared for its next run. It can be called
// repeatedly: end of rows, a failed fetch, detachFromResultSet and the destructor all come here,
// and only the first call acts.
void CommittedResult::release()
{
    if (!open_)
        return;
    open_ = false;
    if (statement_->handle) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &statement_->handle, DSQL_close);
    }
    statement_->busy = false;
}

// Fetches one row into row_. False means either the end of the rows or a failure, and the caller
// tells them apart by status[1], which must therefore be zero beforehand. release() uses a status
// array of its own, so closing the cursor doesn't overwrite the fetch's error.
bool CommittedResult::readRow(ISC_STATUS* status)
{
    if (!open_)
        return false;
    if (!statement_->handle) {
        // The connection was closed or opened again while the rows were read.
        open_ = false;
        statement_->busy = false;
        // A status vector made by hand, in the engine's form, so that fetchNext reports the lost
        // statement through engineError like any refused fetch.
        status[0] = 1;
        status[1] = isc_bad_stmt_handle;
        status[2] = isc_arg_end;
        return false;
    }
    XSQLDA* out = statement_->outputs.get();
    const ISC_STATUS fetched = isc_dsql_fetch(status, &statement_->handle, SQLDA_VERSION1, out);
    // 100 is the engine's code for no more rows, not an error.
    if (fetched == 100) {
        release();
        return false;
    }
    if (fetched) {
        release();
        return false;
    }
    row_.clear();
    row_.reserve(out->sqld);
    for (int i = 0; i < out->sqld; ++i)
        row_ << driverValue(out->sqlvar[i], numericalPrecisionPolicy());
    return true;
}

// Fetches the first row ahead, so that an error the engine raises only at the first fetch shows up
// before the result is handed on. The row is set aside and the position stays before the first
// row; fetchNext delivers it later. An empty select returns true, with the cursor already closed.
bool CommittedResult::fetchFirstRow(ISC_STATUS* status)
{
    status[0] = 1;
    status[1] = 0;
    if (readRow(status)) {
        firstRow_ = row_;
        firstRowWaiting_ = true;
        row_.clear();
        return true;
    }
    return status[1] == 0;  // no rows at all is no failure
}

QVariant CommittedResult::handle() const
{
    return QVariant(QMetaType::fromType<isc_stmt_handle>(), &statement_->handle);
}

QVariant CommittedResult::data(int index)
{
    return row_.value(index);
}

bool CommittedResult::isNull(int index)
{
    return index < 0 || index >= row_.size() || row_.at(index).isNull();
}

// The statement is prepared and executed before the result is made, so this, prepare and exec
// refuse: the result can't be given another text or run again.
bool CommittedResult::reset(const QString&)
{
    return false;
}

bool CommittedResult::prepare(const QString&)
{
    return false;
}

bool CommittedResult::exec()
{
    return false;
}

// The other fetch methods all move through here. The row set aside by fetchFirstRow comes first,
// or it would be lost.
bool CommittedResult::fetchNext()
{
    if (at() == QSql::AfterLastRow)
        return false;
    if (firstRowWaiting_) {
        firstRowWaiting_ = false;
        row_ = std::move(firstRow_);
        firstRow_.clear();
        setAt(0);
        return true;
    }
    ISC_STATUS_ARRAY status{};
    if (readRow(status)) {
        setAt(at() < 0 ? 0 : at() + 1);
        return true;
    }
    row_.clear();
    // At the plain end of the rows status[1] is zero and no error is set. Both endings leave the
    // position after the last row, so only lastError tells a caller that rows are missing.
    if (status[0] == 1 && status[1])
        setLastError(engineError(status, QStringLiteral("Could not fetch next item")));
    setAt(QSql::AfterLastRow);
    return false;
}

// Only the next row can be reached: from row 4, index 5 works, while 4 and 7 return false and
// leave the position alone.
bool CommittedResult::fetch(int index)
{
    if (index == at() + 1 || (at() == QSql::BeforeFirstRow && index == 0))
        return fetchNext();
    return false;
}

bool CommittedResult::fetchFirst()
{
    return at() == QSql::BeforeFirstRow && fetchNext();
}

// Reads all the remaining rows to find the last. Each is copied, because the fetchNext that meets
// the end clears row_. From row 0 of three it reads rows 1 and 2 and settles on 2, with the cursor
// closed by then. After an error it returns false, not the last row it managed to read.
bool CommittedResult::fetchLast()
{
    if (at() == QSql::AfterLastRow)
        return false;
    QVariantList last;
    int lastAt = QSql::BeforeFirstRow;
    while (fetchNext()) {
        last = row_;
        lastAt = at();
    }
    if (lastAt < 0 || lastError().isValid())
        return false;
    row_ = std::move(last);
    setAt(lastAt);
    return true;
}

bool CommittedResult::fetchPrevious()
{
    return false;
}

// -1 tells Qt that the number of rows is unknown: a forward cursor shows it only once read to its
// end.
int CommittedResult::size()
{
    return -1;
}

int CommittedResult::numRowsAffected()
{
    return -1;
}

QSqlRecord CommittedResult::record() const
{
    return statement_->record;
}

// Called by QSqlQuery::finish(). It frees the statement for another run while the query object
// still exists, and drops the waiting first row so that fetchNext can't deliver it afterwards.
void CommittedResult::detachFromResultSet()
{
    firstRowWaiting_ = false;
    firstRow_.clear();
    release();
}

}  // namespace kv::db
