#pragma once

#include <QString>

namespace kv {

// The check digit of an account code: the digits in positions 2 to 5 weighed
// 9, 8, 7 and 6, the sum modulo 11; "1" when that is 0 or 10. Throws
// ConversionError, naming the account, when one of those is not a digit.
QString CalcularDigitoConta(const QString& conta);

// The reduced code (five digits) of a new account of grupo in the chart:
// contaAtual when grupo is grupoAnterior and the chart has the group's
// postable account; else the group's highest code + 1, or the whole chart's
// highest + 1 when that one is taken or the group is not in the chart
// ("00001" on an empty chart). With 7-digit groups (the company's chart
// configured so) the group is its first five and next two characters and the
// postable grade is the company's. Blank when the chart cannot be opened;
// the chart stays open with one use more.
QString ProximaContaContabil(const QString& grupoAnterior, const QString& grupo, const QString& contaAtual);

}  // namespace kv
