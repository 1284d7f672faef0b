#pragma once

#include <QString>

namespace kv::invoiceprint {

// One print run over the saved outgoing invoices of the current company:
// every invoice numbered from `notaInicial` to `notaFinal`, or only the one
// whose key is `registro` when it is not 0 (and its number is in the range).
struct PedidoImpressaoNotas {
    int registro = 0;
    int notaInicial = 0;
    int notaFinal = 0;
    int modo = 2;   // 1 the printer's port, path or queue; 2 a preview file
    QString tipo;   // "M", "MERCANTIL", "MC", "SERVICO", "C" or any other text (combined)
};

struct ResultadoImpressaoNotas {
    QString destino;          // the file, port or "cups:QUEUE" written to
    int impressas = 0;        // invoices printed
    int ultimaImpressa = 0;   // NF_NUMERO of the last printed invoice, 0 without one
};

}  // namespace kv::invoiceprint
