#pragma once

#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/InvoiceprintServices.h"

#include <functional>

namespace kv::invoiceprint {

struct EstadoImpressao;

// The print run: opens the output (AbrirImpressora: the printer's port,
// path or queue in mode 1, a new preview file otherwise; with neither a
// queue nor a port set, mode 1 throws "Nenhuma impressora configurada..."
// before anything is written or marked), walks the current
// company's invoices of the range in number order, skips the cancelled
// ones, and prints each one sheet by sheet with the family's blocks.
//
// Each printed invoice not already in status 4 is marked through
// SP_NOTASAIDA_STATUS ("4" when the exit date is suggested, else "3"). The
// mark and the invoice's lines are one unit of work, committed once its last
// line is out; for a print queue the whole run is one, committed once the
// queue took the job. On an error the marks not yet committed roll back, a
// queue gets nothing, a file is closed with what left before, and the error
// goes to the caller. Nothing of a window runs meanwhile.
//
// `observar`, when given, sees the shared state after each invoice.
ResultadoImpressaoNotas ImprimirNotas(const PedidoImpressaoNotas& pedido, const ConfiguracaoImpressao& config,
                                      const std::function<void(const EstadoImpressao&)>& observar = {});

}  // namespace kv::invoiceprint
