#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the receivables: the portfolio's list and its revenue lines.
namespace kv::finance::receivables::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kCarteira{59, "Carteira de Títulos a Receber"};
inline constexpr GridNumber kReceitasDoTitulo{60, "Receitas do Título"};

inline constexpr std::array kAll{kCarteira, kReceitasDoTitulo};

}  // namespace kv::finance::receivables::grids
