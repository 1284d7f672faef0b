/*
 * Looks symbols up through one static library handle; xmlFree reads the deallocator's pointer from
 * its exported variable once.
 */
#include "reportgen/XmlLibrary.h"

namespace kv::libxml {

void* symbol(const char* name)
{
    static SharedLibrary library("libxml2.so.2");
    return library.required<void*>(name);
}

void xmlFree(void* memory)
{
    static const xmlFreeFunc release = *static_cast<xmlFreeFunc*>(symbol("xmlFree"));
    release(memory);
}

}  // namespace kv::libxml
