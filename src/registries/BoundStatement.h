#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace kv::registries {

// Runs a statement on the main connection with its :name parameters bound
// from the map (a name the map lacks is an error). Throws db::DatabaseError.
QSqlQuery executarComValores(const QString& sql, const QVariantMap& valores = {});

}  // namespace kv::registries
