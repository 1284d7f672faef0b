#pragma once

#include "finance/bankfiles/ArquivoPagamento.h"

namespace kv::finance::bankfiles {

// GerarRemessa033: the payment remittance of bank 033: a batch "30" of the
// boletos of bank 033 and a batch "31" of the other banks' boletos (segment
// J), and a batch "11" of the collection bills (segment O), each written only
// when it holds a title. Throws RemessaErro, in the order of the
// checks, before any line is kept: no title, a title that is no bar-code
// payment (the bank's file has no credit segments), the company's CNPJ, the
// account's agency, number and digit, a file number of 0, and any value that
// does not fit its field.
ArquivoGerado GerarRemessa033(const EntradaRemessa& entrada);

}  // namespace kv::finance::bankfiles
