#pragma once

#include "platform/Decimal.h"

namespace kv::sales {

// The per cent arithmetic the sales values share.

inline const Decimal kCem(100);
constexpr int kCasasValor = 4;  // the scale of the amount columns

// `rate` per cent of `base`, to the scale of the amount columns.
inline Decimal percentual(const Decimal& rate, const Decimal& base)
{
    return (rate * base).divided(kCem, kCasasValor);
}

}  // namespace kv::sales
