#pragma once

#include "sales/SalesOrder.h"

namespace kv::sales {

// Copies a stored order into the document being inserted: every header
// column but its key, number, approval, issue and delivery dates (the new
// document keeps its own) and with the first level of kind 'M'; every item
// with its own number and values under the new key. The source's
// observation lines and delivery schedules are not copied. Returns false
// when the source does not exist.
bool copiarPedido(int origem, SalesOrder& destino, int primeiroNivelPedido);

}  // namespace kv::sales
