#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// The end of a combined invoice's goods body, after its last goods line:
// the discount texts, the empty lines down to the stamps, the stamps and,
// on layouts 8, 10 and 23, the service block (every service on 8, the
// first three on 10, the first two on 23, filled to the block's lines). The
// first block of a run on layout 8 starts with two normal-print lines. Any
// other layout prints nothing.
void ServicosConsolidada(EstadoImpressao& e);

}  // namespace kv::invoiceprint
