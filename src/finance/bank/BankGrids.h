#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the bank accounts and movements.
namespace kv::finance::bank::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kMovimentoBancario{6, "Movimento Bancário", "Produtos"};
inline constexpr GridNumber kContaCorrente{40, "Conta Corrente"};

inline constexpr GridNumber kDocumentos{47, "Documentos"};

inline constexpr std::array kAll{kMovimentoBancario, kContaCorrente, kDocumentos};

}  // namespace kv::finance::bank::grids
