#pragma once

#include "finance/titles/TitleTotals.h"

namespace kv::finance::payables {

// A payable title's totals follow the roles of its lines' expenses.
using ExpenseRoles = titles::LineRoles;
using TitleTotals = titles::TitleTotals;
using titles::valorDaLinha;

}  // namespace kv::finance::payables
