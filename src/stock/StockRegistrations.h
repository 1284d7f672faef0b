#pragma once

namespace kv::stock {

// Registers the numbers of the stock grids. The program calls it at
// start-up; calling it again changes nothing.
void registerExtensions();

}  // namespace kv::stock
