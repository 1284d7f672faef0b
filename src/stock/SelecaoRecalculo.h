#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kv::stock {

// A product of the recalculation's selection: its key and the line shown.
struct ProdutoSelecionado {
    int PR_REGISTRO = 0;
    QString linha;
};

// The goods (PR_TIPO 'P') of any company whose code column (PR_CODIGO,
// PR_CHAVE01..03, PR_BARRAS; anything else is PR_CODIGO) holds the code;
// a code of PR_CODIGO is first padded with zeros to six places. The line is
// the code, two blanks and the description.
std::optional<ProdutoSelecionado> produtoParaRecalculo(const QString& coluna, const QString& codigo);
// The goods of the product group with that code (compared as a number).
QList<ProdutoSelecionado> produtosDoGrupoParaRecalculo(const QString& coluna, const QString& codigo);
// Every product by description: only goods, or every row with `todos`.
QList<ProdutoSelecionado> todosParaRecalculo(const QString& coluna, bool todos);
// The code as the product search of the column expects it.
QString codigoParaRecalculo(const QString& coluna, const QString& codigo);

}  // namespace kv::stock
