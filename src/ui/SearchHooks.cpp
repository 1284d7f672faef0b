/*
 * Holds the one set of search hooks, built on the first call and shared by reference afterwards.
 */
#include "ui/SearchHooks.h"

namespace kv::ui {

SearchHooks& searchHooks()
{
    static SearchHooks hooks;
    return hooks;
}

}  // namespace kv::ui
