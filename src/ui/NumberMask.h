#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::ui {

// An amount written through a display mask such as "###,###,##0.00" or
// "#,0.00", in the Brazilian form: '.' between thousands, ',' before the
// decimals ("1.234,56").
// - '0' is a digit always written, '#' a digit written only when needed;
// - a ',' before the decimal point groups the integer part in thousands;
// - the '.' of the mask is the decimal point; as many decimals are written
//   as the mask has '0' and '#' after it, rounded half away from zero
//   (trailing '#' decimals that are zero are left out);
// - any other character before or after the number is copied as it is;
// - a negative amount is written with '-' in front of it all, unless the
//   rounded amount is zero.
// A mask with ';' gives the negative amounts their own form (written without
// the sign): "#,0.00;(#,0.00)".
QString formatNumber(const Decimal& value, const QString& mask);

}  // namespace kv::ui
