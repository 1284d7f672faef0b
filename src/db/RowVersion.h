#pragma once

#include "db/Connection.h"

#include <QString>
#include <QVariant>

namespace kv::db {

// Guards a save against a lost update between workstations. A form reads a
// row, its user types for a while, and the save writes the row in a short
// transaction of its own; meanwhile another workstation may have saved the
// same row, and a plain UPDATE by key would silently overwrite that. The
// engine keeps, for every row, the number of the transaction that wrote its
// current version (RDB$RECORD_VERSION): read it with the row, and claim the
// row with it inside the save's transaction.
//
// Table and key column come from the program's own code, never from input.

// The row's version as the connection sees it now; 0 when there is no row.
qint64 rowVersion(const QString& table, const QString& keyColumn, const QVariant& key,
                  const QString& connectionName = kMainConnection);

// Inside the save's transaction: locks the row (waiting, within the lock
// time-out, for another workstation's save of it to end) and throws a
// DatabaseError of failure Conflict when it is gone or its version is no
// longer `seen`. A `seen` of 0 claims nothing (a row read without version).
void claimUnchangedRow(const QString& table, const QString& keyColumn, const QVariant& key, qint64 seen,
                       const QString& connectionName = kMainConnection);

}  // namespace kv::db
