#pragma once

#include "sales/OrderRow.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::sales {

// The rows a statement returns, as order rows: exact numerics as Decimals
// rounded to their column's scale, CHAR values cut to their length. Values
// are bound by name from `params`. Runs on the main connection, inside the
// open unit of work when there is one.
QList<OrderRow> readRows(const QString& sql, const QVariantMap& params = {});
// The first row, or an empty row when there is none.
OrderRow readRow(const QString& sql, const QVariantMap& params = {});
// The first column of the first row (invalid when there is no row).
QVariant readValue(const QString& sql, const QVariantMap& params = {});

// Runs a statement that writes, with bound values, inside this thread's
// open unit of work.
void writeStatement(const QString& sql, const QVariantMap& params = {});

// The one parameter :K of the statements that read or write a row by its key.
QVariantMap chave(int registro);

// The columns of a table, in upper case (read once per table and kept).
const QStringList& tableColumns(const QString& table);

}  // namespace kv::sales
