#pragma once

#include <QList>
#include <QString>

namespace kv::registries {

// The carriers a client accepts, per company (CLIENTES_X_TRANSP).
class ClientCarriers {
public:
    // The carrier keys (TR_REGISTRO) linked to a client for a company, in order.
    static QList<int> vinculadas(const QString& empresa, int cliente);
};

}  // namespace kv::registries
