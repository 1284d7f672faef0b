#pragma once

#include "platform/Decimal.h"

#include <QString>
#include <QVariant>

namespace kv::nfe {

// The text forms in which the document build hands the invoice's values to
// the NF-e.

// Plain letters for the accented ones of Windows-1252, "." for the ordinal
// signs, and the characters the XML or the authority refuse turned into
// blanks (& < > " CR TAB backspace) or removed (' # *). Line feeds stay.
QString LimparTexto(const QString& texto);
// A number with `casas` decimals and a point as separator; with `vazioSeZero`
// a zero ("0.00", "0.000", ...) gives an empty text.
QString FormatarValorXml(const Decimal& valor, int casas, bool vazioSeZero = false);
// Money: two decimals.
QString Dinheiro(const Decimal& valor);
QString DinheiroOuVazio(const Decimal& valor);
// The digits of the text; when there are `n` or more, the last `n`.
QString UltimosDigitos(const QString& texto, int n);
// Every CR and LF replaced by `c`.
QString TrocarQuebras(const QString& texto, const QString& c);
// A stored value as an exact decimal: empty or null gives zero.
Decimal DecimalDe(const QVariant& valor);
// "yyyy-mm-dd".
QString DataXml(const QVariant& valor);
// "yyyy-mm-ddThh:mm:ss" followed by `fuso` ("" for none); empty for an empty value.
QString DataHoraXml(const QVariant& valor, const QString& fuso);

}  // namespace kv::nfe
