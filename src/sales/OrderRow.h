#pragma once

#include "platform/Decimal.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kv::sales {

// One row of an order table (the header or an item) by column name in upper
// case, as the order form holds it between the reads and the save. Amounts
// and rates are kv::Decimal values; quantities are doubles (measures).
using OrderRow = QVariantMap;

// The key of an order, in its header and in each of its items.
inline const QString kPv = QStringLiteral("PV_REGISTRO");

// The column as an exact number: a Decimal as it is, any other number or a
// numeric text read exactly, 0 for null, blank or text that is no number.
Decimal decimalOf(const OrderRow& row, const QString& column);
void setDecimal(OrderRow& row, const QString& column, const Decimal& value);
// The column as a measure (quantities), 0 when null or no number.
double measureOf(const OrderRow& row, const QString& column);
// The column as a whole number, 0 when null or no number.
int integerOf(const OrderRow& row, const QString& column);
QString textOf(const OrderRow& row, const QString& column);
// The text without the blanks around it (CHAR columns come padded).
QString trimmedText(const OrderRow& row, const char* column);

// A quantity as an exact number for money arithmetic, read with 15
// significant digits (2.5 is 2.5, not 2.4999...).
Decimal quantityAsDecimal(double quantity);

}  // namespace kv::sales
