#pragma once

#include "finance/bankfiles/ArquivoPagamento.h"

namespace kv::finance::bankfiles {

// GerarRemessa001: the payment remittance of bank 001, its batches always in
// this order and each written only when it holds a title: boletos of bank
// 001 ("30", segment J), boletos of other banks ("31", J), utility bills
// ("13", segment O), credits to current accounts at bank 1 ("01", segments A
// and B), DOC and TED to other banks ("03") and credits to savings accounts
// ("05"). The company is the paying account's, or the current one when the
// account has none. Throws RemessaErro, in the order of the checks, before
// any line is kept.
ArquivoGerado GerarRemessa001(const EntradaRemessa& entrada);

}  // namespace kv::finance::bankfiles
