#pragma once

#include "registries/CompanyCopy.h"

namespace kv::registries {

// The copy of every client (CLIENTES) or supplier (FORNECEDORES) of one
// company into another, by the database routines SP_COPIA_CLIENTE and
// SP_COPIA_FORNECEDORES, in one transaction. The destination's rows are
// replaced only when it has no receivable (payable) titles; an origin without
// rows is refused.
class PartyCopy {
public:
    enum class Tipo { Clientes, Fornecedores };

    // The key generator of the kind, first raised so that it continues above
    // every key of the table (whichever company owns it): never lowered.
    static void elevarGerador(Tipo tipo);
    static QString gerador(Tipo tipo);

    static copia::Resultado copiar(Tipo tipo, const QString& origem, const QString& destino,
                                   const copia::ValidadorEmpresa& validar = {});
};

}  // namespace kv::registries
