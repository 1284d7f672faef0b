#pragma once

#include "ui/FormEntryTypes.h"

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// What the invoice print form of the invoice-printing subsystem is handed:
// the invoice, the range of numbers to print (one invoice: its number twice),
// the output (1 printer, 2 preview) and the kind text.
struct ImpressaoNotaRequest {
    int registro = 0;
    int numeroInicial = 0;
    int numeroFinal = 0;
    int modo = 2;
    QString tipo;  // "SERVICO", "C" or "M"
};
struct ImpressaoNotaResult {
    bool impresso = false;
};

// The invoice print form, opened by its class name.
inline constexpr ui::FormCall<ImpressaoNotaRequest, ImpressaoNotaResult> kPrintNfSaida{"TfrmPrintNfSaida",
                                                                                        "invoicing"};

// The kind text of the open invoice: "SERVICO" for a service series, else
// "C" when the company issues combined invoices, else "M".
QString TipoImpressao(const TdmNotaSaida& dm);

// The output mode: 2 (preview) when the preview box is ticked, 1 (printer).
inline int ModoImpressao(bool visualizar)
{
    return visualizar ? 2 : 1;
}

// The request for invoice `registro` number `numero`.
ImpressaoNotaRequest PedidoImpressao(int registro, int numero, bool visualizar, const QString& tipo);

}  // namespace kv::invoicing
