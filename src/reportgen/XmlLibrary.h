#pragma once

#include "platform/SharedLibrary.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

// The XML parser's functions the report definitions are read with, reached
// through a library opened on first use (kv::SharedLibrary) instead of
// linked: only the report generator reads them, and the library was loaded
// and relocated by every start. Each has the library's own name and
// meaning; each throws std::runtime_error when the library cannot be opened.
namespace kv::libxml {

// The library's symbol `name`, looked up once.
void* symbol(const char* name);

KV_LIBRARY_FUNCTION(xmlDocGetRootElement)
KV_LIBRARY_FUNCTION(xmlFreeDoc)
KV_LIBRARY_FUNCTION(xmlNodeListGetString)
KV_LIBRARY_FUNCTION(xmlReadMemory)

// The library's own deallocator (a variable of the library, not a function).
void xmlFree(void* memory);

}  // namespace kv::libxml
