#pragma once

#include <QString>
#include <QVariant>

namespace kv::stock {

// Serial numbers of the products tracked unit by unit (CONTROLESERIE): one
// row per unit of a company, with the incoming invoice that brought it and
// the outgoing invoice that took it out.

// The statement of the serial form: the row with its two invoices' data
// (:Data1 the company, taken from the serial row, :Data2 the key).
QString SqlControleSerie();

// A serial as stored: the period typed anywhere is a comma.
QString SerieDigitada(const QString& texto);

// The typed product code as it is looked up: zero-padded to six digits for
// the numeric purchases kinds ("0", "1"), as typed for the others.
QString CodigoProdutoSerie(const QString& codigo);

struct ProdutoSerie {
    int registro = -1;  // PR_REGISTRO; -1 when the code is unknown or untracked
    QString descricao;
};

// The product of that purchases code (any company) when it takes serial
// numbers (PR_CONTROLESERIE 'S'); registro -1 otherwise. Bound.
ProdutoSerie BuscarProdutoSerie(const QString& codigo);

// The code and description of a stored row's product, by PR_REGISTRO.
ProdutoSerie ProdutoDaSerie(int produto, QString* codigo);

// "Série já cadastrada." when another row of the current company has that
// serial (the row `registro` itself does not count; 0 for a new row); empty
// when it may be saved.
QString RecusaSerieDuplicada(const QString& serie, int registro);

// The texts of the form's refusals.
QString MensagemProdutoSemSerie();   // "Este produto não permite ..."
QString MensagemInformeProduto();    // "Informe o produto."
QString MensagemProdutoInvalido();   // "Produto Inválido."

}  // namespace kv::stock
