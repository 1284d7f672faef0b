#pragma once

#include "finance/bank/BankServices.h"
#include "finance/recurring/RecurringServices.h"
#include "ui/FormEntryTypes.h"

namespace kv::incoming {

// The other subsystems' forms the incoming invoices open by class name.

// A payable title of the invoice, from its titles list.
inline constexpr ui::FormCall<finance::bank::PayableTitleShowRequest, finance::bank::PayableTitleShowResult>
    kPagarTit{"TfrmPagarTit", "incoming"};

// The dated values of the process's currency, from its quote button.
inline constexpr ui::FormCall<finance::recurring::EconomicIndexValuesRequest,
                              finance::recurring::EconomicIndexValuesResult>
    kIndicesEconomicosItens{"TFrmIndicesEconomicosItens", "incoming"};

}  // namespace kv::incoming
