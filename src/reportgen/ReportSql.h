#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace kv::reportgen {

// Runs a read of the report engine on the main connection, its :NAME
// parameters bound from the map by upper-case name. Throws db::DatabaseError.
QSqlQuery consultar(const QString& sql, const QVariantMap& valores = {});

}  // namespace kv::reportgen
