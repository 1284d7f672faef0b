#pragma once

#include "finance/bank/BankServices.h"
#include "finance/bankfiles/BankfilesServices.h"
#include "finance/payables/PayablesServices.h"
#include "finance/receivables/ReceivablesServices.h"
#include "ui/FormEntryTypes.h"

// The payable title form's calls of the forms that settle a title and issue
// or copy its cheques. Each is declared by registerExtensions().
namespace kv::finance::payables::formcalls {

inline constexpr ui::FormCall<SettlementRequest, SettlementResult> kBaixaFornecedor{"TfrmBaixaFornecedor",
                                                                                    "finance/payables"};
inline constexpr ui::FormCall<bank::ChequeIssueRequest, bank::ChequeIssueResult> kSelecaoCheque{
    "TFrmSelecaoCheque", "finance/payables"};
inline constexpr ui::FormCall<bank::ChequeCopyRequest, bank::ChequeCopyResult> kSelecaoCopia{"TFrmSelecaoCopia",
                                                                                             "finance/payables"};

inline constexpr ui::FormCall<PortfolioPickRequest, PortfolioPickResult> kConsultaForTitulos{
    "TfrmConsultaForTitulos", "finance/payables"};

// The portfolio's bank files: the payment remittance, handed the titles it
// prepared, and the return file.
inline constexpr ui::FormCall<bankfiles::RemessaPagarRequest, bankfiles::RemessaPagarResult> kRemessaTitPagar{
    "TFrmRemessaTitPagar", "finance/payables"};
inline constexpr ui::FormCall<ReturnFileRequest, ReturnFileResult> kRetornoTitPagar{"TFrmRetornoTitPagar",
                                                                                  "finance/payables"};

// The receivables' instalment dialog, handed the document's plan, and its
// choice of what a partial settlement leaves unpaid.
inline constexpr ui::FormCall<receivables::InstalmentDialogRequest, receivables::InstalmentDialogResult> kGerarTitulo{
    "TfrmGerarTitulo", "finance/payables"};
inline constexpr ui::FormCall<receivables::SettlementChoiceRequest, receivables::SettlementChoiceResult>
    kReceberTitBx{"TfrmReceberTitBx", "finance/payables"};

// The receivable title form in replication mode: the payable being settled
// copied as a receivable; it answers whether it saved it, and its key.
inline constexpr ui::FormCall<receivables::ReceivableTitleRequest, receivables::ReceivableTitleResult>
    kReceberTitReplicacao{"TfrmReceberTit", "finance/payables"};

inline void declare()
{
    ui::FormCalls::declare(kGerarTitulo);
    ui::FormCalls::declare(kReceberTitBx);
    ui::FormCalls::declare(kConsultaForTitulos);
    ui::FormCalls::declare(kBaixaFornecedor);
    ui::FormCalls::declare(kSelecaoCheque);
    ui::FormCalls::declare(kSelecaoCopia);
    ui::FormCalls::declare(kReceberTitReplicacao);
    ui::FormCalls::declare(kRemessaTitPagar);
    ui::FormCalls::declare(kRetornoTitPagar);
}

}  // namespace kv::finance::payables::formcalls
