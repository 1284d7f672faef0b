#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace kv::finance::reports {

// What one annual planning covers.
struct PlanningChoices {
    int ano = 0;
    int mesInicial = 1, mesFinal = 12;
    bool porEmpresa = true;   // lines per company
    bool detalhe = true;      // lines per expense code, else per group
    bool abertos = true;      // unsettled titles count too
    bool pagamento = false;   // titles by settlement date (only settled ones have one), else by issue date
    QStringList empresas;     // never empty: the window fills the user's
    QString empresaAtual, razaoAtual;
};

// Told after each month is gathered: months done and months in all.
using ProgressoPlanejamento = std::function<void(int feitos, int total)>;

// One line: the actual expense amounts of each month of the range (issue
// date), their total, the budget of those months and budget less actual.
struct LinhaPlanejamento {
    int registro = 0, cod1 = 0, cod2 = 0;
    QString grupo;      // the group's description over the line (per code)
    QString descricao;  // the code's, or the group's
    QString empresa, razao;
    std::array<std::optional<Decimal>, 12> meses{};
    std::optional<Decimal> orcamento;
    Decimal total() const;
    Decimal diferenca() const { return orcamento.value_or(Decimal()) - total(); }
};

namespace AnnualPlanning {

// The lines by company, group number and item number (as numbers); a
// line's key is its company (or the current one) and its code (or group). The
// budget is the expense budget ("D") of the year only. Every value bound.
// Throws db::DatabaseError.
// The actual amounts are gathered month by month, each month told to
// progresso.
QList<LinhaPlanejamento> linhas(const PlanningChoices& e, const ProgressoPlanejamento& progresso = {});
// The print (A4 landscape): each company on pages of its own, the headings
// on its first page.
ui::ReportDocument relatorio(const PlanningChoices& e, const QList<LinhaPlanejamento>& linhas,
                             const QString& usuario);

}  // namespace AnnualPlanning

}  // namespace kv::finance::reports
