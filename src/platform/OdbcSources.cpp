#include "platform/OdbcSources.h"

#include <sql.h>
#include <sqlext.h>

namespace kv {

bool OdbcSources::registered(const QString& name)
{
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return false;
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR source[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[512];
    SQLSMALLINT sourceLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (!found && SQL_SUCCEEDED(SQLDataSources(environment, direction, source, sizeof source, &sourceLength,
                                                  description, sizeof description, &descriptionLength))) {
        found = QString::fromLocal8Bit(reinterpret_cast<const char*>(source)).compare(name, Qt::CaseInsensitive) ==
                0;
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return found;
}

}  // namespace kv
