/*
 * Connects the incoming module to the shared user interface by handing over a search rule for
 * NOTAENTRADA, four form calls and the grid numbers.
 */
#include "incoming/IncomingRegistrations.h"

#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/IncomingFormCalls.h"
#include "incoming/IncomingGrids.h"
#include "ui/GridNumbers.h"
#include "ui/SearchRules.h"

namespace kv::incoming {

void registerExtensions()
{
    // Incoming invoices have no party, kind or printing status to choose.
    kv::ui::TableSearchRules notaEntrada;
    notaEntrada.table = QStringLiteral("NOTAENTRADA");
    notaEntrada.invoiceSuffixMonthYearOnly = true;
    kv::ui::registerTableSearchRules(notaEntrada);

    ui::FormCalls::declare(kPagarTit);
    ui::FormCalls::declare(kIndicesEconomicosItens);
    ui::FormCalls::declare(kGerarTituloEntrada);
    ui::FormCalls::declare(kConsProdForn);
    // Only the grids listed in kAll are registered, so a new grid number must be added there too.
    kv::ui::registerGridNumbers("incoming", grids::kAll);
}

}  // namespace kv::incoming
