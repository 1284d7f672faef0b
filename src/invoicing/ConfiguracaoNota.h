#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// What the invoice form settles once when it is created: the body lines and
// their limit, the stamps offered, the print layout, freight per item, the
// certificate texts, and whether the user may change an invoice whose NF-e
// is linked. Everything goes into the data module's form state.
//
// A company with a Certificados_Nfe row always types freight per item and
// shows that row's certificate cut into 199-character pieces; otherwise the
// company's own three certificate texts. Without a configuration row the
// invoice has 20 body lines with the limit on, 2 stamps and layout "1".
void CarregarConfiguracaoNota(TdmNotaSaida& dm, int usuario);

// The layout code of goods invoices as the print uses it: the configured
// code when it is at least 1, otherwise 1 (also when it cannot be read).
int LayoutImpressao();

}  // namespace kv::invoicing
