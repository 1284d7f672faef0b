/*
 * Fills the ui layer's tables with what its common search and lookup code needs to handle
 * companies, sellers, cost centres, suppliers, clients and products. registerExtensions() runs the
 * steps in turn. partyStatus(), supplierByShortName(), supplierSearch() and groupedProductSearch()
 * are not run at that point: they are stored in the rules and kinds as callbacks. They keep no
 * state of their own and take what they need from the choice or context passed in.
 */
#include "registries/RegistriesRegistrations.h"

#include "db/DataSet.h"
#include "registries/ClientSearchTitles.h"
#include "registries/RegistriesFormCalls.h"
#include "registries/RegistriesGrids.h"
#include "ui/GridNumbers.h"
#include "ui/LookupKinds.h"
#include "ui/SearchRules.h"
#include "ui/SharedGrids.h"

namespace kv::registries {

namespace {

// Clients (CL_TIPO 2, 1, 3) and suppliers (FO_TIPO F, J, O) by kind of
// person; clients also by the situations of billing.
void partyStatus(bool clientes, const ui::StatusChoice& c, QStringList& conditions)
{
    const int i = c.statusIndex;
    if (c.statusOn && i >= 1 && i <= 3) {
        static const char* const cli[] = {"2", "1", "3"};
        static const char* const forn[] = {"F", "J", "O"};
        conditions
            << QStringLiteral("%1 = '%2'").arg(c.campoStatus, QLatin1String((clientes ? cli : forn)[i - 1]));
    }
    // The two filters are independent: a condition on the kind of person may already be in the
    // list, and this one is added to it.
    if (!c.situacaoOn)
        return;
    const QString& r = c.campoSituacao;
    const int j = c.situacaoIndex;
    if (j == 0)
        conditions << ui::activeOrNullCondition(r);
    else if (j == 1)
        conditions << ui::situacaoCondition(r, QLatin1Char('I'));
    else if (clientes && j == 2)
        conditions << ui::situacaoCondition(r, QLatin1Char('B'));
    else if (clientes && j == 3)
        conditions << ui::situacaoCondition(r, QLatin1Char('N'));
    else if (clientes && j == 4)
        conditions << QStringLiteral(" ( %1 in('A','I','N','B')  OR %1 is null )").arg(r);
    else if (!clientes && j == 2)
        conditions << QStringLiteral(" ( %1 in('A','I')  OR %1 is null )").arg(r);
}

void registerSearchRules()
{
    // Shared by both tables. partyStatus() reads the choice by position, so reordering these items
    // changes which letter is searched for.
    const QStringList kinds{QStringLiteral("Todos"), QStringLiteral("Física"), QStringLiteral("Jurídica"),
                            QStringLiteral("Outros")};

    ui::TableSearchRules clientes;
    clientes.table = QStringLiteral("CLIENTES");
    clientes.statusItems = kinds;
    // The order is bound to the j tests in partyStatus(): active, inactive, B, N, then all.
    clientes.situacaoItems = {QStringLiteral("Ativo"), QStringLiteral("Inativo"),
                              QStringLiteral("Não Faturar "), QStringLiteral("Analise"),
                              QStringLiteral("Todos")};
    clientes.situacaoColumns = 5;
    clientes.situacaoWidth = 400;
    // The conditions carry their fixed letters as literals, so the parameter map is left
    // untouched. The lambda exists to fix the `clientes` argument of partyStatus().
    clientes.statusConditions = [](const ui::StatusChoice& c, QStringList& conditions, QVariantMap&) {
        partyStatus(true, c, conditions);
    };
    clientes.columnTitles = clientSearchTitles();
    ui::registerTableSearchRules(clientes);

    ui::TableSearchRules fornecedores;
    fornecedores.table = QStringLiteral("FORNECEDORES");
    fornecedores.statusItems = kinds;
    fornecedores.situacaoItems = {QStringLiteral("Ativo"), QStringLiteral("Inativo"),
                                  QStringLiteral("Todos")};
    fornecedores.situacaoColumns = 4;
    fornecedores.statusConditions = [](const ui::StatusChoice& c, QStringList& conditions, QVariantMap&) {
        partyStatus(false, c, conditions);
    };
    ui::registerTableSearchRules(fornecedores);
}

// A supplier is typed by its short name: one supplier of the company with it
// is looked up, several are chosen among.
ui::TypedCode supplierByShortName(const QString& text, const ui::LookupContext& context)
{
    // The trimmed copy only decides whether the company takes part; the value bound below is the
    // untrimmed one. With a blank company the search covers the suppliers of all companies, and no
    // :empresa parameter is bound because the statement has none.
    const QString empresa = context.empresa.trimmed();
    const QString companyFilter = empresa.isEmpty() ? QString() : QStringLiteral(" and cecodemp = :empresa");
    QVariantMap params{{QStringLiteral("reduzido"), text}};
    if (!empresa.isEmpty())
        params.insert(QStringLiteral("empresa"), context.empresa);
    ui::TypedCode result;
    // The count picks the outcome: 0 gives NotFound, 1 gives the code at once, and 2 or more open
    // a search to choose from.
    const int count = ui::lookupCount(
        QStringLiteral("select count(*) from fornecedores where fo_reduzido = :reduzido") + companyFilter,
        params);
    if (count == 0) {
        result.outcome = ui::TypedCode::Outcome::NotFound;
    } else if (count == 1) {
        // Uses the same condition and parameters as the count, so that it reads the row that was
        // counted. A change to one statement has to be made in the other.
        kv::db::DataSet query(
            QStringLiteral("select cfcodigo from fornecedores where fo_reduzido = :reduzido") +
            companyFilter);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            query.setParam(it.key(), it.value());
        query.open();
        result.outcome = ui::TypedCode::Outcome::Code;
        result.code = query.field(0).asString();
    } else {
        result.outcome = ui::TypedCode::Outcome::Choose;
        // A reference into the result, so filling the request fills result.choose directly.
        ui::LookupSearchRequest& request = result.choose;
        request.Titulo = request.Tabela = QStringLiteral("Fornecedores");
        request.Empresa = context.empresa;
        request.CampoChave = request.CampoRegistro = QStringLiteral("cfcodigo");
        request.CodGrid = grids::kFornecedoresReduzido.number;
        request.Query = context.tabPesq;
        // Narrows the list to the suppliers that share the typed short name. The grid is the one
        // for short names, not the one supplierSearch() uses.
        request.CampoFiltro = QStringLiteral("fo_reduzido");
        request.ValorFiltro = text;
        request.MostrarTodos = true;
    }
    return result;
}

// The search used when no short name is being resolved. It names FO_TIPO and FO_STATUS as the
// status columns, which are the ones the supplier branch of partyStatus() has letters for.
ui::LookupSearchRequest supplierSearch(const ui::LookupContext& context)
{
    ui::LookupSearchRequest request;
    request.Titulo = request.Tabela = QStringLiteral("Fornecedores");
    request.Empresa = context.empresa;
    request.CampoChave = request.CampoRegistro = QStringLiteral("CfCodigo");
    request.CodGrid = grids::kFornecedores.number;
    request.Query = context.tabPesq;
    request.TituloStatus = QStringLiteral("Tipo de Cadastro");
    request.CampoStatus = QStringLiteral("FO_TIPO");
    request.CampoSituacao = QStringLiteral("FO_STATUS");
    return request;
}

// Products are searched by group when there are groups, and directly otherwise.
ui::LookupSearchRequest groupedProductSearch(const ui::LookupContext& context)
{
    // The count over grupoproduto decides between the two descriptions that follow: first the
    // search by group, then the direct one over products. Both give title, table, grid number and
    // key in that order.
    return ui::groupedSearchRequest(context, QStringLiteral("select count(*) from grupoproduto"),
                                    {QStringLiteral("Grupo Produtos"), QStringLiteral("GrupoProduto"),
                                     grids::kGrupoProdutos.number, QStringLiteral("GR_REGISTRO")},
                                    {QStringLiteral("Produtos"), QStringLiteral("Produtos"),
                                     grids::kProdutos.number, QStringLiteral("Pr_REGISTRO")});
}

void registerLookupKinds()
{
    // The values are matched by position, so an entry moved or dropped shifts the meaning of those
    // after it.
    ui::LookupKind empresa =
        ui::makeLookupKind({ui::tpEmpresa, "Código da empresa inválido !", 4, "EMPRESAS", "CECODEMP", true,
                            "EM_RAZAO", "Empresa não encontrada !", "Empresas", "EMPRESAS",
                            kv::ui::grids::kEmpresas.number, "CECODEMP", true});
    empresa.searchFillsEdit = true;
    ui::registerLookupKind(empresa);
    ui::registerLookupKind(
        ui::makeLookupKind({ui::tpVendedores, "Vendedor inválido !", 0, "vendedores", "ve_registro", false,
                            "ve_descricao", "Vendedor não encontrado !", "Vendedores", "vendedores",
                            kv::ui::grids::kVendedores.number, "ve_registro", true}));
    ui::registerLookupKind(
        ui::makeLookupKind({ui::tpCentroCusto, "Centro de custo inválido !", 0, "Departamentos", "De_Codigo",
                            false, "De_Registro", "Centro de custo não encontrado !", "Departamentos",
                            "Departamentos", grids::kDepartamentos.number, "De_Codigo", false}));

    // Title and table of the search stay empty because supplierSearch() puts them in its own
    // request. Typed text goes through supplierByShortName(), which turns a short name into the
    // Cfcodigo this kind looks up.
    ui::LookupKind fornecedor = ui::makeLookupKind({ui::tpFornecedor, "", 0, "Fornecedores", "Cfcodigo",
                                                    false, "Fo_razao", "Fornecedor não encontrado !", "", "",
                                                    grids::kFornecedores.number, "CfCodigo", false});
    fornecedor.resolveTyped = supplierByShortName;
    fornecedor.searchRequest = supplierSearch;
    ui::registerLookupKind(fornecedor);

    // Same table, description and message as tpProduto below; the difference is the search. This
    // kind has no grid of its own (0), since groupedProductSearch() picks the group grid or the
    // product grid each time.
    ui::LookupKind grupoProduto =
        ui::makeLookupKind({ui::tpGrupoProduto, "", 0, "PRODUTOS", "", true, "PR_DESCRICAO",
                            "Produto não encontrado !", "", "", 0, "", false});
    grupoProduto.searchRequest = groupedProductSearch;
    ui::registerLookupKind(grupoProduto);
    ui::registerLookupKind(ui::makeLookupKind({ui::tpProduto, "", 0, "PRODUTOS", "", true, "PR_DESCRICAO",
                                               "Produto não encontrado !", "Produtos", "PRODUTOS",
                                               grids::kProdutos.number, "", false}));
}

}  // namespace

void registerExtensions()
{
    registerGridNumbers("registries", grids::kAll);
    registerSearchRules();
    registerLookupKinds();
    formcalls::declare();
}

}  // namespace kv::registries
