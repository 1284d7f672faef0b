#pragma once

#include "platform/Decimal.h"

#include <QList>

namespace kv::finance::titles {

// The three roundings of the title routines, by name, so that each caller
// says which rule it keeps.

// To cents, halves away from zero: what writing the amount with two decimals
// ("###0.00") and reading it back gives. Shares, percentages, comparisons of
// amounts and the remaining balance of a split go through it.
inline Decimal arredondarCentavos(const Decimal& valor)
{
    return valor.rounded(2, Decimal::Rounding::HalfAwayFromZero);
}

// To cents, cut toward zero: the value proposed for each line of a
// remainder title (3.333... gives 3.33, 1.666... gives 1.66).
inline Decimal cortarCentavos(const Decimal& valor)
{
    return valor.truncated(2);
}

// A total split into `partes` shares of cents whose sum is the total: every
// share but the last cut toward zero, the last takes what is left (100.00 in
// 3 is 33.33, 33.33 and 33.34).
inline QList<Decimal> repartirCentavos(const Decimal& total, int partes)
{
    return total.split(partes, 2);
}

}  // namespace kv::finance::titles
