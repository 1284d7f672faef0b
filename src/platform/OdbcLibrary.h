#pragma once

#include "platform/SharedLibrary.h"

#include <sql.h>
#include <sqlext.h>

// The driver manager's functions the data-source check uses, reached through
// a library opened on first use (kv::SharedLibrary) instead of linked: only
// the fleet and external-client windows ask for a data source, and the
// library was loaded and relocated by every start. Each has the library's
// own name and meaning; each throws std::runtime_error when the library
// cannot be opened.
namespace kv::odbc {

// The library's function `name`, looked up once.
void* symbol(const char* name);

KV_LIBRARY_FUNCTION(SQLAllocHandle)
KV_LIBRARY_FUNCTION(SQLDataSources)
KV_LIBRARY_FUNCTION(SQLFreeHandle)
KV_LIBRARY_FUNCTION(SQLSetEnvAttr)

}  // namespace kv::odbc
