#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the incoming invoice: its goods and its service items.
namespace kv::incoming::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kItensProduto{83, "Nota de Entrada - Produtos"};
inline constexpr GridNumber kItensServico{84, "Nota de Entrada - Serviços"};

inline constexpr std::array kAll{kItensProduto, kItensServico};

}  // namespace kv::incoming::grids
