#pragma once

#include "ui/GridNumbers.h"

#include <array>

// Grids of the shared searches: the per-entity presets and the lookups of the
// fleet and payroll modules, which share the suite's search but have no
// subsystem here.
namespace kv::ui::grids {

inline constexpr GridNumber kVendedores{2, "Vendedores"};
inline constexpr GridNumber kEmpresas{7, "Empresas"};
inline constexpr GridNumber kMarcaVeiculo{73, "Marca de Veículo"};
inline constexpr GridNumber kModeloVeiculo{74, "Modelo de Veículo"};
inline constexpr GridNumber kVeiculo{75, "Veículo"};
inline constexpr GridNumber kModelosVistoria{77, "Modelos de Vistorias"};
inline constexpr GridNumber kNivel{85, "Nível"};

inline constexpr std::array kAll{kVendedores, kEmpresas,        kMarcaVeiculo, kModeloVeiculo,
                                 kVeiculo,    kModelosVistoria, kNivel};

}  // namespace kv::ui::grids
