/*
 * Sets the search forms' company hook to a function that reads the configured code at each call.
 */
#include "app/SearchHooksSetup.h"

#include "common/ConfiguracaoGlobal.h"
#include "ui/SearchHooks.h"

namespace kv::app {

void installSearchHooks()
{
    ui::SearchHooks& hooks = ui::searchHooks();
    hooks.selectedCompany = [] { return configuracaoGlobal().codigo; };
}

}  // namespace kv::app
