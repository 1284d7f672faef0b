#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the purchasing: purchase reasons, requisitions and the supplier's products.
namespace kv::purchasing::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kMotivoRequisicao{8, "Motivo Requisição"};
inline constexpr GridNumber kRequisicao{8, "Requisição", "Motivo Requisição"};

inline constexpr GridNumber kProdutosFornecedor{90, "Produtos do Fornecedor"};

inline constexpr std::array kAll{kMotivoRequisicao, kRequisicao, kProdutosFornecedor};

}  // namespace kv::purchasing::grids
