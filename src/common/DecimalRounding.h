#pragma once

#include "platform/Decimal.h"

// Rounding of exact decimals to the nearest value with ties to the even
// neighbour ("banker's rounding"), as the currency arithmetic of the older
// modules rounds its shares: 0.00005 to four places is 0.0000, 0.00015 is
// 0.0002.
namespace kv {

// `value` to `decimals` places (0..Decimal::maxScale), an exact half going
// to the even last digit.
Decimal roundedHalfEven(const Decimal& value, int decimals);

// value / divisor to `decimals` places (0..Decimal::maxScale), an exact half
// going to the even last digit. A zero divisor throws std::domain_error.
Decimal dividedHalfEven(const Decimal& value, const Decimal& divisor, int decimals);

}  // namespace kv
