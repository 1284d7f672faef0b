#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include "platform/Decimal.h"

// The check digits and numeric fields of the boleto standard: the 44-digit bar
// code (bank, currency, check digit, due factor, value, free field) and the
// three checked fields of its typing line.
namespace kv::finance_collection {

// Whether the text is not empty and holds only the digits 0 to 9.
bool SoDigitos(QStringView texto);

// Modulo 10: weights 2, 1, 2, 1 ... from the rightmost digit, a product over 9
// counted as the sum of its digits; 10 less the remainder, 0 for remainder 0.
// Used for the typing line's fields and the collection digit of bank 356.
int CalcularModulo10(QStringView digitos);

// The bar code's general check digit over its 43 other digits: modulo 11 with
// weights 2 to 9, 11 less the remainder, and 1 where that gives 0, 10 or 11.
int CalcularDigitoCodigoBarras(QStringView digitos43);

// The nosso-número digit of banks 033 and 353 over its 12 digits: modulo 11
// with weights 2 to 9 then 2 to 5; 1 for remainder 10, 0 for remainders 0 and
// 1, else 11 less the remainder.
int CalcularDigitoNossoNumero033(QStringView digitos12);

// Days from 07/10/1997 to the due date in four digits. The count reaches
// 10000 on 22/02/2025; from that day the factor starts again at 1000 and
// runs to 9999 before starting again: ((days - 10000) mod 9000) + 1000.
// A date before the base date gives "0000" (no due factor).
QString FatorVencimento(const QDate& vencimento);

// The value in cents, zero-filled to 10 digits; a value that needs more
// digits comes back longer (never cut), so the caller refuses it.
QString ValorCodigoBarras(const Decimal& valor);

}  // namespace kv::finance_collection
