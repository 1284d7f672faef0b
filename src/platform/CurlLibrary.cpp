/*
 * Forwards calls to the transfer library through a table of function pointers, filled once on the
 * first use of a wrapper. Wrappers that may run without a handle test the loaded flag and give a
 * failure value instead. The others count on a non-null handle or list, which only a loaded
 * library hands out, so easy_init() has to succeed before a transfer is set up.
 */
#include "platform/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace kv::curl {

namespace {

struct Functions {
    bool loaded = false;
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    SetOpt setOpt = nullptr;
    GetInfo getInfo = nullptr;
};

// Opened once, on the first call of any of them.
const Functions& functions()
{
    // A static local is initialised once even when several threads arrive together.
    static const Functions f = [] {
        // Static, so the library object outlives the lambda: the pointers taken from it are used
        // long after.
        static SharedLibrary library("libcurl.so.4");
        Functions r;
        r.globalInit = library.function<decltype(r.globalInit)>("curl_global_init");
        r.easyInit = library.function<decltype(r.easyInit)>("curl_easy_init");
        r.easyCleanup = library.function<decltype(r.easyCleanup)>("curl_easy_cleanup");
        r.easyPerform = library.function<decltype(r.easyPerform)>("curl_easy_perform");
        r.easyStrerror = library.function<decltype(r.easyStrerror)>("curl_easy_strerror");
        r.slistAppend = library.function<decltype(r.slistAppend)>("curl_slist_append");
        r.slistFreeAll = library.function<decltype(r.slistFreeAll)>("curl_slist_free_all");
        r.setOpt = library.function<SetOpt>("curl_easy_setopt");
        r.getInfo = library.function<GetInfo>("curl_easy_getinfo");
        r.loaded = library.loaded();
        return r;
    }();
    return f;
}

}  // namespace

CURL* easy_init()
{
    return functions().loaded ? functions().easyInit() : nullptr;
}

CURLcode global_init(long flags)
{
    return functions().loaded ? functions().globalInit(flags) : CURLE_FAILED_INIT;
}

void easy_cleanup(CURL* handle)
{
    // Null is ignored, so cleaning up after a failed easy_init() calls nothing.
    if (handle)
        functions().easyCleanup(handle);
}

CURLcode easy_perform(CURL* handle)
{
    return functions().easyPerform(handle);
}

const char* easy_strerror(CURLcode code)
{
    return functions().loaded ? functions().easyStrerror(code) : "the transfer library cannot be opened";
}

curl_slist* slist_append(curl_slist* list, const char* text)
{
    // Keep the old list pointer until the result is known: a failed append returns null and does
    // not free the list passed in.
    return functions().loaded ? functions().slistAppend(list, text) : nullptr;
}

void slist_free_all(curl_slist* list)
{
    if (list)
        functions().slistFreeAll(list);
}

SetOpt setOpt()
{
    return functions().setOpt;
}

GetInfo getInfo()
{
    return functions().getInfo;
}

}  // namespace kv::curl
