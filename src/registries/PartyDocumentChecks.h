#pragma once

#include <QString>

namespace kv::registries {

// The CNPJ and CPF checks of the seller and buyer edits when they are left:
// a blank or valid number passes; an invalid one is refused ("CNPJ
// inválido." / "C.P.F. inválido.", error icon) unless the configuration's
// CO_CONSISTECNPJ is 'S', in which case the user is asked whether to go on
// (No the default). True when the typed text is accepted.
class PartyDocumentChecks {
public:
    static bool cnpj(const QString& digitos, const QString& legenda);
    static bool cpf(const QString& digitos, const QString& legenda);
    // CO_CONSISTECNPJ of the shared settings record is exactly 'S'.
    static bool aceitaInvalido();
};

}  // namespace kv::registries
