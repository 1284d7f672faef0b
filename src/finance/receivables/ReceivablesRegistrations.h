#pragma once

namespace kv::finance::receivables {

// Registers the receivables' grid numbers. The program calls it at
// start-up; calling it again changes nothing.
void registerExtensions();

}  // namespace kv::finance::receivables
