#pragma once

#include <QString>

#include <optional>

namespace kv::incoming {

// The PRODUTOS column the additions dialog reads a typed product code in,
// for its look-up, its inactive check and its search alike: the company's
// sales product-code kind (PR_CODIGO when none is configured).
QString ColunaProdutoImportacao();

// The product of the current company with that code in that column.
struct ProdutoImportacao {
    int registro = 0;
    QString descricao, unidade;  // the unit of purchase
};
std::optional<ProdutoImportacao> ProdutoPorCodigo(const QString& codigo);

// The incoming operation of the current company with that code (zero-padded
// to 4 digits), and the CFOP code of its nature.
struct OperacaoImportacao {
    int registro = 0;
    QString codigo, descricao, cfop;
};
std::optional<OperacaoImportacao> OperacaoEntradaPorCodigo(const QString& digitado);

}  // namespace kv::incoming
