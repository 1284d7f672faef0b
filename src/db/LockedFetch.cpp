/*
 * Fetches one row under a lock-wait watch, so that false means only that the rows are over.
 */
#include "db/LockedFetch.h"

#include "db/LockWait.h"
#include "db/ServerFailure.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"

#include <QSqlError>

namespace kv::db {

bool nextLockedRow(const QSqlDatabase& db, QSqlQuery& query, const QString& sql)
{
    LockWaitWatch watch(db, true);
    const bool lida = query.next();
    const bool cancelada = watch.disarm();
    if (lida || query.lastError().type() == QSqlError::NoError)
        return lida;
    const QString texto = engineText(query.lastError());
    ServerFailure tipo = classifyServerText(texto);
    // A cancelled wait may come back with a text classified as Other; the watch's answer marks it
    // as a conflict.
    if (tipo == ServerFailure::LockTimeout || (cancelada && tipo == ServerFailure::Other))
        tipo = ServerFailure::Conflict;
    throwRefusal(texto, sql, tipo);
}

}  // namespace kv::db
