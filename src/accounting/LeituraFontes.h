#pragma once

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

namespace kv::accounting {

// The rows of a statement with its values bound (by name; a name the map
// lacks is an error), each a record named as the statement names its
// columns. The columns are described once per statement text rather than
// once per row: the driver asks the catalogue about every numeric column
// each time it builds a row's record.
QList<QSqlRecord> LinhasConsulta(const QString& sql, const QVariantMap& parametros);

// The rows of a statement for many titles at once: `sql` names its title
// as "= :Titulo" and is run for `titulos` (at most kTitulosPorLeitura a
// statement, the list always as long, so that the statement is prepared
// once) in place of once a title; each title's rows in the order the
// statement gives them, keyed by the title's TI_REGISTRO as text (an empty
// list for a title without rows).
constexpr int kTitulosPorLeitura = 64;
QHash<QString, QList<QSqlRecord>> LinhasPorTitulo(const QString& sql, const QVariantList& titulos,
                                                   const QVariantMap& parametros);

}  // namespace kv::accounting
