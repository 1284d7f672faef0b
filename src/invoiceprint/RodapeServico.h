#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// The footer of a service invoice, last: the invoice total (also when zero)
// and, by layout, the ISS, the retentions, the invoice number, the amount in
// words, the carrier or the duplicatas from the fourth on. Layout 8 closes
// its body inside the footer, between its carrier lines and its last
// duplicatas. Layouts 0, 14 and above 19 print nothing.
void RodapeServico(EstadoImpressao& e);

// What follows a service invoice's last item, in the order its layout
// prints them: end of body, retentions, footer.
void FimDaNotaServico(EstadoImpressao& e);

}  // namespace kv::invoiceprint
