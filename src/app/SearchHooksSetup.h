#pragma once

namespace kv::app {

// Connects the shared search forms to the rights holder, the logged user's
// company scope and the workstation's company (the ui layer cannot reach
// them itself).
void installSearchHooks();

}  // namespace kv::app
