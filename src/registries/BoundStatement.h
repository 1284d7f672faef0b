#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace kv::registries {

// Runs a statement on the main connection with its :name parameters bound
// from the map (a name the map lacks is an error). Throws db::DatabaseError.
QSqlQuery executarComValores(const QString& sql, const QVariantMap& valores = {});

// Inserts a row into the table (`chave` empty) or updates the row whose
// `chave` column holds the map's value of it, writing every column the map
// names as a bound parameter. Table and column names come from the program's
// code. Throws db::DatabaseError.
void gravarLinha(const QString& tabela, const QVariantMap& valores, const QString& chave = {});

}  // namespace kv::registries
