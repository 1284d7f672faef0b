#pragma once

#include "db/UnitOfWork.h"

#include <QList>
#include <QString>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv {

// The unit of work of a save that posts stock: it locks the stock row of
// every product in `produtos` (ESTOQUE_PRODUTO_TRAVA, in key order, so two
// saves never wait on each other crosswise) before anything else is written,
// so two workstations saving the same product one after the other add up
// instead of each working out the balance and average cost from what it saw.
//
// A product another workstation's save holds makes this wait for that save
// to end, within the lock time-out (then ServerFailureError LockTimeout,
// nothing written). When that save committed, the snapshot of this unit's
// transaction cannot see its movements: the unit is begun again (it holds
// nothing yet) and the lock taken anew, a few times at most. A unit that
// joins an open one cannot begin again: the conflict reaches the caller.
// Keys of 0 or less are left out; an empty list only opens the unit.
std::unique_ptr<db::UnitOfWork> openUnitLockingStock(const QList<int>& produtos);

// The products of a data set's rows (column PR_REGISTRO), pending and
// stored, and of the items already stored under a document (`sql` selects
// PR_REGISTRO with the document's key as :K; the program's own text).
QList<int> productsOfRows(const db::DataSet& itens);
QList<int> storedProducts(const QString& sql, int chave);

// Locks the products' stock rows inside the open unit of work (the same
// order and waiting as above, without beginning again).
void lockStockOf(const QList<int>& produtos);

}  // namespace kv
