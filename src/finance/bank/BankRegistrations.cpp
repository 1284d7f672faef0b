#include "finance/bank/BankRegistrations.h"

#include "finance/bank/BankGrids.h"
#include "ui/GridNumbers.h"
#include "ui/LookupKinds.h"
#include "ui/SearchRules.h"

namespace kv::finance::bank {

namespace {

// Movements by account: the status box picks an account, the situation
// group debits (D) or credits (C).
void movementStatus(const ui::StatusChoice& c, QStringList& conditions, QVariantMap& params)
{
    ui::statusValueConditions(c, QStringLiteral(" <> '.'"), conditions, params);
    if (!c.situacaoOn)
        return;
    const QString& r = c.campoSituacao;
    if (c.situacaoIndex == 0)
        conditions << QStringLiteral(" ( %1 = 'D')").arg(r);
    else if (c.situacaoIndex == 1)
        conditions << QStringLiteral(" ( %1 = 'C')").arg(r);
    else if (c.situacaoIndex == 2)
        conditions << QStringLiteral(" ( %1 is not null )").arg(r);
}

void registerSearchRules()
{
    ui::TableSearchRules movements;
    movements.table = QStringLiteral("VW_BANCOMOV_CONTAS");
    movements.statusValuesSql = QStringLiteral("select distinct(CONTA_COMPLETA) FROM VW_BANCOMOV_CONTAS");
    movements.situacaoItems = {QStringLiteral("Débitos"), QStringLiteral("Créditos"),
                               QStringLiteral("Todos")};
    movements.situacaoColumns = 3;
    movements.statusConditions = movementStatus;
    ui::registerTableSearchRules(movements);

    // An account without a company serves every company.
    ui::TableSearchRules contas;
    contas.table = QStringLiteral("CONTAS");
    contas.keepsRowsWithoutCompany = true;
    ui::registerTableSearchRules(contas);
}

// Movements are searched through their accounts when there are accounts.
ui::LookupSearchRequest groupedMovementSearch(const ui::LookupContext& context)
{
    return ui::groupedSearchRequest(context, QStringLiteral("select count(*) from contas"),
                                    {QStringLiteral("Conta Corrente"), QStringLiteral("Vw_Contas"),
                                     grids::kContaCorrente.number, QStringLiteral("Ct_Codigo")},
                                    {QStringLiteral("Movimento Bancário"), QStringLiteral("Vw_BancoMov"),
                                     grids::kMovimentoBancario.number, QStringLiteral("Mb_Registro")});
}

void registerLookupKinds()
{
    ui::registerLookupKind(
        ui::makeLookupKind({ui::tpContaCorrente, "Conta inválida !", 0, "Vw_Contas", "Ct_Codigo", false,
                            "ct_conta", "Conta não encontrada !", "Conta Corrente", "Vw_Contas",
                            grids::kContaCorrente.number, "Ct_Codigo", true}));
    // Movements are looked up after a search only.
    ui::LookupKind movimento =
        ui::makeLookupKind({ui::tpGrupoLancamentos, "", 0, "Vw_BancoMov", "MB_REGISTRO", false, "MB_REGISTRO",
                            "", "", "", 0, "", false});
    movimento.looksUpOnLeave = false;
    movimento.searchRequest = groupedMovementSearch;
    ui::registerLookupKind(movimento);
}

}  // namespace

void registerExtensions()
{
    ui::registerGridNumbers("finance/bank", grids::kAll);
    registerSearchRules();
    registerLookupKinds();
}

}  // namespace kv::finance::bank
