#pragma once

#include <QList>
#include <QVariantMap>

namespace kv::invoicing {

class TdmNotaSaida;

// Opening an invoice: the data module's LocalizarRegistro, then everything
// the header shows beside its bound fields, read from the stored invoice:
// the party (the walk-in client's invoice shows the name and state typed on
// it, under "Cons. Final"), the operation with its natures, the sellers with
// their commissions or masks (the buyer of a supplier or import invoice),
// payment form, carrier and nature, the place of shipment of an export, the
// kind flags and the module-wide kind; the per-invoice line counts are
// worked out again. Id 0 leaves an empty header and empty captions.
void AbrirNota(TdmNotaSaida& dm, int registro);

// The open invoice's titles with their type code: receivable titles for a
// client invoice, payable ones for a supplier's, by due date.
QList<QVariantMap> TitulosDaNota(const TdmNotaSaida& dm);

}  // namespace kv::invoicing
