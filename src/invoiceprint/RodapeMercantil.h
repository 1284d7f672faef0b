#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// The footer of a goods invoice on its last sheet (layouts 1-7, 9, 11-13,
// 16-18, 21, 22, 26-31; any other writes nothing): the tax totals, the
// carrier and the volumes, then each layout's tail (addresses, seller,
// order, duplicatas, fiscal-class legend, stamps, sheet text, invoice
// number) and the lines that bring the printer to the next form.
void RodapeMercantil(EstadoImpressao& e);

}  // namespace kv::invoiceprint
