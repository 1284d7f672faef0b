/*
 * Tells whether a data source name exists by walking the driver manager's list until one matches;
 * a library that throws and an environment that cannot be allocated both read as not registered.
 */
#include "platform/OdbcSources.h"

#include "platform/OdbcLibrary.h"

#include <stdexcept>

namespace kv {

namespace {

bool registeredSource(const QString& name)
{
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(odbc::SQLAllocHandle(SQL_HANDLE_ENV, SQLHANDLE{}, &environment)))
        return false;
    // The version has to be declared before the listing, or the driver manager refuses
    // SQLDataSources with a sequence error.
    odbc::SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR source[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[512];
    SQLSMALLINT sourceLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // SQL_NO_DATA at the list's end is no success code, so it stops the walk just as an error
    // does.
    while (!found && SQL_SUCCEEDED(odbc::SQLDataSources(environment, direction, source, sizeof source, &sourceLength,
                                                  description, sizeof description, &descriptionLength))) {
        found = QString::fromLocal8Bit(reinterpret_cast<const char*>(source)).compare(name, Qt::CaseInsensitive) ==
                0;
        direction = SQL_FETCH_NEXT;
    }
    odbc::SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return found;
}

}  // namespace

bool OdbcSources::registered(const QString& name)
{
    // Without the driver manager no data source is registered.
    try {
        return registeredSource(name);
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace kv
