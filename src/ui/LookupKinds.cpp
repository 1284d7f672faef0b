#include "ui/LookupKinds.h"

#include <array>

namespace kv::ui {

namespace {

LookupKind make(TTipPesq kind, const char* check, int pad, const char* table, const char* codeField,
                bool asText, const char* description, const char* notFound, const char* searchTitle,
                const char* searchTable, int grid, const char* returned, bool withoutCompany)
{
    LookupKind k;
    k.kind = kind;
    k.checkMessage = QString::fromUtf8(check);
    k.padTo = pad;
    k.looksUpOnLeave = true;
    k.table = QString::fromUtf8(table);
    k.codeField = QString::fromUtf8(codeField);
    k.codeAsText = asText;
    k.descriptionField = QString::fromUtf8(description);
    k.notFound = QString::fromUtf8(notFound);
    k.searchTitle = QString::fromUtf8(searchTitle);
    k.searchTable = QString::fromUtf8(searchTable);
    k.searchGrid = grid;
    k.returnedField = QString::fromUtf8(returned);
    k.searchWithoutCompany = withoutCompany;
    return k;
}

LookupKind none(TTipPesq kind)
{
    LookupKind k;
    k.kind = kind;
    return k;
}

std::array<LookupKind, tpModeloVistoria + 1> buildKinds()
{
    std::array<LookupKind, tpModeloVistoria + 1> kinds;
    kinds[tpNaoPesquisar] = none(tpNaoPesquisar);
    kinds[tpEmpresa] =
        make(tpEmpresa, "Código da empresa inválido !", 4, "EMPRESAS", "CECODEMP", true, "EM_RAZAO",
             "Empresa não encontrada !", "Empresas", "EMPRESAS", 7, "CECODEMP", true);
    kinds[tpMotivoCompra] =
        make(tpMotivoCompra, "Codigo de motivo de compra inválido !", 0, "motivo_requisicao", "mr_registro",
             false, "mr_descricao", "Motivo de compra não encotrado !", "Motivo Requisição",
             "Motivo_Requisicao", 8, "mr_codigo", true);
    // The grouped product search belongs to the form; no generic search here.
    kinds[tpGrupoProduto] = make(tpGrupoProduto, "", 0, "PRODUTOS", "", true, "PR_DESCRICAO",
                                 "Produto não encontrado !", "", "", 0, "", false);
    kinds[tpRequisicao] =
        make(tpRequisicao, "Código da requisição inválido !", 0, "REQUISICAO", "RQ_NUMERO", false,
             "RQ_NUMERO", "Requisição não encontrada !", "Requisição", "Requisicao", 8, "rq_numero", false);
    kinds[tpProduto] = make(tpProduto, "", 0, "PRODUTOS", "", true, "PR_DESCRICAO",
                            "Produto não encontrado !", "Produtos", "PRODUTOS", 6, "", false);
    kinds[tpCentroCusto] = make(tpCentroCusto, "Centro de custo inválido !", 0, "Departamentos", "De_Codigo",
                                false, "De_Registro", "Centro de custo não encontrado !", "Departamentos",
                                "Departamentos", 16, "De_Codigo", false);
    // Suppliers are found by short name on leaving and by a search of their own.
    kinds[tpFornecedor] = make(tpFornecedor, "", 0, "Fornecedores", "Cfcodigo", false, "Fo_razao",
                               "Fornecedor não encontrado !", "", "", 11, "CfCodigo", false);
    kinds[tpDespesas] =
        make(tpDespesas, "", 0, "Sp_Vw_Despesas", "ds_registro", false, "ds_cod1||'.'||ds_cod2",
             "Despesa não encontrada !", "Código de Despesas", "Sp_Vw_Despesas", 36, "ds_registro", false);
    kinds[tpTipo] = make(tpTipo, "Tipo inválido !", 4, "Tipos", "tp_codigo", true, "tp_descricao",
                         "Tipo não encontrado !", "Tipos", "Tipos", 36, "TP_codigo", false);
    kinds[tpTipo].readsTpRegistro = true;
    kinds[tpContaCorrente] =
        make(tpContaCorrente, "Conta inválida !", 0, "Vw_Contas", "Ct_Codigo", false, "ct_conta",
             "Conta não encontrada !", "Conta Corrente", "Vw_Contas", 40, "Ct_Codigo", true);
    // Bank movements are looked up after a (grouped) search only.
    kinds[tpGrupoLancamentos] = make(tpGrupoLancamentos, "", 0, "Vw_BancoMov", "MB_REGISTRO", false,
                                     "MB_REGISTRO", "", "", "", 0, "", false);
    kinds[tpGrupoLancamentos].looksUpOnLeave = false;
    kinds[tpVendedores] =
        make(tpVendedores, "Vendedor inválido !", 0, "vendedores", "ve_registro", false, "ve_descricao",
             "Vendedor não encontrado !", "Vendedores", "vendedores", 2, "ve_registro", true);
    kinds[tpMarcaVeiculo] =
        make(tpMarcaVeiculo, "Marca de veículo inválida !", 0, "marca", "mc_codigo", false, "mc_nome",
             "Marca de veículo não encontrada !", "Marca de Veículo", "marca", 73, "mc_codigo", true);
    kinds[tpModeloVeiculo] = make(tpModeloVeiculo, "Modelo de veículo inválido !", 0, "vw_marca_modelo",
                                  "md_codigo", false, "md_nome", "Modelo de veículo não encontrado !",
                                  "Modelo de Veículo", "vw_marca_modelo", 74, "md_codigo", true);
    kinds[tpVeiculos] =
        make(tpVeiculos, "", 0, "vw_veiculo_modelo_marca", "vc_codfrota", true, "vc_placa",
             "Veículo não encontrado !", "Veículo", "vw_veiculo_modelo_marca", 75, "vc_codfrota", true);
    kinds[tpItensVistoria] = none(tpItensVistoria);
    kinds[tpTecnicos] = none(tpTecnicos);
    kinds[tpModeloVistoria] = make(tpModeloVistoria, "Modelo de vistoria inválido !", 0, "modelosvistoria",
                                   "vs_codigo", false, "vs_nome", "Modelo de vistoria não encontrado !",
                                   "Modelos de Vistorias", "modelosvistoria", 77, "vs_codigo", true);
    return kinds;
}

}  // namespace

const LookupKind& lookupKind(TTipPesq kind)
{
    static const auto kinds = buildKinds();
    return kinds.at(kind);
}

}  // namespace kv::ui
