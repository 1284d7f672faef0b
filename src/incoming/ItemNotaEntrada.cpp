/*
 * Computes an invoice item's subtotal, IPI, ICMS, tax substitution and total, rounding half to
 * even. Steps in between keep four places, and the tax amounts are then rounded to two. The
 * subtotal is passed in by the caller, while the other amounts are read from the item and partly
 * written back to it.
 */
#include "incoming/ItemNotaEntrada.h"

#include "common/DecimalRounding.h"

namespace kv::incoming::item_entrada {

namespace {

const Decimal cem = Decimal::fromUnits(100, 0);

Decimal vezes(const Decimal& a, const Decimal& b)
{
    return roundedHalfEven(a * b, 4);
}

// Multiplies before dividing, rounding each time: 7.5% of 33.33 is 249.975 / 100 = 2.4998.
Decimal porcento(const Decimal& base, const Decimal& aliquota)
{
    return dividedHalfEven(vezes(base, aliquota), cem, 4);
}

}  // namespace

Decimal CalcularSubTotal(const ValoresItemEntrada& v)
{
    Decimal s = vezes(v.quantidade, v.unitario);
    if (v.descontoPercentual)
        s -= porcento(s, *v.descontoPercentual);
    return s;
}

Decimal CalcularBaseICMS(const ValoresItemEntrada& v, const Decimal& subtotal)
{
    return v.ipiNaBaseIcms ? subtotal + v.valorIpi : subtotal;
}

Decimal CalcularValorIPI(const ValoresItemEntrada& v, const Decimal& base)
{
    if (!v.aliquotaIpi || base <= Decimal())
        return {};
    return roundedHalfEven(porcento(base, *v.aliquotaIpi), 2);
}

Decimal CalcularValorICMS(const ValoresItemEntrada& v, const Decimal& base)
{
    if (!v.aliquotaIcms || base <= Decimal())
        return {};
    return roundedHalfEven(porcento(base, *v.aliquotaIcms), 2);
}

Decimal CalcularValorTaxa(const Decimal& base, const Decimal& aliquota)
{
    if (base <= Decimal())
        return {};
    return porcento(base, aliquota);
}

// Also stores the base and amounts in the item. Subtotal 1000, IPI 100 and IVA 40% give a base of
// 1540; at 18% that is 277.20, less ICMS of 180 leaves 97.20. The total takes it only when
// `retidoNaNota` is set.
Decimal CalcularSubstituicao(ValoresItemEntrada& v, const Decimal& subtotal)
{
    if (!v.produto)
        return {};
    const Decimal p = v.valorIpi + subtotal;
    v.baseSubs = v.aliquotaIva > Decimal() ? p + porcento(p, v.aliquotaIva) : Decimal();
    if (v.baseSubs > Decimal()) {
        v.valorIcmsSubs = roundedHalfEven(porcento(v.baseSubs, v.aliquotaIcmsSubs), 2);
        v.valorRetido = v.valorIcmsSubs - v.valorIcms;
    }
    return v.retidoNaNota ? v.valorRetido : Decimal();
}

Decimal CalcularTotal(ValoresItemEntrada& v, const Decimal& subtotal)
{
    if (subtotal <= Decimal())
        return {};
    return subtotal + v.valorIpi + CalcularSubstituicao(v, subtotal);
}

void RecalcularBaseIcms(ValoresItemEntrada& v, const Decimal& subtotal)
{
    if (!v.produto)
        return;
    const Decimal base = CalcularBaseICMS(v, subtotal);
    // An ICMS amount already there survives as long as the base does not move.
    if (base != v.baseIcms)
        v.valorIcms = CalcularValorICMS(v, base);
    v.baseIcms = base;
}

void SairAliquotaIpi(ValoresItemEntrada& v, const Decimal& subtotal, bool aliquotaAlterada)
{
    // An amount that is not zero is kept while the rate is unchanged.
    if (aliquotaAlterada || v.valorIpi.isZero()) {
        v.valorIpi = CalcularValorIPI(v, subtotal);
        v.total = roundedHalfEven(CalcularTotal(v, subtotal), 2);
    }
    RecalcularBaseIcms(v, subtotal);
}

void SairAliquotaIcms(ValoresItemEntrada& v, bool aliquotaAlterada)
{
    if (aliquotaAlterada || v.valorIcms.isZero())
        v.valorIcms = CalcularValorICMS(v, v.baseIcms);
}

}  // namespace kv::incoming::item_entrada
