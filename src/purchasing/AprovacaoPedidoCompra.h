#pragma once

#include "purchasing/FiltroPedidoCompra.h"

#include <QDate>
#include <QList>

namespace kv::purchasing {

// The situations the approval lists: 0 "Em Aprovação", 1 "Aprovado",
// 2 "Rejeitado", 3 "Todos".
inline constexpr int kAprovacaoTodos = 3;

// The orders issued after 1 December 2006 that the filter and situation
// find, with their supplier, company and buyer (orders without supplier or
// buyer are never listed).
QList<PedidoListado> PesquisarPedidosAprovacao(const FiltroPedidos& filtro, int situacao);

// The items of an order, by item number.
QList<ItemListadoPedido> ItensDoPedidoAprovacao(int ocRegistro);

// Whether an incoming invoice holds an item of the order.
bool PedidoRecebido(int ocRegistro);

// Sets the order's situation ('1' approved, '2' rejected) with the approval
// date and user, in one unit of work, unless an incoming invoice holds the
// order by then: the test goes with the change, so an invoice received since
// the question stops it. False when the order was received (or is gone).
bool MudarSituacaoPedido(int ocRegistro, const QString& situacao, const QDate& data, int usuario);

}  // namespace kv::purchasing
