#pragma once

#include "finance/reports/AnnualPlanning.h"

namespace kv::finance::reports {

// One line of the budget analysis: a code's (or group's) budget and actual
// amount of the month and from January to it.
struct LinhaAnaliseOrcamento {
    LinhaPlanejamento linha;  // key, descriptions and company
    std::optional<Decimal> orcamento, realizado, orcamentoAc, realizadoAc;
    Decimal diferenca() const { return realizado.value_or(Decimal()) - orcamento.value_or(Decimal()); }
    Decimal diferencaAc() const { return realizadoAc.value_or(Decimal()) - orcamentoAc.value_or(Decimal()); }
    // Accumulated actual over accumulated budget × 100, when both are above 0.
    std::optional<Decimal> variacao() const;
};

namespace BudgetAnalysis {

// Accumulated actual over accumulated budget × 100, both above 0.
std::optional<Decimal> variacao(const Decimal& realizado, const Decimal& orcado);
// The lines of month `mes` (PlanningChoices::mesFinal; the range is taken
// from it): the month's figures and those from January, by company, group
// and item. Throws db::DatabaseError.
QList<LinhaAnaliseOrcamento> linhas(PlanningChoices e, const ProgressoPlanejamento& progresso = {});
// The print (Letter landscape): each company on a new page, per group the
// lines and a "Total" whose variation is the group's accumulated actual over
// its accumulated budget.
ui::ReportDocument relatorio(const PlanningChoices& e, const QList<LinhaAnaliseOrcamento>& linhas,
                             const QString& mes, const QString& usuario);

}  // namespace BudgetAnalysis

}  // namespace kv::finance::reports
