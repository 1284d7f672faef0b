#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv {

// An amount written in Brazilian form, rounded half away from zero to
// `places` decimals: "1.234,56", "-0,50", "1.000.000" (0 places). Exact: no
// binary float decides a digit.
QString amountText(const Decimal& value, int places = 2);

}  // namespace kv
