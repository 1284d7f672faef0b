/*
 * Fills the suite's search registries with grid numbers, search rules per table and column, and
 * lookup kinds; registerExtensions() runs these steps. Each table's rules carry the choices to
 * offer together with a callback, vehicleStatus() or checklistStatus(), that turns a StatusChoice
 * into SQL conditions. The callbacks rely on the order or the wording of those choices, so a list
 * and its callback must change together.
 */
#include "ui/UiRegistrations.h"

#include "ui/GridNumbers.h"
#include "ui/LookupKinds.h"
#include "ui/SearchRules.h"
#include "ui/SharedGrids.h"

namespace kv::ui {

namespace {

void vehicleStatus(const StatusChoice& c, QStringList& conditions, QVariantMap& params)
{
    statusValueConditions(c, QStringLiteral(" is not null "), conditions, params);
    if (!c.situacaoOn)
        return;
    const QString& r = c.campoSituacao;
    if (c.situacaoIndex == 0)
        conditions << activeOrNullCondition(r);
    else if (c.situacaoIndex == 1)
        conditions << situacaoCondition(r, QLatin1Char('I'));
    else if (c.situacaoIndex == 2)
        conditions << QStringLiteral(" ( %1 = 'I' OR %1 = 'A' OR %1 is null )").arg(r);
}

// Builds literal conditions and binds no parameters. The status is matched by its text, so these
// strings must equal those in statusItems; a text that matches none adds no condition.
void checklistStatus(const StatusChoice& c, QStringList& conditions, QVariantMap&)
{
    const QString& s = c.campoStatus;
    if (c.statusOn) {
        const QString& v = c.statusText;
        if (v == QLatin1String("Todos"))
            conditions << s + QStringLiteral(" <> 'X'");
        else if (v == QLatin1String("KM Rodado"))
            conditions << s + QStringLiteral(" = 'K'");
        else if (v == QLatin1String("Prazo Determinado"))
            conditions << s + QStringLiteral(" = 'P'");
        else if (v == QLatin1String("Tempo/KM Rodado"))
            conditions << s + QStringLiteral(" = 'T'");
    }
    if (c.situacaoOn && c.situacaoIndex == 1)
        conditions << situacaoCondition(c.campoSituacao, QLatin1Char('V'));
    else if (c.situacaoOn && c.situacaoIndex == 2)
        conditions << situacaoCondition(c.campoSituacao, QLatin1Char('R'));
}

void registerSearchRules()
{
    TableSearchRules vehicles;
    vehicles.table = QStringLiteral("VW_VEICULOS");
    // Vehicle status choices come from the values present in the database, while the checklist
    // below has a fixed list.
    vehicles.statusValuesSql = QStringLiteral("Select\ndistinct(TV_TIPO) from VW_VEICULOS");
    vehicles.situacaoItems = {QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")};
    vehicles.situacaoColumns = 3;
    vehicles.statusConditions = vehicleStatus;
    registerTableSearchRules(vehicles);

    TableSearchRules checklist;
    checklist.table = QStringLiteral("ITENCHECKLIST");
    checklist.statusItems = {QStringLiteral("Todos"), QStringLiteral("KM Rodado"),
                             QStringLiteral("Prazo Determinado"), QStringLiteral("Tempo/KM Rodado")};
    checklist.situacaoItems = {QStringLiteral("Todos"), QStringLiteral("Vistoria"),
                               QStringLiteral("Revisão")};
    checklist.situacaoColumns = 3;
    checklist.statusConditions = checklistStatus;
    registerTableSearchRules(checklist);

    // Employees sorted by situation stay in code order within each situation.
    registerColumnSearchRules({QStringLiteral("FU_SITUACAO"), false, QStringLiteral("FU_CODIGO")});
}

// Each kind ties a table to its code field, the field shown as description, its messages and its
// search grid. CodeLookup::run() takes such a kind to read a row.
void registerLookupKinds()
{
    registerLookupKind(
        makeLookupKind({tpMarcaVeiculo, "Marca de veículo inválida !", 0, "marca", "mc_codigo", false,
                        "mc_nome", "Marca de veículo não encontrada !", "Marca de Veículo", "marca",
                        grids::kMarcaVeiculo.number, "mc_codigo", true}));
    registerLookupKind(
        makeLookupKind({tpModeloVeiculo, "Modelo de veículo inválido !", 0, "vw_marca_modelo", "md_codigo",
                        false, "md_nome", "Modelo de veículo não encontrado !", "Modelo de Veículo",
                        "vw_marca_modelo", grids::kModeloVeiculo.number, "md_codigo", true}));
    registerLookupKind(
        makeLookupKind({tpVeiculos, "", 0, "vw_veiculo_modelo_marca", "vc_codfrota", true, "vc_placa",
                        "Veículo não encontrado !", "Veículo", "vw_veiculo_modelo_marca",
                        grids::kVeiculo.number, "vc_codfrota", true}));
    registerLookupKind(
        makeLookupKind({tpModeloVistoria, "Modelo de vistoria inválido !", 0, "modelosvistoria", "vs_codigo",
                        false, "vs_nome", "Modelo de vistoria não encontrado !", "Modelos de Vistorias",
                        "modelosvistoria", grids::kModelosVistoria.number, "vs_codigo", true}));
}

}  // namespace

void registerExtensions()
{
    registerGridNumbers("ui", grids::kAll);
    registerSearchRules();
    registerLookupKinds();
}

}  // namespace kv::ui
