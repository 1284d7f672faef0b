#pragma once

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv {

// The product codes a company's users type, by the purchases code kind of
// the company configuration ("0" six digits, "1" six digits and the check
// digit, "2".."4" the access keys, "5" the bar code).

// A typed code normalised by the purchases kind: "0" zero-pads to six digits
// and "1" to six digits followed by the typed check digit, unless the code
// already has the full length (then it is returned exactly as typed); a code
// that is not a number becomes the empty text. Other kinds: unchanged.
QString FormatarCodigoProduto(const QString& codigo);
QString FormatarCodigoProduto(const QString& codigo, const QString& tipo);

// The check digit of a six-digit product code: the digits weighted 1 to 6,
// summed, modulo 11, 10 giving 0. Fewer than six characters, or a non-digit
// among the first six, raise ConversionError.
QString CalcularDigito(const QString& codigo);

// Looks a typed code up among the products (ExisteProduto) or the services
// (ExisteServico) of the product company, by the purchases kind; `produtos`
// is left open on the rows found. The typed code is always bound.
bool ExisteProduto(const QString& codigo, db::DataSet& produtos);
bool ExisteServico(const QString& codigo, db::DataSet& produtos);
// True when a product of the product company has that PR_CODIGO.
bool ExisteCodigoProduto(const QString& codigo);

}  // namespace kv
