#pragma once

#include "finance/bank/BankServices.h"
#include "finance/receivables/ReceivablesServices.h"
#include "ui/FormEntryTypes.h"

namespace kv::finance::reports {

// The title forms the cash-flow screen opens on a title of its list.
inline constexpr ui::FormCall<receivables::ReceivableTitleRequest, receivables::ReceivableTitleResult>
    kReceberTitFluxo{"TfrmReceberTit", "finance_reports"};
inline constexpr ui::FormCall<bank::PayableTitleShowRequest, bank::PayableTitleShowResult> kPagarTitFluxo{
    "TfrmPagarTit", "finance_reports"};

}  // namespace kv::finance::reports
