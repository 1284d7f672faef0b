#pragma once

#include "platform/Decimal.h"

namespace kv::tax {

// Percentages, apportioned values, reduced bases and weights of the title and
// invoice forms. Amounts and rates are exact; results round to cents by
// roundCents (halves away from zero) where noted, and are exact otherwise.

// parte * 100 / total to two decimals; 0 for a total of 0 (or a result out
// of range).
Decimal Percentual(const Decimal& parte, const Decimal& total);
// valor * Percentual(parte, base) / 100, the percentage rounded first and the
// product not; 0 for a base of 0 (or a result out of range).
Decimal RatearValor(const Decimal& parte, const Decimal& base, const Decimal& valor);
// valor * (total - reducao) / 100, to two decimals.
Decimal CalcularBaseReduzida(const Decimal& valor, const Decimal& total, const Decimal& reducao);
// valor * taxa / 100, to two decimals.
Decimal CalcularPercentual(const Decimal& valor, const Decimal& taxa);

// Weights are measures, not money: their products are not rounded.
double CalcularPeso(double pesoUnitario, double quantidade);
double CalcularPesoEmbalagem(double pesoEmbalagem, double embalagens);

}  // namespace kv::tax
