#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace kv::finance::reports {

// One month row of a comparative run.
struct MesComparativo {
    int mes = 0, ano = 0;
    QString empresa, mesString;
    Decimal pagamentos, recebimentos, deficit, superavit;
};

// What the comparative layouts and chart read of the filter window.
struct ComparativeChoices {
    QString codigoExecucao;
    bool anual = false;
    bool porEmpresa = false;
    bool somenteResumo = false;
    QString periodo;         // "01/03/2024 a 31/03/2024"
    QString descricao;       // slash form (general) or blank form (per company)
    QString usuario;
    QImage logo;
};

namespace MonthlyComparativeReport {

// The run's months: of one company (every row) or of the companies together
// (the rows with an amount above 0); by year then month when annual, else by
// month then year. Throws db::DatabaseError.
QList<MesComparativo> meses(const QString& codigoExecucao, bool anual, const QString& empresa = {});
// The companies with rows of the run, with their names, by code.
QList<QPair<QString, QString>> empresas(const QString& codigoExecucao);
// A value as deficit and surplus: 0 or above is a surplus, below 0 a
// deficit written without its sign; the other "0,00".
QPair<QString, QString> deficitSuperavit(const Decimal& valor);
// "Março/2024", "Março" (annual), empty for a month below 1.
QString rotuloMes(int mes, int ano, bool anual);

// The general layout (nothing when the run left no month with an amount) or
// the per-company one (its detailed report, unless only the summary is
// asked, then the summary per company on a new page).
std::optional<ui::ReportDocument> relatorio(const ComparativeChoices& e);

}  // namespace MonthlyComparativeReport

}  // namespace kv::finance::reports
