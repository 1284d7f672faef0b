#pragma once

#include <QVariantMap>

namespace kv::invoicing {

class TdmNotaSaida;

// Brings the current item of the order's item set (cdsPDTodosItens) into the
// new invoice. A goods item (number up to 9999) gets its taxes worked out
// again for this invoice: ICMS and IPI situations, ICMS rate, base reduction,
// ST rate and margin, IPI rate and enquadramento, CEST, PIS and COFINS, each
// from the first of order item, operation, the fiscal class's rules for the
// client's state, product, fiscal class, nature and rate table that has it;
// the order's insurance, freight and other expenses are shared out by the
// item's total, and its nature follows the client's state and the situation's
// substitution. A service item (from 10000) takes the order's values as they
// are, its ISS from the order's IPI columns. `pedido` is the order's row of
// VW_PESQPEDIDO.
void ImportarItemPedido(TdmNotaSaida& dm, const QVariantMap& pedido);

}  // namespace kv::invoicing
