#pragma once

#include <curl/curl.h>

// The transfer library's functions the program calls (the e-mail sender and
// the NF-e web services), reached through a library opened on first use
// (kv::SharedLibrary) instead of linked: most sessions send nothing, and the
// library with its TLS, Kerberos and LDAP dependencies was a fifth of the
// start's loading. The names and meanings are the library's own.
namespace kv::curl {

// Null when the library cannot be opened (as the library's own easy_init
// returns null when it cannot make a handle); the other calls need a handle.
CURL* easy_init();
// CURLE_FAILED_INIT when the library cannot be opened.
CURLcode global_init(long flags);
void easy_cleanup(CURL* handle);
CURLcode easy_perform(CURL* handle);
const char* easy_strerror(CURLcode code);
curl_slist* slist_append(curl_slist* list, const char* text);
void slist_free_all(curl_slist* list);

using SetOpt = CURLcode (*)(CURL*, CURLoption, ...);
using GetInfo = CURLcode (*)(CURL*, CURLINFO, ...);
SetOpt setOpt();
GetInfo getInfo();

template <typename T> CURLcode easy_setopt(CURL* handle, CURLoption option, T value)
{
    return setOpt()(handle, option, value);
}

template <typename T> CURLcode easy_getinfo(CURL* handle, CURLINFO info, T* value)
{
    return getInfo()(handle, info, value);
}

}  // namespace kv::curl
