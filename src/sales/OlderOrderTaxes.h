#pragma once

#include "platform/Decimal.h"
#include "sales/OrderRow.h"

namespace kv::sales {

// The taxes of a product row of the older order form, as the shared tax
// calculator gives them for the product (its IPI and ICMS situations, the
// IPI rate, the ICMS type and rate, and the bases, exempt and other values
// they make of `quantidade` x `unitario`). The row's own arithmetic (its
// discount and the IPI on the net total) runs afterwards. Empty when the
// product is not found; only the product's situation codes when the
// registries lack one of its situations (the calculator would ask to drop
// the row).
OrderRow tributacaoItemAntigo(int produto, const Decimal& quantidade, const Decimal& unitario);

}  // namespace kv::sales
