#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The invoice form's record actions over the data module: a new invoice with
// its series, number, stamp and defaults; putting a saved invoice in edit
// after its guards; deleting an invoice with everything that hangs on it in
// one transaction; dropping the changes. Each shows its own boxes through the
// message service and leaves the record as it was when it refuses.

struct InclusaoNota {
    bool incluida = false;          // a new header is being inserted
    bool numeroHabilitado = false;  // the number edit may be typed in
    QString foco;                   // objectName of the edit that takes the focus
};
// `editaNumero`: the user's group may change invoice numbers.
InclusaoNota IncluirNota(TdmNotaSaida& dm, bool editaNumero);

// The first settled title among the invoice's titles (receivable for a
// client invoice, payable for a supplier's); false without titles.
bool TitulosBaixados(const TdmNotaSaida& dm);

// True when the invoice went into edit.
bool EditarNota(TdmNotaSaida& dm);

// True when the invoice was deleted. In its one transaction, in this order:
// the stock its items moved is taken back, the titles that used a credit and
// the unsettled titles go, the serial numbers it carried are free again,
// its number reservation goes, an import invoice gives its additions back to
// the process, and the items, the tax summary and the header go. Any failure
// rolls everything back and shows "Não foi possível Excluir este registro no
// momento.". The empty invoice is opened afterwards either way.
bool ExcluirNota(TdmNotaSaida& dm);

// Drops the header's and items' changes, frees the serial numbers the items
// picked and not yet saved (silently rolled back on failure) and opens the empty invoice.
void CancelarNota(TdmNotaSaida& dm);

// The kind of invoice on screen, shared by the module's forms: the opened
// invoice's NF_TIPO, empty for the empty header, "?" once the invoice form
// is gone, the print's kind while an invoice prints.
QString& TipoNotaModulo();

}  // namespace kv::invoicing
