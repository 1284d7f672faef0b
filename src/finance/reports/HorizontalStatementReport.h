#pragma once

#include "finance/reports/HorizontalStatement.h"
#include "ui/BandedReport.h"

#include <QImage>

namespace kv::finance::reports {

// What the horizontal layouts print besides the lines.
struct HorizontalPrintHeader {
    QString usuario;
    QImage logo;
    QString empresa;  // "Empresa: " + code + " - " + name; empty: none
};

// The report-header user, the logo (none when it cannot be read) and the
// current company's line.
HorizontalPrintHeader cabecalhoHorizontalAtual(bool comEmpresa = true);

// The horizontal layouts (Letter landscape): every captured company
// together, or one block per company (by code; clients and suppliers by
// name) with its own period header and "Totais". Each line shows its twelve
// amounts and their total, the periods' bounds over the columns; an amount
// or total of zero prints blank. Reads the run's rows (db::DatabaseError).
ui::BandedReport relatorioHorizontal(const HorizontalChoices& e, const HorizontalPrintHeader& c);

}  // namespace kv::finance::reports
