#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// The footer of a sheet the invoice goes on from, on every family, chosen
// by the goods and combined layout number (10, 27, 29 and 31; others print
// nothing): the layout's footer with every total as 14 asterisks, the
// carrier and volume boxes blank, and "Folha n/m - Continua " when the
// invoice has more than one sheet. It prints from a masked copy, so the
// record keeps its texts; then the sheet number grows on every layout.
void RodapeContinuacao(EstadoImpressao& e);

}  // namespace kv::invoiceprint
