#pragma once

namespace kv::finance::bank {

// Where the lines and the first column of the bank's landscape reports start,
// and where their lines end.
inline constexpr double kLeft = 100;
inline constexpr double kRight = 2380;

}  // namespace kv::finance::bank
