#pragma once

namespace kv::invoicing {

class TdmNotaSaida;

// Fills the new invoice from sales order `pvRegistro` of the current
// company: its payment form, operation (with its natures and situations),
// carrier, sellers 1 to 4 with the order's commissions, client, freight and
// transport, and its items as goods items. Part `numeroNota` (1, 2, ...) of
// an order spread over several invoices takes the next slice of body lines
// when the line limit is on; part 1 starts from the first item. Each item
// gets its taxes worked out for this invoice (ImportarItemPedido).
//
// Gives the number of the order's items, or 1 when it did nothing (the
// header is not being inserted, goods items are already there, no order).
int ImportarPedido(TdmNotaSaida& dm, int pvRegistro, int numeroNota);

}  // namespace kv::invoicing
