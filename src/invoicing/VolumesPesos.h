#pragma once

#include <QStringList>

namespace kv::invoicing {

class TdmNotaSaida;

// The transport block of the open invoice from its goods items and their
// products' packaging: one cdsPeso row per goods item, and the header's
// volumes (NF_QUANTIDADE1), net (NF_PESOLIQ1) and gross weight (NF_PESOBRUTO1).

// The unit weight PR_PESO of a product (0 when none or blank).
double PesoDoProduto(int produto);
// Adds or refreshes the cdsPeso row of the current goods item; an item
// weight of 0 counts no volume and no weight.
void AtualizarPesoItem(TdmNotaSaida& dm, double pesoItem);
// Rebuilds cdsPeso and the header's three fields (only while the header is
// edited or inserted). Import invoices and invoices without goods keep theirs.
void CalcularVolumesPesos(TdmNotaSaida& dm);

// The packaging kinds already used ("Espécie"): the distinct non-blank
// NF_ESPESIE1 and NF_ESPESIE2 of every outgoing and incoming invoice, sorted.
QStringList EspeciesVolumes();

}  // namespace kv::invoicing
