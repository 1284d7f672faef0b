#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::incoming {

// The added-value margin and the ICMS ST rate an incoming product item takes.
struct DadosSubstituicao {
    Decimal iva;
    Decimal aliquota;
};

// From the product's fiscal classification for the current company's state
// (CLASSIFICACAO_FISCAL_UF); a margin still 0 comes from the product's own
// `margemProduto` (PR_ALQMARGEM), a rate still 0 is the internal rate of the
// company's state. Read on the second connection.
DadosSubstituicao DadosSubstituicaoProduto(const QString& classificacaoFiscal, const Decimal& margemProduto);

}  // namespace kv::incoming
