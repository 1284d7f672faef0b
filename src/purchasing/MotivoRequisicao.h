#pragma once

#include <QString>

namespace kv::db {
class Transaction;
}

namespace kv::purchasing {

// The code proposed for a new requisition reason: the highest plus one, 1
// for the first.
int ProximoCodigoMotivo();
// A new reason key from the reasons' generator, inside the save's
// transaction.
int NovaChaveMotivo(db::Transaction& transaction);
// Why the reason may not be deleted: empty when no requisition names it,
// else a warning naming how many do.
QString MotivoEmUso(int mrRegistro);

}  // namespace kv::purchasing
