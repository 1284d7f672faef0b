#pragma once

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

}  // namespace kv::accounting
