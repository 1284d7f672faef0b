#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <ibase.h>

namespace kv::db {

// The engine's handle of an open connection, for the calls the Qt driver
// does not make; 0 when the driver holds no Firebird attachment.
inline isc_db_handle handleOf(const QSqlDatabase& db)
{
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return 0;
    const QVariant v = driver->handle();
    if (!v.isValid() || v.metaType().sizeOf() != int(sizeof(isc_db_handle)))
        return 0;
    return *static_cast<const isc_db_handle*>(v.constData());
}

// The engine's handle of a query's prepared statement, as the driver gives
// it; 0 when it gives none.
inline isc_stmt_handle statementHandleOf(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    if (!result)
        return 0;
    const QVariant v = result->handle();
    if (!v.isValid() || v.metaType().sizeOf() != int(sizeof(isc_stmt_handle)))
        return 0;
    return *static_cast<const isc_stmt_handle*>(v.constData());
}

}  // namespace kv::db
