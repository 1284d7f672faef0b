#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the purchasing: purchase reasons and requisitions.
namespace kv::purchasing::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kMotivoRequisicao{8, "Motivo Requisição"};
inline constexpr GridNumber kRequisicao{8, "Requisição", "Motivo Requisição"};

inline constexpr std::array kAll{kMotivoRequisicao, kRequisicao};

}  // namespace kv::purchasing::grids
