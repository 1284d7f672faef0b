#pragma once

#include "platform/Decimal.h"

#include <optional>

namespace kv::incoming {

// The amounts of one incoming invoice item as its editor works them out.
// Amounts keep four places; products and quotients are rounded to four
// places, ties to even, and the values a step names to the even cent.
struct ValoresItemEntrada {
    bool produto = true;       // PR_TIPO 'P'; a service has no IPI nor ST
    Decimal quantidade;        // IT_QUANTIDADE
    Decimal unitario;          // IT_VLRUNITARIO
    std::optional<Decimal> descontoPercentual;  // IT_VLRUNITDESCONTADO
    std::optional<Decimal> aliquotaIpi;         // IT_ALQIPI
    Decimal valorIpi;                           // IT_VLRIPI
    std::optional<Decimal> aliquotaIcms;        // IT_ALQICMS
    Decimal valorIcms;                          // IT_VLRICMS
    bool ipiNaBaseIcms = false;                 // IT_USO_CONSUMO 'S'
    Decimal aliquotaIva;                        // IT_ALQIVA
    Decimal aliquotaIcmsSubs;                   // IT_ALQSUBSICMS
    bool retidoNaNota = false;                  // IT_RETIDANF 'S'
    Decimal baseSubs;                           // IT_VLRBASESUBS
    Decimal valorIcmsSubs;                      // IT_VLRICMSSUBS
    Decimal valorRetido;                        // IT_VLRRETIDA
    Decimal baseIcms;                           // IT_VLRBASEICMS
    Decimal total;                              // IT_VLRTOTAL
};

namespace item_entrada {

// Quantity × unit value less the discount percentage.
Decimal CalcularSubTotal(const ValoresItemEntrada& v);
// The subtotal, plus the IPI when it goes into the ICMS base.
Decimal CalcularBaseICMS(const ValoresItemEntrada& v, const Decimal& subtotal);
// Base × rate / 100 to the even cent; 0 without a rate or base.
Decimal CalcularValorIPI(const ValoresItemEntrada& v, const Decimal& base);
Decimal CalcularValorICMS(const ValoresItemEntrada& v, const Decimal& base);
// ISS, PIS, COFINS, IRRF and INSS: base × rate / 100 at four places.
Decimal CalcularValorTaxa(const Decimal& base, const Decimal& aliquota);
// Works out the ST base, ICMS ST and retained value into `v`; returns the
// retained value when it is added to the item's total, else 0.
Decimal CalcularSubstituicao(ValoresItemEntrada& v, const Decimal& subtotal);
// Subtotal + IPI + the retained value it carries; 0 for no subtotal.
Decimal CalcularTotal(ValoresItemEntrada& v, const Decimal& subtotal);

// The ICMS base of a product item again; a new base recomputes the ICMS,
// an unchanged one keeps a typed ICMS value.
void RecalcularBaseIcms(ValoresItemEntrada& v, const Decimal& subtotal);
// Leaving the IPI rate: a typed IPI value survives unless the rate changed
// or the value is 0; the total follows, then the ICMS base.
void SairAliquotaIpi(ValoresItemEntrada& v, const Decimal& subtotal, bool aliquotaAlterada);
// Leaving the ICMS rate: a typed ICMS value survives unless the rate changed
// or the value is 0.
void SairAliquotaIcms(ValoresItemEntrada& v, bool aliquotaAlterada);

}  // namespace item_entrada

}  // namespace kv::incoming
