#include "finance/receivables/ReceivablesRegistrations.h"

#include "finance/receivables/ReceivablesGrids.h"
#include "ui/GridNumbers.h"

namespace kv::finance::receivables {

void registerExtensions()
{
    ui::registerGridNumbers("finance/receivables", grids::kAll);
}

}  // namespace kv::finance::receivables
