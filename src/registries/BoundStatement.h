#pragma once

#include "db/Statement.h"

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

// The :name parameters of a statement from a map keyed by names in upper case
// (:Cod takes the map's "COD"); a name the map lacks has no value.
db::ParameterLookup valoresMaiusculos(const QVariantMap& valores);
// Runs a statement on the main connection with its parameters bound by
// valoresMaiusculos. Throws db::DatabaseError.
QSqlQuery executarMaiusculos(const QString& sql, const QVariantMap& valores = {});
// Runs a statement on the main connection whose one :name parameter, in any
// case, is `parametro`. Throws db::DatabaseError.
QSqlQuery consultarComParametro(const QString& sql, const QString& parametro = {},
                                const QVariant& valor = {});

}  // namespace kv::registries
