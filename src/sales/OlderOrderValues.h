#pragma once

#include "sales/OrderRow.h"

#include <QList>

namespace kv::sales {

// The item and order arithmetic of the older order form, whose items are
// typed straight into two grids: no apportioned discount, no ICMS; the
// commission and IPI follow the net total.

// Quantity x price, the discount (a rate gives the value; with no rate a
// typed value gives the rate back), the net total, the commission the same
// way, and the IPI of a rate above 0 (0 otherwise). Amounts to 4 places,
// rates derived from values to 4 places.
void calcularItemPedidoAntigo(OrderRow& item);

// The order's own totals: the product and service discounts and the two
// header columns.
struct OlderOrderTotals {
    Decimal descontoProdutos;
    Decimal descontoServicos;
    Decimal totalNF;  // PV_VLRTOTALNF: freight + products - their discount + insurance
                      // + other expenses + services - their discount
    Decimal ipi;      // PV_VLRIPI, not part of the total
};

// The totals from the header's freight, insurance, other expenses, discount
// rate (taken from products and services alike) or discount value (taken
// once, from the products); PV_VLRTOTALNF and PV_VLRIPI are written into
// `header`.
OlderOrderTotals calcularTotalPedidoAntigo(OrderRow& header, const QList<OrderRow>& produtos,
                                          const QList<OrderRow>& servicos);

}  // namespace kv::sales
