#pragma once

namespace kv::finance::bank {

// Registers the bank grids' numbers, the search rules of accounts and of
// movements by account, and the lookup kinds of accounts and movements. The
// program calls it at start-up; calling it again changes nothing.
void registerExtensions();

}  // namespace kv::finance::bank
