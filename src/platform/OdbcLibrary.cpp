/*
 * Resolves driver manager functions by name from one shared library.
 */
#include "platform/OdbcLibrary.h"

namespace kv::odbc {

void* symbol(const char* name)
{
    static SharedLibrary library("libodbc.so.2");
    return library.required<void*>(name);
}

}  // namespace kv::odbc
