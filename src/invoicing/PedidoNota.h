#pragma once

#include <QString>

#include <functional>

namespace kv::invoicing {

class TdmNotaSaida;

// What the invoice form does for an order spread over several invoices: fill
// part `parte` of order `pedido` into the open invoice (giving the number of
// the order's items), save the open invoice (true when it was stored), and
// include a new one.
struct AcoesPedido {
    std::function<int(int pedido, int parte)> CarregarPedido;
    std::function<bool()> Gravar;
    std::function<void()> Incluir;
};

// Whether exactly one sales order has the invoice's PV_REGISTRO.
bool PedidoExiste(TdmNotaSaida& dm);

// Leaving the order number of a new invoice: the approved, not yet invoiced
// order of the selected company with that number (and suffix, when one is
// typed) is filled in; when it has more items than the invoice has body
// lines, and the user agrees, it is spread over as many invoices, all but
// the last saved here. A save that fails stops the split there: the failed
// invoice stays open with its items, the order and its later items are left
// as they were, and a box names the invoice. Gives the objectName of the edit
// that takes the focus (empty when nothing was done).
QString SairPedido(TdmNotaSaida& dm, const AcoesPedido& acoes, const QString& sufixo, bool focoEmCancelar);

// After the user saved the invoice a split stopped at: the split goes on
// with the order's next invoices. Nothing when no split was stopped or the
// saved invoice is not of that order.
void ContinuarPedido(TdmNotaSaida& dm, const AcoesPedido& acoes);

}  // namespace kv::invoicing
