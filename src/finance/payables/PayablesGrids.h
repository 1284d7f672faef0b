#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the payables: expense codes and title types.
namespace kv::finance::payables::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kDespesas{36, "Código de Despesas"};
inline constexpr GridNumber kTipos{36, "Tipos", "Código de Despesas"};

inline constexpr std::array kAll{kDespesas, kTipos};

}  // namespace kv::finance::payables::grids
