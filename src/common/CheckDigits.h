#pragma once

#include <QStringView>

namespace kv {

// The modulus-11 check digit of a run of digits, weighted 2, 3, …, 9 from the
// rightmost character leftwards and back to 2 after 9; a character that is not
// a digit weighs nothing. The digit is 11 less the remainder, and 0 where that
// gives 10 or 11. This is the rule of the NF-e access key (its first 43 digits
// give the 44th); other documents that differ only in the digit for small
// remainders build on modulo11Remainder.
int modulo11CheckDigit(QStringView digits);

// The weighted sum of the rule above, modulo 11.
int modulo11Remainder(QStringView digits);

} // namespace kv
