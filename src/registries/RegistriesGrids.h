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

inline constexpr std::array kAll{kProdutos, kFornecedores, kDepartamentos, kFornecedoresReduzido,
                                 kGrupoProdutos};

}  // namespace kv::registries::grids
