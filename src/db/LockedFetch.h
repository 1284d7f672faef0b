#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace kv::db {

// Fetches the next row of a statement that locks the rows it reads
// (SELECT ... WITH LOCK). The engine takes the lock while fetching, not
// when the statement runs, so the wait is bounded here as a write's is
// (lockTimeout), and a conflict or time-out met while fetching throws
// ServerFailureError instead of reading as "no row". Both mean the row is
// another user's for now: they throw as a conflict, whose text tells the
// user the record is being changed by someone else.
bool nextLockedRow(const QSqlDatabase& db, QSqlQuery& query, const QString& sql);

}  // namespace kv::db
