#pragma once

namespace kv::invoicing {

class TdmNotaSaida;

// What the client of the open invoice withholds: five flags, each on when the
// company's, the product's and the client's switches are all 'S', and the PIS
// and COFINS rates of the withholding; the company's IRRF minimum; and the
// header's PIS and COFINS with the client's monthly minimum.

// The company's minimum IRRF into the form state (0 without a configuration row).
void CarregarMinimoIrrf(TdmNotaSaida& dm);
// Turns on the flags that the invoice's client, the product and the company allow.
void VerificarRetencaoProduto(TdmNotaSaida& dm, int produto);
// The five flags and the two rates from every item.
void DeterminarRetencoes(TdmNotaSaida& dm);
// NF_VLRPIS, NF_VLRCOFINS and NF_VLRCONTSOCIAL of the header. Nothing for
// series "RO" and import invoices.
void CalcularPisCofins(TdmNotaSaida& dm);

}  // namespace kv::invoicing
