#pragma once

#include "purchasing/FiltroPedidoCompra.h"

#include <QChar>
#include <QList>

namespace kv::purchasing {

// The portfolio's lists: 'A' the orders with something still to receive,
// 'L' the orders an incoming invoice received at least in part.
inline constexpr char kCarteiraAberto = 'A';
inline constexpr char kCarteiraLiquidados = 'L';

// The orders the filter and the status find, by issue date and number
// (orders without payment form, supplier or buyer never appear).
QList<PedidoListado> PesquisarCarteiraPedidos(const FiltroPedidos& filtro, char status);

// The items of an order under the status: 'A' what is left to receive,
// 'L' what each incoming invoice received, by product.
QList<ItemListadoPedido> ItensDaCarteira(char status, int ocRegistro);

// The key of the product of that code in the configured purchase product
// code column; 0 when none has it.
int ProdutoPorCodigoCompras(const QString& codigo);

}  // namespace kv::purchasing
