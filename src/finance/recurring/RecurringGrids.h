#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the recurring revenues: the items of a fixed-revenue entry.
namespace kv::finance::recurring::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kItensFixosReceitas{82, "Receitas Cadastradas para o Lançamento"};

inline constexpr std::array kAll{kItensFixosReceitas};

}  // namespace kv::finance::recurring::grids
