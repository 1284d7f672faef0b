#pragma once

#include "platform/SharedLibrary.h"

#include <cups/cups.h>

// The print system's functions the printer queues use, reached through a
// library opened on first use (kv::SharedLibrary) instead of linked: a start
// to the login prints nothing, and the library with its TLS, Kerberos and
// service-discovery dependencies was loaded by every start. Each has the
// library's own name and meaning; each throws std::runtime_error when the
// library cannot be opened.
namespace kv::cups {

// The library's function `name`, looked up once.
void* symbol(const char* name);

KV_LIBRARY_FUNCTION(cupsCreateJob)
KV_LIBRARY_FUNCTION(cupsDoRequest)
KV_LIBRARY_FUNCTION(cupsFinishDocument)
KV_LIBRARY_FUNCTION(cupsFreeDests)
KV_LIBRARY_FUNCTION(cupsGetDest)
KV_LIBRARY_FUNCTION(cupsGetDests2)
KV_LIBRARY_FUNCTION(cupsGetOption)
KV_LIBRARY_FUNCTION(cupsLastError)
KV_LIBRARY_FUNCTION(cupsLastErrorString)
KV_LIBRARY_FUNCTION(cupsServer)
KV_LIBRARY_FUNCTION(cupsSetServer)
KV_LIBRARY_FUNCTION(cupsStartDocument)
KV_LIBRARY_FUNCTION(cupsWriteRequestData)
KV_LIBRARY_FUNCTION(httpAssembleURIf)
KV_LIBRARY_FUNCTION(ippAddString)
KV_LIBRARY_FUNCTION(ippDelete)
KV_LIBRARY_FUNCTION(ippFindAttribute)
KV_LIBRARY_FUNCTION(ippGetString)
KV_LIBRARY_FUNCTION(ippNewRequest)

}  // namespace kv::cups
