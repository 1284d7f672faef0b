#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// One line of the service area of a combined invoice, at index
// ContadorServicos (from 0), layouts 8, 10, 14, 15, 19, 20 and 23: the item
// line, ending in the box value its layout places on that index (ISS,
// services total; layout 10's index 3 the rate, ISS and services value in
// place of the item's values), then, on 8, 10, 14, 15 and 19, the item's
// observations that are not empty, each counted in LinhaCorpo and
// ContadorServicos. The caller counts the item line. Any other layout
// prints nothing.
void ItemServicoConsolidada(EstadoImpressao& e);

}  // namespace kv::invoiceprint
