#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the payables: expense codes, title types and the portfolio.
namespace kv::finance::payables::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kDespesas{36, "Código de Despesas"};
inline constexpr GridNumber kTipos{36, "Tipos", "Código de Despesas"};

// The payables portfolio: its titles, and the items and cost-centre split
// of the current title below them.
inline constexpr GridNumber kCarteira{57, "Carteira de Títulos a Pagar"};
inline constexpr GridNumber kDetalhes{58, "Itens do Título a Pagar"};
inline constexpr GridNumber kCentroCusto{58, "Rateio do Item a Pagar", "Itens do Título a Pagar"};

inline constexpr std::array kAll{kDespesas, kTipos, kCarteira, kDetalhes, kCentroCusto};

}  // namespace kv::finance::payables::grids
