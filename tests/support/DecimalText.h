#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::test {

// The amount written in `text` with a decimal point ("2500.75").
inline Decimal dec(const char* text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

}  // namespace kv::test
