#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the stock screens, each with a number of its own so that no
// user's column layout of one hides the columns of another.
namespace kv::stock::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kConsultaSaldo{86, "Consulta Saldo do Produto"};
inline constexpr GridNumber kHistorico{87, "Histórico de Produto"};
inline constexpr GridNumber kHistoricoDetalhe{88, "Documento do Movimento de Estoque"};
inline constexpr GridNumber kInventario{89, "Estoque - Inventário"};

inline constexpr std::array kAll{kConsultaSaldo, kHistorico, kHistoricoDetalhe, kInventario};

}  // namespace kv::stock::grids
