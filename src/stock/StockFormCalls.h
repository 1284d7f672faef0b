#pragma once

#include "registries/RegistriesServices.h"
#include "ui/FormEntryTypes.h"

namespace kv::stock {

// The other subsystems' forms the stock windows open by class name.

// The product of a balance row, from the stock query's double click.
inline constexpr ui::FormCall<registries::ProductFormRequest, registries::ProductFormResult> kCadProdutos{
    "TfrmCadProdutos", "stock"};

}  // namespace kv::stock
