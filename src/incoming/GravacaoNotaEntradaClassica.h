#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "incoming/TDmNotaEntradaClassica.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace kv::incoming {

// What the classic form typed beside the header's columns: the codes as
// typed (the header holds the keys its lookups found) and the two dates.
struct EstadoNotaClassica {
    // The party's reduced code as typed: looked up again under the invoice's
    // kind (supplier or client), whose key the header then takes. Blank:
    // the header's key is checked as it stands.
    QString parte;
    QString formaPagto;      // payment-term code
    QString natureza;        // nature code
    QString transportadora;  // carrier code
    QDate emissao, entrada;  // the date edits
    QString documentoParte;  // the supplier's CNPJ, for the dialog
};

struct InteracaoNotaClassica {
    // The instalment dialog; nullopt or unconfirmed stops the save.
    std::function<std::optional<finance::receivables::InstalmentDialogResult>(
        const finance::receivables::InstalmentDialogRequest&)>
        parcelas;
};

struct ResultadoNotaClassica {
    bool gravada = false;
    QString erro;        // a check's text, or the failure's with the server's
    QString legenda;     // the message's caption
    bool aviso = false;  // a warning rather than an error
    QString foco;        // the edit a check sends the focus to
    int registro = 0;
};

// The save of the classic invoice. The checks in order (party, payment term
// or payment date, nature, dates, closed stock month), the totals, the key
// and, when purchases integrate ("2") and the operation does ("S"), the
// instalment dialog, all before anything is written; a cancelled dialog
// writes nothing and keeps the header and its key. Then one unit of work: an
// edit first takes back its stock postings; the pending serial numbers of the
// invoice's mark, the items, the header, the titles (an edit's open ones
// replaced), the purchase prices and the stock postings. A failure rolls all
// of it back; the caches stay as typed.
ResultadoNotaClassica GravarNotaEntradaClassica(TDmNotaEntradaClassica& dm, const EstadoNotaClassica& estado,
                                                const InteracaoNotaClassica& interacao);

// Cancel: the header and items dropped, the serial numbers typed since
// Incluir or Editar removed; the form then shows no invoice.
void CancelarNotaEntradaClassica(TDmNotaEntradaClassica& dm);

// The stored invoice deleted in one unit of work: its serial numbers, its
// open titles when `excluirParcelas` (a settled one refuses the delete), its
// stock postings taken back, its items and header; then the products' last
// purchase prices as the remaining entries give them.
ResultadoNotaClassica ExcluirNotaEntradaClassica(TDmNotaEntradaClassica& dm, bool excluirParcelas);

// The product's purchase price from its latest stock entry still standing,
// when that entry's unit value is above 0; in the caller's unit of work. The
// rows of the incoming invoice `notaExcluida` and of the goods entry
// `entradaExcluida` being deleted do not stand.
void RestaurarValorCompra(int produto, int notaExcluida = 0, int entradaExcluida = 0);

// The message's caption of the module.
QString LegendaModulo();

}  // namespace kv::incoming
