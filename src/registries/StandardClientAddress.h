#pragma once

#include "registries/ClientAddresses.h"

#include <QSqlDatabase>
#include <QVariantMap>

namespace kv::registries {

// A client's first address of a kind, coded "000001", as the imports write
// it: the existing row is updated in place (orders and invoices that name it
// keep pointing at it); a client without one gets a new row whose key is
// drawn from the kind's generator.
class StandardClientAddress {
public:
    // `valores` by the nine address fields (kCamposEndereco: ENDERECO ...
    // EMAIL); a field it lacks is written as null. Returns the row's key.
    // Throws db::DatabaseError.
    static int gravar(QSqlDatabase db, int cliente, TipoEnderecoCliente tipo, const QVariantMap& valores);

    static QString codigoPadrao() { return QStringLiteral("000001"); }
};

}  // namespace kv::registries
