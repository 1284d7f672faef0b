#pragma once

namespace kv::app {

// Has every subsystem register its search rules, lookup kinds and grid
// numbers with the shared components, lowest first. The program calls it
// before any form opens (the libraries are static: nothing registers itself).
// Calling it again changes nothing.
void registerSubsystems();

}  // namespace kv::app
