/*
 * Reads typed values out of an OrderRow, whose columns may hold a Decimal, a double, other values
 * or null depending on where they came from. The numeric readers test for null and for a Decimal
 * first, then parse the value's text, and answer 0 instead of failing.
 */
#include "sales/OrderRow.h"

#include <cmath>
#include <exception>

namespace kv::sales {

Decimal decimalOf(const OrderRow& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.canConvert<Decimal>() && v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    // Doubles are converted directly, without the text parse below; NaN and infinity have no
    // decimal form and become 0.
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
        const double d = v.toDouble();
        return std::isfinite(d) ? Decimal::fromDouble(d) : Decimal();
    }
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return {};
    // fromString reports bad text by throwing; catching it here lets such a column count as 0
    // instead of stopping the caller.
    try {
        return Decimal::fromString(text);
    } catch (const std::exception&) {
        return {};
    }
}

void setDecimal(OrderRow& row, const QString& column, const Decimal& value)
{
    row.insert(column, QVariant::fromValue(value));
}

double measureOf(const OrderRow& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

int integerOf(const OrderRow& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return int(v.value<Decimal>().toInt64());
    bool ok = false;
    // Accepts whole numbers only: "12" gives 12, but "2.5" or a number beyond the int range gives
    // 0, not a rounded or cut value.
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString textOf(const OrderRow& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toString();
    return v.toString();
}

QString trimmedText(const OrderRow& row, const char* column)
{
    return textOf(row, QString::fromLatin1(column)).trimmed();
}

Decimal quantityAsDecimal(double quantity)
{
    return std::isfinite(quantity) ? Decimal::fromDouble(quantity) : Decimal();
}

}  // namespace kv::sales
