#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "finance/recurring/RecurringServices.h"
#include "sales/SalesServices.h"
#include "ui/FormEntryTypes.h"

// The registries' calls of other subsystems' forms. Every call site opens its
// form through one of these, and registerExtensions() declares them all.
namespace kv::registries::formcalls {

inline constexpr ui::FormCall<finance::receivables::RevenueSwapRequest,
                              finance::receivables::RevenueSwapResult>
    kTrocaReceitaTitulos{"TFrmTrocaReceitaTitulos", "registries"};
inline constexpr ui::FormCall<sales::OrderQueryRequest, sales::OrderQueryResult> kConsultaPedidos{
    "TFrmConsultaPedidos", "registries"};
inline constexpr ui::FormCall<sales::OlderOrderFormRequest, sales::OlderOrderFormResult> kPedidoVendas{
    "TfrmPedidoVendas", "registries"};
inline constexpr ui::FormCall<finance::receivables::ClientTitlesRequest,
                              finance::receivables::ClientTitlesResult>
    kConsultaCliTitulos{"TfrmConsultaCliTitulos", "registries"};
inline constexpr ui::FormCall<finance::receivables::FinancialRecordRequest,
                              finance::receivables::FinancialRecordResult>
    kFichaFinanceiraCliente{"TFrmFichaFinanceiraCliente", "registries"};
inline constexpr ui::FormCall<finance::recurring::FixedRevenuesRequest,
                              finance::recurring::FixedRevenuesResult>
    kFixosReceitas{"TFrmFixosReceitas", "registries"};

// Puts every call above in ui::FormCalls.
void declare();

}  // namespace kv::registries::formcalls
