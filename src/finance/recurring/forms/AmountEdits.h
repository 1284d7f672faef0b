#pragma once

#include "common/Formatting.h"
#include "platform/Decimal.h"

#include <QLineEdit>

namespace kv::finance::recurring {

// An amount typed in Brazilian form ("1.234,56"); zero when blank or not a
// number, as the forms' checks take an empty amount.
inline Decimal valorDe(const QLineEdit* e)
{
    try {
        return TextoParaValor(e->text().trimmed());
    } catch (...) {
        return Decimal();
    }
}

}  // namespace kv::finance::recurring
