#pragma once

#include <QString>

namespace kv {

// A shared library opened when it is first needed rather than at the
// program's start: each library linked into the program costs every start
// its loading and relocation, also in a session that never uses it. Opened
// by its soname, once for the process; the handle is never closed.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);

    // Whether the library and every symbol asked for so far were found.
    bool loaded() const { return handle_ != nullptr && error_.isEmpty(); }
    // The loader's text of what failed ("" while nothing did).
    QString error() const { return error_; }

    // A function of the library; null (and the error kept) when the library
    // or the symbol is missing.
    template <typename F> F function(const char* name) { return reinterpret_cast<F>(symbol(name)); }
    // The same, throwing std::runtime_error ("SONAME: the loader's text")
    // when it is missing.
    template <typename F> F required(const char* name) { return reinterpret_cast<F>(requiredSymbol(name)); }

private:
    void* symbol(const char* name);
    void* requiredSymbol(const char* name);
    QString soname_;
    void* handle_ = nullptr;
    QString error_;
};

}  // namespace kv

// Declares, in the enclosing namespace, a function `name` that forwards to the
// library's function of the same name and type, looked up on its first call
// through the namespace's own `void* symbol(const char*)` (which opens the
// library and throws when it or the function is missing).
#define KV_LIBRARY_FUNCTION(name)                                                                            \
    template <typename... A> auto name(A... a)                                                               \
    {                                                                                                        \
        static const auto f = reinterpret_cast<decltype(&::name)>(symbol(#name));                            \
        return f(a...);                                                                                      \
    }
