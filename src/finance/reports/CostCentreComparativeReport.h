#pragma once

#include "finance/reports/CostCentreComparative.h"
#include "ui/BandedReport.h"

#include <QImage>

namespace kv::finance::reports {

struct CostCentreComparativeHeader {
    QString usuario;
    QImage logo;
    QString periodo;    // the period line, " - " and the company's line
    QString descricao;  // the description line, slash form
};

// "COMPARATIVO DE RESULTADO FINANCEIRO POR CENTRO DE CUSTO" (Letter
// portrait): level headers, each cost centre's header and months, "Total C.
// de Custos -->" under one without a code, and "Total geral ----->".
ui::BandedReport relatorioComparativoCentroCusto(const ComparativoCentroCustoData& d,
                                                 const CostCentreComparativeHeader& c);

}  // namespace kv::finance::reports
