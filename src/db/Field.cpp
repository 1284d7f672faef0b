/*
 * Reads and writes one column of the data set's current row, converting the stored QVariant on
 * each call. Nothing is cached here: value() asks the data set again every time, and the typed
 * readers start from it. toText() is the common fallback, giving the readers for integers,
 * decimals and dates one text form to parse. The handle keeps a plain pointer, so it must not
 * outlive its data set.
 */
#include "db/Field.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/ConversionError.h"

#include <algorithm>
#include <cmath>

namespace kv::db {

QString Field::name() const
{
    return def().name;
}

const FieldDef& Field::def() const
{
    // The reference points to what the data set returns, not to a copy held by this handle.
    return dataSet_->fieldDef(index_);
}

QVariant Field::value() const
{
    return dataSet_->currentValue(index_);
}

QVariant Field::oldValue() const
{
    return dataSet_->currentOldValue(index_);
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::toText(const QVariant& value)
{
    if (value.isNull())
        return {};
    // Decimal is not a built-in Qt type, so it is compared by metatype before the switch over the
    // built-in ids.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight counts as no time: 05/03/2024 00:00:00 shows as "05/03/2024".
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());  // text blobs: the connection speaks UTF-8
    case QMetaType::Double:
        // The shortest digits that read back as the same double, never with an exponent: 0.1 gives
        // "0.1".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

QString Field::asString() const
{
    return toText(value());
}

qint64 Field::asInteger() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return v.toLongLong();
    case QMetaType::Double:
        return qint64(std::trunc(v.toDouble()));
    default:
        break;
    }
    // Text is cut at the point instead of passing through a double, so long numbers keep all their
    // digits. "12.50" gives 12 and "-0.75" gives 0.
    const QString text = toText(v).trimmed();
    const int dot = text.indexOf('.');
    const QString fraction = dot >= 0 ? text.mid(dot + 1) : QString();
    bool ok = false;
    const qint64 whole = (dot >= 0 ? text.left(dot) : text).toLongLong(&ok);
    // The fraction is checked although it is thrown away, so "12.5x" is refused instead of read as
    // 12. An empty whole part, as in "" or ".5", is refused too.
    if (!ok || !std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c.isDigit(); }))
        throw DatabaseError(
            QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(text, name()));
    return whole;
}

QString Field::asDecimalText() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    return toText(v);
}

Decimal Field::asDecimal() const
{
    // The definition goes along because its scale decides the places of the result.
    return toDecimal(value(), def());
}

Decimal Field::toDecimal(const QVariant& v, const FieldDef& d)
{
    if (v.isNull())
        return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return Decimal(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(v.toDouble());
    default:
        break;
    }
    try {
        // Rounding here only adds places: at scale 2, "12.5" becomes 12.50, while "12.345" stays
        // as it is.
        const Decimal exact = Decimal::fromString(toText(v));
        // Fetched texts are already at the column's places (DataSet); a value
        // written and not yet posted keeps every place it was given.
        return d.isExactNumeric() && exact.scale() < d.scale ? exact.rounded(d.scale) : exact;
    } catch (const ConversionError&) {
        // Rethrown as DatabaseError, so callers of the data layer have one error type to catch and
        // see the field's name.
        throw DatabaseError(
            QStringLiteral("'%1' is not a valid decimal value for field '%2'").arg(toText(v), d.name));
    }
}

double Field::asDouble() const
{
    // Unlike asDecimal(), this does not throw: null and text that is no number both give 0.
    return value().toDouble();
}

QDate Field::asDate() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    default: {
        // Text is tried as dd/MM/yyyy, then its first ten characters as an ISO date, so
        // "2024-03-05 10:20" gives that day. Null or unreadable text gives an invalid date, not an
        // exception.
        const QString text = toText(v).trimmed();
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        return date.isValid() ? date : QDate::fromString(text.left(10), Qt::ISODate);
    }
    }
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        // A plain date becomes midnight, which toText() prints again without a time.
        return QDateTime(v.toDate(), QTime(0, 0));
    default: {
        const QString text = toText(v).trimmed();
        const QDateTime dt = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (dt.isValid())
            return dt;
        const QDate date = asDate();
        return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime::fromString(text, Qt::ISODate);
    }
    }
}

void Field::setValue(const QVariant& value) const
{
    // The handle holds a const pointer so that it can also be made from a const data set for
    // reading; writing is defined only when the data set object itself is not const.
    const_cast<DataSet*>(dataSet_)->writeValue(index_, value);
}

void Field::setValue(const Decimal& value) const
{
    // Stored as text, so toDecimal() later parses the same digits back without passing through a
    // double.
    setValue(QVariant(value.toString()));
}

}  // namespace kv::db
