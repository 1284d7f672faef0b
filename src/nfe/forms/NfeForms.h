#pragma once

#include "ui/FormEntryTypes.h"
#include "ui/InvoiceFormRequests.h"

namespace kv::nfe {

// The invoice form the portfolio opens on a row.
inline constexpr ui::FormCall<ui::AbrirNotaSaidaRequest, ui::AbrirNotaSaidaResult> kAbrirNotaSaida{"TfmNotaSaida",
                                                                                                  "nfe"};

// The paper invoice's cancellation, once the invoice's NF-e is cancelled.
inline constexpr ui::FormCall<ui::CancelarNotaSaidaRequest, ui::CancelarNotaSaidaResult> kCancelamentoNFSaida{
    "TFrmCancelamentoNFSaida", "nfe"};

// Registers the NF-e windows by class name: the generation form opens with
// a GerarNfeRequest (the invoice key); the portfolio and the recovery as
// menu items.
void installNfeForms();

}  // namespace kv::nfe
