#pragma once

#include <QString>

// Checks and display shapes of the Brazilian tax numbers (CNPJ of companies,
// 14 digits; CPF of persons, 11 digits) and of telephone numbers. Numbers are
// stored as bare digits and shown with their punctuation. Pure functions.
namespace kv {

// True when the trimmed text is a CNPJ of 14 characters (or 15, the first
// being a leading zero of a 15-position field, which is dropped), without
// blanks, whose two check digits are right. Throws kv::ConversionError when a
// position is not a digit.
bool ValidarCnpj(const QString& cnpj);

// 0 when both check digits of the 14-character CNPJ are right; 2 when only the
// first is wrong, 3 when only the second is, 5 when both are. The second digit
// is computed from the correct first one, not from the typed one. Throws
// kv::ConversionError when a position is not a digit or is missing.
int VerificarDigitosCnpj(const QString& cnpj);

// True when the 10th and 11th characters are the check digits of the first
// nine (a non-digit among those counts as 0). The text is taken as it is:
// callers pass bare digits. Shorter than 11 characters: false.
bool ValidarCpf(const QString& cpf);

// Punctuated by length: 15 or more "999.999.999/9999-99" of the first 15,
// 14 "99.999.999/9999-99", 11 to 13 "999.999.999-99" of the first 11, 10 or
// less "99.999.999-99" of what there is. Blank: empty.
QString FormatarCnpjCpf(const QString& documento);

// "999.999.999-99" for exactly 11 characters, else empty.
QString FormatarCpf(const QString& cpf);

// The blanks after the first one are dropped; the text before the remaining
// blank is the area code. The number is shaped by its length (6 to 12) and the
// area code put in front in parentheses: "11 5555 1234" -> "(11) 5555-1234".
// A number of another length is empty.
QString FormatarTelefone(const QString& telefone);

// A compact shape by the text's length: 12 "(9999)9999-9999", 11
// "(9999)999-9999", 10 "99 9999-9999", 8 "9999-9999", 7 "999-9999"; any other
// length (or a blank text) gives an empty text.
QString FormatarTelefoneSimples(const QString& telefone);

}  // namespace kv
