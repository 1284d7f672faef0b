#pragma once

namespace kv::purchasing {

// Registers the purchasing grids' numbers, the search rule of purchase order
// codes and the lookup kinds of purchase reasons and requisitions. The
// program calls it at start-up; calling it again changes nothing.
void registerExtensions();

}  // namespace kv::purchasing
