#pragma once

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

#define KV_CUPS_FUNCTION(name)                                                                               \
    template <typename... A> auto name(A... a)                                                               \
    {                                                                                                        \
        static const auto f = reinterpret_cast<decltype(&::name)>(symbol(#name));                            \
        return f(a...);                                                                                      \
    }

KV_CUPS_FUNCTION(cupsCreateJob)
KV_CUPS_FUNCTION(cupsDoRequest)
KV_CUPS_FUNCTION(cupsFinishDocument)
KV_CUPS_FUNCTION(cupsFreeDests)
KV_CUPS_FUNCTION(cupsGetDest)
KV_CUPS_FUNCTION(cupsGetDests2)
KV_CUPS_FUNCTION(cupsGetOption)
KV_CUPS_FUNCTION(cupsLastError)
KV_CUPS_FUNCTION(cupsLastErrorString)
KV_CUPS_FUNCTION(cupsServer)
KV_CUPS_FUNCTION(cupsSetServer)
KV_CUPS_FUNCTION(cupsStartDocument)
KV_CUPS_FUNCTION(cupsWriteRequestData)
KV_CUPS_FUNCTION(httpAssembleURIf)
KV_CUPS_FUNCTION(ippAddString)
KV_CUPS_FUNCTION(ippDelete)
KV_CUPS_FUNCTION(ippFindAttribute)
KV_CUPS_FUNCTION(ippGetString)
KV_CUPS_FUNCTION(ippNewRequest)

#undef KV_CUPS_FUNCTION

}  // namespace kv::cups
