#pragma once

#include "finance/bank/BankServices.h"
#include "finance/receivables/ReceivablesServices.h"
#include "ui/FormEntryTypes.h"

// The other subsystems' forms the purchasing forms open by class name.
namespace kv::purchasing::formcalls {

// The instalment dialog, handed the classic order's plan.
inline constexpr ui::FormCall<finance::receivables::InstalmentDialogRequest,
                              finance::receivables::InstalmentDialogResult>
    kGerarTitulo{"TfrmGerarTitulo", "purchasing"};
// A payable title of the classic order, from its titles list.
inline constexpr ui::FormCall<finance::bank::PayableTitleShowRequest, finance::bank::PayableTitleShowResult>
    kPagarTit{"TfrmPagarTit", "purchasing"};

}  // namespace kv::purchasing::formcalls
