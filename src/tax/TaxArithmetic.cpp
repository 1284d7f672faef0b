/*
 * Works out percentages, apportioned shares, reduced bases and weights as stateless functions; the
 * first two give 0.00 for a zero divisor or an overflow.
 */
#include "tax/TaxArithmetic.h"

#include "tax/TaxRounding.h"

#include <stdexcept>

namespace kv::tax {

// Multiplying before dividing leaves a single rounding, at the division: 1 of 3 gives 100 / 3 =
// 33.33.
Decimal Percentual(const Decimal& parte, const Decimal& total)
{
    if (total.isZero())
        return Decimal::fromUnits(0, 2);
    try {
        return (parte * 100).divided(total, 2);
    } catch (const std::overflow_error&) {
        return Decimal::fromUnits(0, 2);
    }
}

// The share goes through the two-decimal percentage: parte 1, base 3, valor 200 gives 33.33% and
// so 66.66.
Decimal RatearValor(const Decimal& parte, const Decimal& base, const Decimal& valor)
{
    if (base.isZero())
        return Decimal::fromUnits(0, 2);
    try {
        return percentOf(valor, Percentual(parte, base));
    } catch (const std::overflow_error&) {
        return Decimal::fromUnits(0, 2);
    }
}

// valor 200, total 100 and reducao 30 give 70% of 200, 140.00.
Decimal CalcularBaseReduzida(const Decimal& valor, const Decimal& total, const Decimal& reducao)
{
    return roundCents(percentOf(valor, total - reducao));
}

Decimal CalcularPercentual(const Decimal& valor, const Decimal& taxa)
{
    return roundCents(percentOf(valor, taxa));
}

double CalcularPeso(double pesoUnitario, double quantidade)
{
    return pesoUnitario * quantidade;
}

double CalcularPesoEmbalagem(double pesoEmbalagem, double embalagens)
{
    return pesoEmbalagem * embalagens;
}

}  // namespace kv::tax
