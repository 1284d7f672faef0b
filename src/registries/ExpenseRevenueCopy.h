#pragma once

#include "registries/CompanyCopy.h"

namespace kv::registries {

// The copy of one company's whole chart of expense codes (DESPESAS) or of
// revenue codes (RECEITAS) into another company, replacing the destination's
// codes when no title uses them. Either the destination ends with exactly the
// origin's codes or nothing changes; an origin without codes is refused, so
// the destination's codes are never wiped by an empty copy.
class ExpenseRevenueCopy {
public:
    enum class Tipo { Despesas, Receitas };

    // Checks the companies (copia::conferirEmpresas), asks before replacing
    // the destination's codes and reports the outcome in a box.
    static copia::Resultado copiar(Tipo tipo, const QString& origem, const QString& destino,
                                   const copia::ValidadorEmpresa& validar = {});
};

}  // namespace kv::registries
