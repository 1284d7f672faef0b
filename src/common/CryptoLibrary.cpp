#include "common/CryptoLibrary.h"

namespace kv::crypto {

void* symbol(const char* name)
{
    static SharedLibrary library("libcrypto.so.3");
    return library.required<void*>(name);
}

}  // namespace kv::crypto
