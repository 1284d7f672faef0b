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
// In a select, a text longer than the parameter it fills is sent cast to a
// text of its own length, so it compares as its value (see nextRow).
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
// as "no more rows". A text bound longer than the parameter it fills never
// fails a fetch: executeStatement sends it as a text of its own length, so
// it compares as the value it is (a range's bound still finds the rows
// below it, a key too long for its column finds none).
bool nextRow(QSqlQuery& query, const QString& connectionName, const QString& sql);
// The same for a query executeStatement gave, whose connection and text it
// finds itself (only when a fetch fails): what every reader of rows outside
// the data layer calls in place of QSqlQuery::next().
bool nextRow(QSqlQuery& query);

// Whether the query failed because a text bound to it is longer than the
// parameter it fills (the engine's string truncation, told by its code and
// by the parameters' descriptions, not by the text): a write of a value its
// column cannot hold.
bool failedOnBoundTextTooLong(const QSqlQuery& query);

// The server's text of a failed query (falls back to the driver's text).
QString serverMessage(const QSqlQuery& query);

}  // namespace kv::db
