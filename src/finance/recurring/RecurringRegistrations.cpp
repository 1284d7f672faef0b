/*
 * Hands the table of recurring revenue grid numbers to the UI under the key "finance/recurring".
 */
#include "finance/recurring/RecurringRegistrations.h"

#include "finance/recurring/RecurringGrids.h"
#include "ui/GridNumbers.h"

namespace kv::finance::recurring {

void registerExtensions()
{
    ui::registerGridNumbers("finance/recurring", grids::kAll);
}

}  // namespace kv::finance::recurring
