#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace kv::users {

using SqlValues = std::vector<std::pair<QString, QVariant>>;

// Runs a statement with its :name parameters bound from `values` (names
// compared without regard to case), through the data layer's one statement
// path, so the second connection's statements reach its log. Throws
// db::DatabaseError on failure.
QSqlQuery runSql(const QSqlDatabase& db, const QString& sql, const SqlValues& values = {});

// A CHAR(n) value as stored: the driver pads it beyond its width.
QString charValue(const QVariant& value, int width);

}  // namespace kv::users
