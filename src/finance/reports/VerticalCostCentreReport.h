#pragma once

#include "finance/reports/VerticalAnalysisReport.h"
#include "finance/reports/VerticalCostCentre.h"

namespace kv::finance::reports {

// The vertical analysis of expenses by cost centre (A4 portrait): the level
// headers and each cost centre with its total, its items and "Total do
// Grupo" lines; "Total do Centro de Custo" under a cost centre without a
// code, and "Total Geral -->" with the comment when the last one has none.
ui::BandedReport relatorioVerticalCentroCusto(const VerticalCostCentreData& d, const VerticalPrintHeader& c);

}  // namespace kv::finance::reports
