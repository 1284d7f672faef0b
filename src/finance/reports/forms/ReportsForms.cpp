/*
 * Makes the financial report windows reachable by name. One call to installReportsForms() hands
 * over the grid numbers, declares the two title form calls, and then adds one factory per window
 * to ui::RegisterForms. Nothing is built at that moment: a window is constructed when its factory
 * is run.
 */
#include "finance/reports/forms/ReportsForms.h"

#include "finance/reports/forms/ReportsFormCalls.h"
#include "finance/reports/forms/TFrmAnaliseVerticalDespesas.h"
#include "finance/reports/forms/TFrmAnaliseVerticalReceita.h"
#include "finance/reports/forms/TFrmComparativo.h"
#include "finance/reports/forms/TFrmDemonstrativoH_CLI_FOR.h"
#include "finance/reports/forms/TFrmDemonstrativoH_Despesa.h"
#include "finance/reports/forms/TFrmDemonstrativoH_Receita.h"
#include "finance/reports/forms/TFrmFluxoDeCaixa.h"
#include "finance/reports/forms/TFrmOrcamento.h"
#include "finance/reports/forms/TFrmRelOrcamento.h"
#include "finance/reports/forms/TFrmRelOrcamentoCompacto.h"
#include "finance/reports/forms/TFrmRelFluxoDeCaixa.h"
#include "finance/reports/forms/TFrmSelFluxoCaixa.h"
#include "ui/GridNumbers.h"
#include "ui/forms/RegisterForms.h"

#include <array>

namespace kv::finance::reports {

namespace {
// Each key is the window's class name, with its leading T, a point, and the grid's name, while the
// window registry below uses names without the T. The array has static storage, so it outlives the
// call that registers it.
constexpr std::array<ui::GridNumber, 2> kGradesRelatorios{
    {{1140, "TFrmFluxoDeCaixa.DBGrid1"}, {1141, "TFrmFluxoDeCaixa.DBGrid2"}}};
}

void installReportsForms()
{
    ui::registerGridNumbers("finance_reports", kGradesRelatorios);
    // Both calls come from ReportsFormCalls.h, where their target form names and this module's
    // name are fixed; a new call needs its constant there and a declare() here.
    ui::FormCalls::declare(kReceberTitFluxo);
    ui::FormCalls::declare(kPagarTitFluxo);
    // The pattern for the whole list: fill an entry's create function, then add it under the class
    // name without its leading T, so TFrmFluxoDeCaixa is found as "FrmFluxoDeCaixa". The menu
    // rights parameter is left unnamed because no factory here uses it. Each window is created
    // without a parent.
    ui::RegisterForms::Entry fluxo, relatorio;
    fluxo.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmFluxoDeCaixa; };
    ui::RegisterForms::add(QStringLiteral("FrmFluxoDeCaixa"), fluxo);
    relatorio.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelFluxoDeCaixa; };
    ui::RegisterForms::add(QStringLiteral("FrmRelFluxoDeCaixa"), relatorio);
    ui::RegisterForms::Entry bancos;
    bancos.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmSelFluxoCaixa; };
    ui::RegisterForms::add(QStringLiteral("FrmSelFluxoCaixa"), bancos);
    ui::RegisterForms::Entry despesa;
    despesa.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmDemonstrativoH_Despesa; };
    ui::RegisterForms::add(QStringLiteral("FrmDemonstrativoH_Despesa"), despesa);
    ui::RegisterForms::Entry vertical;
    vertical.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmAnaliseVerticalDespesas; };
    ui::RegisterForms::add(QStringLiteral("FrmAnaliseVerticalDespesas"), vertical);
    ui::RegisterForms::Entry verticalReceita;
    verticalReceita.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmAnaliseVerticalReceita; };
    ui::RegisterForms::add(QStringLiteral("FrmAnaliseVerticalReceita"), verticalReceita);
    ui::RegisterForms::Entry comparativo;
    comparativo.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmComparativo; };
    ui::RegisterForms::add(QStringLiteral("FrmComparativo"), comparativo);
    ui::RegisterForms::Entry orcamento;
    orcamento.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmOrcamento; };
    ui::RegisterForms::add(QStringLiteral("FrmOrcamento"), orcamento);
    // The local names here are no guide to the keys: planejamento stands for
    // FrmRelOrcamentoCompacto and analiseOrcamento for FrmRelOrcamento. Class and string must be
    // changed together.
    ui::RegisterForms::Entry planejamento;
    planejamento.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelOrcamentoCompacto; };
    ui::RegisterForms::add(QStringLiteral("FrmRelOrcamentoCompacto"), planejamento);
    ui::RegisterForms::Entry analiseOrcamento;
    analiseOrcamento.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelOrcamento; };
    ui::RegisterForms::add(QStringLiteral("FrmRelOrcamento"), analiseOrcamento);
    ui::RegisterForms::Entry receita;
    receita.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmDemonstrativoH_Receita; };
    ui::RegisterForms::add(QStringLiteral("FrmDemonstrativoH_Receita"), receita);
    // Three separate classes with three keys, so each variant can be opened on its own.
    ui::RegisterForms::Entry cliFor, cliente, fornecedor;
    cliFor.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmDemonstrativoH_CLI_FOR; };
    ui::RegisterForms::add(QStringLiteral("FrmDemonstrativoH_CLI_FOR"), cliFor);
    cliente.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmDemonstrativoH_CLI; };
    ui::RegisterForms::add(QStringLiteral("FrmDemonstrativoH_CLI"), cliente);
    fornecedor.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmDemonstrativoH_FOR; };
    ui::RegisterForms::add(QStringLiteral("FrmDemonstrativoH_FOR"), fornecedor);
}

}  // namespace kv::finance::reports
