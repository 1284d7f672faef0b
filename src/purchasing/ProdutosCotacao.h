#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::purchasing {

// A product as a quotation item shows it.
struct ProdutoItemCotacao {
    int PR_REGISTRO = 0;
    QString chave;  // its code in the current company's purchases code kind
    QString PR_DESCRICAO;
    QString PR_UNDVENDA;
    QString PR_TIPO;  // upper case; empty when the product has none
};

// The product whose purchases code (colunaCodigoCompras) is `codigo`, the
// lowest key of them; none when no product has it. The code is a value.
std::optional<ProdutoItemCotacao> ProdutoPorCodigoCotacao(const QString& codigo);

// An approved requisition item (VW_ITENSAPROVADOS) with its product.
struct AprovacaoItemCotacao {
    int RQ_REGISTRO = 0;
    int IT_ITEM = 0;
    Decimal IA_QUANTIDADE;
    ProdutoItemCotacao produto;
};
std::optional<AprovacaoItemCotacao> AprovacaoParaCotacao(int iaRegistro);

}  // namespace kv::purchasing
