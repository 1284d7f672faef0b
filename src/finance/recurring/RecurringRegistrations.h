#pragma once

namespace kv::finance::recurring {

// Registers the recurring revenues' grid numbers.
void registerExtensions();

}  // namespace kv::finance::recurring
