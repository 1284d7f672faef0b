#pragma once

#include "finance/bank/BankServices.h"
#include "finance/receivables/ReceivablesServices.h"
#include "invoicing/InvoicingServices.h"
#include "nfe/NfeServices.h"
#include "ui/FormEntryTypes.h"

namespace kv::invoicing {

// The other subsystems' forms the invoice form opens by class name.

// "&NF-e": the NF-e generation on the saved invoice.
inline constexpr ui::FormCall<nfe::GerarNfeRequest, nfe::GerarNfeResult> kGeraNfe{"TfrmGeraNfe", "invoicing"};
// "&NF-e Municipal" and "&NF-e Estadual" on the current invoice.
inline constexpr ui::FormCall<nfe::GerarRpsMunicipalRequest, nfe::GerarRpsMunicipalResult> kGerarNFeMuni{
    "TfrmGerarNFeMuni", "invoicing"};
inline constexpr ui::FormCall<nfe::GerarRedfRequest, nfe::GerarRedfResult> kGerarNFeEst{"TfrmGerarNFeEst",
                                                                                        "invoicing"};
// A title of the invoice, from the titles grid.
inline constexpr ui::FormCall<finance::receivables::ReceivableTitleRequest,
                              finance::receivables::ReceivableTitleResult>
    kReceberTit{"TfrmReceberTit", "invoicing"};
inline constexpr ui::FormCall<finance::bank::PayableTitleShowRequest, finance::bank::PayableTitleShowResult>
    kPagarTit{"TfrmPagarTit", "invoicing"};

// "Importação": the invoice import dialog (its request in InvoicingServices.h).
inline constexpr ui::FormCall<ImportacaoNotaRequest, ImportacaoNotaResult> kImportacaoNF{"TFrm_ImportacaoNF",
                                                                                         "invoicing"};

// "Tributação" (shown by F4): the tax update of the invoices.
inline constexpr ui::FormCall<TributacaoAtualizaRequest, TributacaoAtualizaResult> kTributacaoAtualiza{
    "TfmTributacaoAtualiza", "invoicing"};

}  // namespace kv::invoicing
