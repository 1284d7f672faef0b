#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kv::db {

// Advances a generator (sequence) and returns its new value:
// SELECT GEN_ID(name, increment) FROM RDB$DATABASE. The name comes from the
// program's code; anything but letters, digits, '_' and '$' is refused.
// Throws DatabaseError.
qint64 nextGeneratorValue(const QSqlDatabase& db, const QString& generatorName, qint64 increment = 1);

}  // namespace kv::db
