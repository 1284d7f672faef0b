/*
 * Computes modulus-11 check digits in two steps, the remainder and then the digit.
 */
#include "common/CheckDigits.h"

namespace kv {

int modulo11Remainder(QStringView digits)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits[i];
        if (c >= u'0' && c <= u'9')
            sum += (c.unicode() - u'0') * weight;
        // Advances on non-digits too, so they still take up a position.
        weight = weight == 9 ? 2 : weight + 1;
    }
    return sum % 11;
}

int modulo11CheckDigit(QStringView digits)
{
    // For "123": 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6.
    const int digit = 11 - modulo11Remainder(digits);
    return digit >= 10 ? 0 : digit;
}

} // namespace kv
