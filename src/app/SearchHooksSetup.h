#pragma once

namespace kv::app {

// Connects the shared search forms to the workstation's company.
void installSearchHooks();

}  // namespace kv::app
