#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kv::db {

// Gives the value of a :name parameter, or nullopt when it has none.
using ParameterLookup = std::function<std::optional<QVariant>(const QString& name)>;

// The single path by which every statement of the layer reaches the server:
// parses :name parameters (outside quotes and comments), binds each from the
// lookup, writes the text to the connection's SQL log when it has one, and
// executes. A kv::Decimal value (QVariant::fromValue) reaches the engine
// exactly: the driver would carry it through a double, which keeps only
// about 16 significant digits, so it travels as text cast to NUMERIC(18, its
// scale) (decimals beyond 18 digits in all are rounded half away from zero;
// more than 18 whole digits is the engine's overflow error). Returns the executed query, positioned before its first row.
// Throws DatabaseError with the server's message on failure, or when the
// connection is not open or a parameter has no value.
QSqlQuery executeStatement(const QSqlDatabase& db, const QString& sql, const ParameterLookup& values = {});

// Whether the executed query answers with one output row at most: an
// EXECUTE PROCEDURE or an INSERT, UPDATE, DELETE or MERGE with RETURNING.
// The driver keeps answering next() on those with the same row, so readers
// stop after the first. Asked of the server's statement type; the text
// decides only when the driver gives no handle.
bool returnsSingletonRow(const QSqlQuery& query, const QString& sql);

// Reads the next row of an executed select; false once the rows are over.
// A fetch the engine fails throws as a refused execution does (the server's
// text, or the layer's sentence for a conflict or a lost connection): a
// selectable procedure runs as its rows are fetched, and a conversion error
// or a lock conflict of a read may come there too, so none of them may read
// as "no more rows". Except one: a text bound longer than the parameter it
// fills (a code typed longer than the column it is looked up in) is refused
// by the engine only as it fetches, and no row could match it, so that reads
// as the end of the rows.
bool nextRow(QSqlQuery& query, const QString& connectionName, const QString& sql);

// Whether the query failed because a text bound to it is longer than the
// parameter it fills (the engine's string truncation, told by its code and
// by the parameters' descriptions, not by the text).
bool failedOnBoundTextTooLong(const QSqlQuery& query);

// The server's text of a failed query (falls back to the driver's text).
QString serverMessage(const QSqlQuery& query);

}  // namespace kv::db
