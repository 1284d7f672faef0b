#include "finance/bank/BankRegistrations.h"

#include "finance/bank/BankGrids.h"
#include "ui/GridNumbers.h"
#include "ui/LookupKinds.h"
#include "ui/SearchRules.h"

namespace kv::finance::bank {

using namespace kv::ui;

namespace {

// Movements by account: the status box picks an account, the situation
// group debits (D) or credits (C).
void movementStatus(const StatusChoice& c, QStringList& conditions, QVariantMap& params)
{
    statusValueConditions(c, QStringLiteral(" <> '.'"), conditions, params);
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
    TableSearchRules movements;
    movements.table = QStringLiteral("VW_BANCOMOV_CONTAS");
    movements.statusValuesSql = QStringLiteral("select distinct(CONTA_COMPLETA) FROM VW_BANCOMOV_CONTAS");
    movements.situacaoItems = {QStringLiteral("Débitos"), QStringLiteral("Créditos"),
                               QStringLiteral("Todos")};
    movements.situacaoColumns = 3;
    movements.statusConditions = movementStatus;
    registerTableSearchRules(movements);

    // An account without a company serves every company.
    TableSearchRules contas;
    contas.table = QStringLiteral("CONTAS");
    contas.keepsRowsWithoutCompany = true;
    registerTableSearchRules(contas);
}

// Movements are searched through their accounts when there are accounts.
LookupSearchRequest groupedMovementSearch(const LookupContext& context)
{
    return groupedSearchRequest(context, QStringLiteral("select count(*) from contas"),
                                {QStringLiteral("Conta Corrente"), QStringLiteral("Vw_Contas"),
                                 grids::kContaCorrente.number, QStringLiteral("Ct_Codigo")},
                                {QStringLiteral("Movimento Bancário"), QStringLiteral("Vw_BancoMov"),
                                 grids::kMovimentoBancario.number, QStringLiteral("Mb_Registro")});
}

void registerLookupKinds()
{
    registerLookupKind(makeLookupKind({tpContaCorrente, "Conta inválida !", 0, "Vw_Contas", "Ct_Codigo",
                                       false, "ct_conta", "Conta não encontrada !", "Conta Corrente",
                                       "Vw_Contas", grids::kContaCorrente.number, "Ct_Codigo", true}));
    // Movements are looked up after a search only.
    LookupKind movimento = makeLookupKind({tpGrupoLancamentos, "", 0, "Vw_BancoMov", "MB_REGISTRO", false,
                                           "MB_REGISTRO", "", "", "", 0, "", false});
    movimento.looksUpOnLeave = false;
    movimento.searchRequest = groupedMovementSearch;
    registerLookupKind(movimento);
}

}  // namespace

void registerExtensions()
{
    registerGridNumbers("finance/bank", grids::kAll);
    registerSearchRules();
    registerLookupKinds();
}

}  // namespace kv::finance::bank
