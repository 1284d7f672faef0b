#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the bank accounts and movements.
namespace kv::finance::bank::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kMovimentoBancario{6, "Movimento Bancário", "Produtos"};
inline constexpr GridNumber kContaCorrente{40, "Conta Corrente"};

inline constexpr GridNumber kDocumentos{47, "Documentos"};

// The statement of movements: its lines, the titles behind a line, and a
// title's items, which keep the layout of the payable title items.
inline constexpr GridNumber kLinhasExtrato{64, "Linhas do Extrato"};
inline constexpr GridNumber kTitulosExtrato{65, "Títulos da Linha do Extrato"};
inline constexpr GridNumber kItensExtrato{58, "Itens do Título do Extrato", "Itens do Título a Pagar"};

inline constexpr std::array kAll{kMovimentoBancario, kContaCorrente,  kDocumentos,
                                 kLinhasExtrato,     kTitulosExtrato, kItensExtrato};

}  // namespace kv::finance::bank::grids
