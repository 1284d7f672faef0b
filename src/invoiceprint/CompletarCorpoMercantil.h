#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// Closes the body of a goods invoice's last sheet (layouts 1-7, 9, 11-13,
// 16-18, 21, 22, 26-31; any other prints nothing): the discount texts, the
// invoice's discount as an item (layout 2), the stamp rows with text and
// the empty filler lines that bring the body to the layout's size; a full
// sheet gets no filler.
void CompletarCorpoMercantil(EstadoImpressao& e);

}  // namespace kv::invoiceprint
