#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the incoming invoice (its goods and its service items) and of the
// import processes: each its own number, so that no user's column layout of
// one hides another's columns.
namespace kv::incoming::grids {

using kv::ui::GridNumber;

inline constexpr GridNumber kItensProduto{83, "Nota de Entrada - Produtos"};
inline constexpr GridNumber kItensServico{84, "Nota de Entrada - Serviços"};
inline constexpr GridNumber kItensNotaClassica{66, "Nota Fiscal de Entrada - Itens"};
inline constexpr GridNumber kCarteiraProcessos{1101, "Carteira de Importação - Processos"};
inline constexpr GridNumber kCarteiraAdicoes{1102, "Carteira de Importação - Adições"};
inline constexpr GridNumber kCarteiraItens{1103, "Carteira de Importação - Itens"};
inline constexpr GridNumber kProcessoAdicoes{1104, "Processo de Importação - Adições"};
inline constexpr GridNumber kProcessoItens{1105, "Processo de Importação - Itens da Adição"};

inline constexpr std::array kAll{kItensProduto,    kItensServico,    kItensNotaClassica, kCarteiraProcessos,
                                 kCarteiraAdicoes, kCarteiraItens, kProcessoAdicoes,   kProcessoItens};

}  // namespace kv::incoming::grids
