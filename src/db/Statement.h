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
// executes. Returns the executed query, positioned before its first row.
// Throws DatabaseError with the server's message on failure, or when the
// connection is not open or a parameter has no value.
QSqlQuery executeStatement(const QSqlDatabase& db, const QString& sql, const ParameterLookup& values = {});

// The server's text of a failed query (falls back to the driver's text).
QString serverMessage(const QSqlQuery& query);

}  // namespace kv::db
