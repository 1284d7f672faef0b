#pragma once

#include <QString>

namespace kv::finance::recurring {

// How the fixed-revenue and manual-entry forms turn typed codes into keys.
class FixedRevenueLookups {
public:
    // A typed reduced client code zero-padded to five ("1" is "00001");
    // blank stays blank and text that is not a number is kept as typed.
    static QString codigoCliente(const QString& digitado);

    // Whether any company's product has the typed service number (its
    // PR_CODIGO read as a number).
    static bool servicoExiste(int codigo);

    // The service's key within the product-registry company of the current
    // company; 0 when that company has no product with that number.
    static int chaveDoServico(int codigo);

    // The service number shown zero-padded to six ("12" is "000012").
    static QString codigoServico(int codigo);
};

}  // namespace kv::finance::recurring
