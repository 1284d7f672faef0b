#pragma once

#include "platform/Decimal.h"

namespace kv::tax {

// The roundings of the tax routines, by name, so that a caller says which
// rule it follows instead of picking a mode.

// To two places, halves away from zero: what writing the value with two
// decimals ("##0.00") and reading it back gives. 2.675 -> 2.68, -0.005 -> -0.01.
inline Decimal roundCents(const Decimal& value)
{
    return value.rounded(2, Decimal::Rounding::HalfAwayFromZero);
}

// valor * taxa / 100, exact (taxa in percent).
inline Decimal percentOf(const Decimal& valor, const Decimal& taxa)
{
    return valor * taxa * Decimal::fromUnits(1, 2);
}

}  // namespace kv::tax
