#pragma once

#include "finance/reports/VerticalAnalysis.h"
#include "ui/BandedReport.h"

#include <QImage>

namespace kv::finance::reports {

// What the vertical layouts print besides the figures.
struct VerticalPrintHeader {
    QString usuario;
    QImage logo;
    QString empresa;          // "Empresa: " + code + " - " + name
    QString inicial, final;   // the period as typed
    QString ordem;            // the date kind, " - " and the status text
    Decimal faturamento;      // the typed revenue figure
    QString comentario;       // expenses only
};

// The vertical layouts (Letter portrait): per company (company, its groups
// and their items with their shares of the group, of the company and of the
// revenue figure; revenues: with a summary of the companies' shares and the
// grand total) or every company together (groups and items with their shares
// of the group, of the grand total and of the revenue figure, and the grand
// total). A revenue figure not above 0 prints no "Faturamento:" and no
// "% Fatur." column, the other columns taking its place.
ui::BandedReport relatorioVertical(const VerticalAnalysisData& d, const VerticalPrintHeader& c, bool receitas,
                                   bool porEmpresa);

}  // namespace kv::finance::reports
