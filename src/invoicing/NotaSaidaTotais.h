#pragma once

#include "platform/Decimal.h"

namespace kv::invoicing {

class TdmNotaSaida;

// The header totals of the open invoice, kept in step with its items and
// with what the user types in the summary tab. They write the header only
// while it is being inserted or edited.

// ICMS base and value with the freight, items' subtotal with IPI, and the
// invoice total (unless typed by hand). `descontoSempre` subtracts the
// invoice discount whatever the certificate mark (the discount edits).
// Nothing for an import invoice.
void CalcularTotaisNota(TdmNotaSaida& dm, bool descontoSempre = false);

// The discount base: the items' subtotal plus the insurance, freight and
// other expenses that the invoice adds to its total.
Decimal BaseDescontoNota(const TdmNotaSaida& dm);
// A discount rate typed while the value is 0: the value from the rate.
void DescontoTaxaDigitada(TdmNotaSaida& dm);
// A discount value typed: the rate from the value (0 on a base of 0).
void DescontoValorDigitado(TdmNotaSaida& dm);

// The ICMS base or value typed in the summary tab becomes the invoice's
// (NF_VLRBASEICMS_CALC into NF_VLRBASEICMS, NF_VLRICMS into NF_VLRICMS_CALC),
// while the header is edited and the base can be typed.
void BaseIcmsDigitada(TdmNotaSaida& dm, bool baseSomenteLeitura = false);
void IcmsDigitado(TdmNotaSaida& dm, bool baseSomenteLeitura = false);

// The goods items' ICMS, whichever item page was last touched.
Decimal SomarIcmsItens(const TdmNotaSaida& dm);
// The rate of goods item 1, or the interstate rate to the party's state.
Decimal AliquotaIcmsFrete(TdmNotaSaida& dm);
// Of the current page's items: 0 PIS bases, 1 COFINS bases, 2 ICMS bases
// (their subtotals when those add up to 0).
Decimal SomarBasesItens(const TdmNotaSaida& dm, int tipo);

// The header totals from the items: the goods fields from the goods, the
// services total, ISS, IRRF and INSS from the services (both on a combined
// invoice), PIS and COFINS from both; the others only on an invoice with
// neither goods nor services.
void RecalcularTotalNota(TdmNotaSaida& dm);
// The goods, services and others subtotals of the stored items.
void CalculaTotalProdutos(TdmNotaSaida& dm);

}  // namespace kv::invoicing
