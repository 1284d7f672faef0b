#pragma once

#include "platform/Decimal.h"

#include <QString>
#include <QVariant>

namespace kv::reportgen {

// How a result value reads in a text report.

// The value as text: dates as dd/mm/yyyy (a timestamp adds its time when it
// has one), numbers in the general format with the decimal comma, text as
// stored; a null is empty.
QString textoDoValor(const QVariant& valor);

// The value shown through the edit mask `mascara` (the suite's notation,
// "999.999.999-99;0;_"): only text values take it; an empty mask leaves the
// text as textoDoValor gives it.
QString textoComMascara(const QVariant& valor, const QString& mascara);

// The value as an amount: exact numbers as they are, integers and floating
// numbers converted, text read with the decimal comma or point; anything
// else, a null included, is 0.
Decimal valorDoCampo(const QVariant& valor);

// An amount in the numeric pattern of a report field ("###,###,##0.00",
// Brazilian separators); an empty pattern gives the general format.
QString valorNoPadrao(const Decimal& valor, const QString& padrao);

}  // namespace kv::reportgen
