#pragma once

#include "incoming/ItemNotaEntradaClassica.h"
#include "incoming/TDmNotaEntradaClassica.h"

#include <QString>

#include <vector>

namespace kv::incoming {

struct PedidoNotaClassica {
    bool encontrado = false;
    int registro = 0;  // OC_REGISTRO
    int fornecedor = 0, formaPagto = 0, departamento = 0;
    // The items appended now (those already in the invoice are not again).
    std::vector<ItemNotaClassica> acrescentados;
};

// A purchase order of the current company, by its number, brought whole into
// the new invoice being typed: the header takes the order, its supplier,
// payment term and cost centre; every order item that no invoice item carries
// yet (same product code and order item) is appended with its quantity, unit
// value and total; the discount and its percentage become the order's (0
// when no order has that number, or it is not a number).
PedidoNotaClassica TrazerPedidoClassico(TDmNotaEntradaClassica& dm, const QString& numero);

}  // namespace kv::incoming
