#pragma once

namespace kv::finance::payables {

// Registers the payables' grid numbers and the lookup kinds of expense codes
// and title types. The program calls it at start-up; calling it again
// changes nothing.
void registerExtensions();

}  // namespace kv::finance::payables
