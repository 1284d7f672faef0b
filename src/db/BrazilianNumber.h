#pragma once

#include "platform/Decimal.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace kv::db {

// Numbers as a Brazilian user types and reads them: a decimal comma and, when
// wanted, points between the thousands ("1.234,56", "1234,56", "-0,5"). A
// text with no comma is read with its points as thousands when they group the
// digits by three ("1.234" is 1234); a single point that does not ("1234.56",
// the numeric keypad's point) is a decimal point.
class BrazilianNumber {
public:
    // The number in plain form, without grouping and with a decimal point
    // ("1234.56", "-12"), exact to the digit; nothing when the text is not a
    // number. An integer-only reading refuses a decimal part.
    static std::optional<QString> parse(const QString& typed, bool integerOnly = false);
    // The same reading as an exact value ("1.500,50" is 1500.50).
    static std::optional<Decimal> decimal(const QString& typed, bool integerOnly = false);
    // A typed number where a blank or unreadable text counts as zero, as the
    // filters and grid cells that take a number read theirs.
    static Decimal decimalOrZero(const QString& typed);
    // The value shown with a decimal comma and thousands points, with at least
    // `minDecimals` and at most `maxDecimals` places (trailing zeros beyond the
    // minimum dropped). A null or invalid value shows as the empty text.
    static QString format(const QVariant& value, int minDecimals = 2, int maxDecimals = 2,
                          bool thousands = true);
    // "'x' não é um valor numérico válido."
    static QString invalidMessage(const QString& typed);
};

}  // namespace kv::db
