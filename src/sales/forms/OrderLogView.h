#pragma once

#include <QString>

namespace kv::sales {

// Shows the audit log of one order (its header and items, by the order
// number) for the user's companies; a failure is shown captioned `legenda`.
void mostrarLogDoPedido(int pvRegistro, const QString& empresa, const QString& legenda);
// The same for one item of the order (a stored item, by its number).
void mostrarLogDoItem(int pvRegistro, int itNumero, const QString& empresa, const QString& legenda);

}  // namespace kv::sales
