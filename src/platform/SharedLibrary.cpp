/*
 * Opens a library with dlopen and looks up its functions by name, keeping the loader's text of the
 * first failure.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace kv {

SharedLibrary::SharedLibrary(const char* soname) : soname_(QString::fromLatin1(soname))
{
    handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        error_ = QString::fromLocal8Bit(::dlerror());
}

void* SharedLibrary::symbol(const char* name)
{
    // The dlopen text from the constructor stays in error_, and requiredSymbol() throws with it.
    if (!handle_)
        return nullptr;
    ::dlerror();
    void* f = ::dlsym(handle_, name);
    if (!f && error_.isEmpty())
        error_ = QString::fromLocal8Bit(::dlerror());
    return f;
}

void* SharedLibrary::requiredSymbol(const char* name)
{
    void* f = symbol(name);
    if (!f)
        throw std::runtime_error((soname_ + QStringLiteral(": ") + error_).toStdString());
    return f;
}

}  // namespace kv
