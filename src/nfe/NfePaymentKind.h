#pragma once

#include <QString>

namespace kv::nfe {

// The NF-e payment kind (tPag) of a payment form, FORMAPAGTO.FO_NFE_TPAG of
// the row FO_REGISTRO; empty when the form has none or does not exist (the
// document then states "99", or "90" when nothing is due). Reads the main
// connection.
QString tipoPagamentoNfe(int registroFormaPagamento);

}  // namespace kv::nfe
