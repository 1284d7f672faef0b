#pragma once

#include "finance/bank/BankServices.h"
#include "ui/FormEntryTypes.h"

namespace kv::incoming {

// The other subsystems' forms the incoming invoices open by class name.

// A payable title of the invoice, from its titles list.
inline constexpr ui::FormCall<finance::bank::PayableTitleShowRequest, finance::bank::PayableTitleShowResult>
    kPagarTit{"TfrmPagarTit", "incoming"};

}  // namespace kv::incoming
