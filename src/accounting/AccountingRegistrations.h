#pragma once

namespace kv::accounting {

// Registers the numbers of the accounting grids. The program calls it at
// start-up; calling it again changes nothing.
void registerExtensions();

}  // namespace kv::accounting
