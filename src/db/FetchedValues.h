#pragma once

#include "db/FieldDef.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <vector>

namespace kv::db {

// How the layer reads a select's columns and values, the same way for a data
// set held in memory and for a cursor read row by row.

// The column's definition under `name`.
FieldDef fieldDefOf(const QSqlField& field, const QString& name);

// The columns of a result, a name that repeats taking "_1", "_2" ... so that
// every column is reached by a name of its own.
std::vector<FieldDef> fieldDefsOf(const QSqlRecord& record);

// The value as the layer keeps it: CHAR(n) cut to its n characters (the
// driver pads them), the driver's text of an exact number rounded back to the
// column's places.
QVariant fetchedValue(const QVariant& value, const FieldDef& def);

// The driver writes a scaled value through a double ("1234567.8900000001"
// for 1234567.89): rounded back to the column's places it is the stored value
// again while that has at most 15 significant digits. Trailing zeros stay
// off, as the driver writes them.
QString exactNumericText(const QString& text, int scale);

}  // namespace kv::db
