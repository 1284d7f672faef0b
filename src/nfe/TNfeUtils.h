#pragma once

#include <QString>

namespace kv::nfe {

struct TNfeUtils {
    // True when the text holds nothing but blanks.
    static bool Vazio(const QString& texto);
    // The number of a text written with a point as decimal separator; a text
    // without a point (or that is no number) gives 0, so "15" gives 0 and
    // "15.00" gives 15.
    static double ConverterValor(const QString& texto);
};

}  // namespace kv::nfe
