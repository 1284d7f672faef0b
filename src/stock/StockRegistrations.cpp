#include "stock/StockRegistrations.h"

#include "stock/StockGrids.h"

namespace kv::stock {

void registerExtensions()
{
    ui::registerGridNumbers("stock", grids::kAll);
}

}  // namespace kv::stock
