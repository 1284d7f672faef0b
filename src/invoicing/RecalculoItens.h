#pragma once

#include "platform/Decimal.h"

namespace kv::invoicing {

class TdmNotaSaida;

// Recomputes every goods item of the open invoice from the rates it carries:
// first the share of an earlier invoice discount is given back, then the
// invoice discount is spread over the items in proportion to their totals,
// and the header's ICMS base and value are set. Import and complementary
// invoices, and invoices without goods, are left as they are. A discount
// base of 0 spreads nothing (rate 0).
void RecalcularItens(TdmNotaSaida& dm);

// The ICMS rate proposed for the current sales-order item of cdsPDTodosItens.
Decimal PegarAliquotaICMS(TdmNotaSaida& dm);

}  // namespace kv::invoicing
