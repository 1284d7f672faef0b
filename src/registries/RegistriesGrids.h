/*
 * Names the grid numbers that the registries' searches pass as CodGrid and gathers them in kAll,
 * which registerExtensions() hands over in one call. A constant left out of kAll still compiles,
 * but its number is not registered with the others.
 */
#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the company, general, party and product registries.
namespace kv::registries::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kProdutos{6, "Produtos"};
inline constexpr GridNumber kFornecedores{11, "Fornecedores"};
inline constexpr GridNumber kDepartamentos{16, "Departamentos"};
inline constexpr GridNumber kFornecedoresReduzido{17, "Fornecedores pelo nome reduzido"};
inline constexpr GridNumber kGrupoProdutos{18, "Grupo Produtos"};
// The operations' searches over their tax situations and stock movement types.
inline constexpr GridNumber kIcmsTributario{28, "ICMS Tributário"};
inline constexpr GridNumber kTributacaoIpi{29, "Tributação IPI"};
// Shares number 29 with kTributacaoIpi, and the third value repeats that grid's title.
// kEnderecoCobrancaEmpresa does the same with 18 and the title of kGrupoProdutos, so a renamed
// title has to change in both places.
inline constexpr GridNumber kTipoMovimentacao{29, "Tipo de Movimentação", "Tributação IPI"};
inline constexpr GridNumber kEnderecoEntregaEmpresa{12, "Endereço de Entrega da empresa"};
inline constexpr GridNumber kEnderecoCobrancaEmpresa{18, "Endereço de Cobrança da empresa", "Grupo Produtos"};
inline constexpr GridNumber kMunicipios{30, "Municípios"};
inline constexpr GridNumber kReceitas{37, "Código de Receita"};

inline constexpr std::array kAll{
    kProdutos,       kFornecedores,  kDepartamentos,    kFornecedoresReduzido,   kGrupoProdutos,
    kIcmsTributario, kTributacaoIpi, kTipoMovimentacao, kEnderecoEntregaEmpresa, kEnderecoCobrancaEmpresa,
    kMunicipios,     kReceitas};

}  // namespace kv::registries::grids
