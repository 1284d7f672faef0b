#include "common/DecimalRounding.h"

namespace kv {

namespace {

// The cut value `kept` (at `decimals` places) moved one unit away from zero
// when the dropped part is more than half a unit, or exactly half and the
// kept last digit is odd. `twiceRest` and `unit` are compared as magnitudes.
Decimal tieToEven(const Decimal& kept, const Decimal& twiceRest, const Decimal& unit, int direction,
                  int decimals)
{
    const Decimal r = twiceRest.abs();
    const Decimal u = unit.abs();
    bool away = r > u;
    if (r == u) {
        const Decimal two = Decimal::fromUnits(2, decimals);
        const Decimal halves = kept.divided(two, 0, Decimal::Rounding::TowardZero);
        away = !(kept - halves * two).isZero();
    }
    if (!away)
        return kept;
    const Decimal step = Decimal::fromUnits(1, decimals);
    return direction < 0 ? kept - step : kept + step;
}

}  // namespace

Decimal roundedHalfEven(const Decimal& value, int decimals)
{
    const Decimal kept = value.truncated(decimals);
    const Decimal rest = value - kept;
    if (rest.isZero())
        return kept;
    return tieToEven(kept, rest * 2, Decimal::fromUnits(1, decimals), value.sign(), decimals);
}

Decimal dividedHalfEven(const Decimal& value, const Decimal& divisor, int decimals)
{
    const Decimal kept = value.divided(divisor, decimals, Decimal::Rounding::TowardZero);
    // value = kept * divisor + rest, exactly.
    const Decimal rest = value - kept * divisor;
    if (rest.isZero())
        return kept;
    return tieToEven(kept, rest * 2, divisor * Decimal::fromUnits(1, decimals),
                     value.sign() * divisor.sign(), decimals);
}

}  // namespace kv
