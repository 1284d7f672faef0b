#pragma once

#include <QString>
#include <QVariantMap>

namespace kv::db {
class UnitOfWork;
}

namespace kv::purchasing {

// The number an order is stored under.
struct NumeroPedido {
    int numero = 0;
    bool substituido = false;  // the typed number was taken
};

// The number of an order being inserted, inside its save's unit of work. All
// companies share one series. A number of 0 or less, or the proposal the
// form showed, is drawn: one above both the highest stored and the highest
// drawn, recorded as taken so that two workstations never share it. A typed
// number is kept when no order has it and nobody drew it; otherwise the
// next number is drawn and marked as a substitution.
NumeroPedido numerarPedido(db::UnitOfWork& work, int digitado, int proposto);

// A new order's key from GEN_ORDCOMPRA that no stored order has (orders
// stored before the generator was in use may sit above it), inside the
// save's unit of work.
int novaChavePedido(db::UnitOfWork& work);

// The statement (and its values) that reads the highest number drawn.
QString ultimoNumeroSorteadoSql();
QVariantMap parametrosSequenciaPedido();

}  // namespace kv::purchasing
