/*
 * Announces the stock grids' numbers and the product form call to the ui layer.
 */
#include "stock/StockRegistrations.h"

#include "stock/StockFormCalls.h"
#include "stock/StockGrids.h"

namespace kv::stock {

void registerExtensions()
{
    ui::registerGridNumbers("stock", grids::kAll);
    ui::FormCalls::declare(kCadProdutos);
}

}  // namespace kv::stock
