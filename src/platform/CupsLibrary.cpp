/*
 * Resolves print functions from one library object, built on first call.
 */
#include "platform/CupsLibrary.h"

#include "platform/SharedLibrary.h"

namespace kv::cups {

void* symbol(const char* name)
{
    static SharedLibrary library("libcups.so.2");
    return library.required<void*>(name);
}

}  // namespace kv::cups
