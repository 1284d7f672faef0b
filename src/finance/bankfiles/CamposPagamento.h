#pragma once

#include <QString>

// Small value routines the payment-file writers of banks 341 and 237 share.
namespace kv::finance::bankfiles {

// The receiving bank as three digits ("1" -> "001"); a code that is not a
// number keeps its first three characters.
QString CodigoBanco3(const QString& codBanco);

// Characters `de` .. `de + n - 1` (from 1) of a typed line, blank-filled to
// n where the line is short.
QString ParteLinha(const QString& linha, int de, int n);

// A value a file writes as a number, as its digits without zeros in front;
// a blank value is "0". One that is not a whole number of zero or more
// throws RemessaErro naming the field and its owner ("do título 4711").
QString NumeroDoCampo(const QString& texto, const QString& nome, const QString& dono);

// NumerosDocumento: the text's digits in order, every other character dropped.
QString NumerosDocumento(const QString& texto);

// DigitoModulo11Bradesco: the check digit (0 to 9) of a digit string. Fewer
// than 4 characters give 0; otherwise the digits from the right are weighted
// 2, 3, 4 ... (growing, never restarting), and a remainder r of the sum by 11
// gives 11 - r, or 0 for a remainder of 0 or 1.
int DigitoModulo11Bradesco(const QString& digitos);

}  // namespace kv::finance::bankfiles
