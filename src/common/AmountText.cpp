/*
 * Formats the absolute value, swaps the decimal point for a comma, groups the integer digits from
 * the right and adds the sign last.
 */
#include "common/AmountText.h"

#include <algorithm>

namespace kv {

QString amountText(const Decimal& value, int places)
{
    QString digits = value.abs().toString(places);
    const qsizetype point = digits.indexOf(u'.');
    QString fraction;
    if (point >= 0) {
        fraction = QLatin1Char(',') + digits.mid(point + 1);
        digits.truncate(point);
    }
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    // Taken after rounding, so -0.004 gives "0,00", not "-0,00".
    const bool negative = value.rounded(std::max(places, 0)).sign() < 0;
    return (negative ? QStringLiteral("-") : QString()) + digits + fraction;
}

}  // namespace kv
