#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"

namespace kv::finance::receivables {

// The statement of the simplified and complete listings: one row per
// revenue line of each title (a title without lines once), of the listed
// companies, the chosen client, account or activity, the period and state,
// never a title paid from an advance balance (a null flag counts as 'N').
// Every value is bound. `Conta` is the account's CT_REGISTRO here. The late
// titles' bound is the start at 23:59 for the simplified listing and at
// 00:00 for the complete one.
ReportStatement montarListagemTitulos(const ReceivableReportFields& campos, bool completo);

}  // namespace kv::finance::receivables
