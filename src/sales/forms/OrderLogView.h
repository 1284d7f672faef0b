#pragma once

#include <QString>

namespace kv::sales {

// Shows the audit log of one order (its header and items, by the order
// number) for the user's companies; a failure is shown captioned `legenda`.
void mostrarLogDoPedido(int pvRegistro, const QString& empresa, const QString& legenda);

}  // namespace kv::sales
