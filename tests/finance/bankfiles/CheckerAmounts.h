#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::finance::bankfiles::test {

// An amount field's digits with its two implied decimals.
inline Decimal centavos(const QString& digitos)
{
    return Decimal::fromUnits(digitos.toLongLong(), 2);
}

}  // namespace kv::finance::bankfiles::test
