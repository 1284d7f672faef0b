/*
 * Keeps the one search hook of the process in a function-local static, built on first use.
 */
#include "ui/LookupSearch.h"

namespace kv::ui {

LookupSearchHook& lookupSearchHook()
{
    static LookupSearchHook hook;
    return hook;
}

QString runLookupSearch(const LookupSearchRequest& request)
{
    const LookupSearchHook& hook = lookupSearchHook();
    return hook ? hook(request) : QString();
}

}  // namespace kv::ui
