#pragma once

#include "finance/reports/CashFlowRun.h"
#include "ui/BandedReport.h"

#include <QImage>

#include <memory>
#include <optional>

namespace kv::finance::reports {

// What the cash-flow print layout shows besides the day rows.
struct CashFlowPrintHeader {
    QString empresa;
    QString usuario;
    QImage logo;
    QString inicial, final;  // the period as typed
    QString ordem;           // the date-kind text
    QString situacao;        // the status text
    QString legendaSaldo;    // "Saldo " and the balance-date text
    Decimal saldoInicial;
    CashFlowTotals totais;
};

// The header of the current company and user: the report title (or the
// legal name), the user's name and the logo (none when it cannot be read).
CashFlowPrintHeader cabecalhoFluxoAtual();

// The cash-flow layout (TFrmRelFluxoDeCaixa_Print): Letter portrait, one
// ruled line per day of the run's FLUXO_DE_CAIXA rows, the procedure's
// totals under their columns and none under "Saldo"; printed even when empty.
ui::BandedReport relatorioFluxoDeCaixa(std::shared_ptr<ui::ReportDataSource> dias,
                                       const CashFlowPrintHeader& c);

// Runs the flow of the filter (CashFlowRun::executar, which throws
// db::DatabaseError) and lays its day rows out with the totals of that run;
// nothing when the run gave no row.
std::optional<ui::ReportDocument> imprimirFluxoDeCaixa(const CashFlowFilter& filtro,
                                                       const QString& codigoExecucao,
                                                       CashFlowPrintHeader cabecalho);

}  // namespace kv::finance::reports
