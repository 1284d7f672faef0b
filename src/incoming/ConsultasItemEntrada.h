#pragma once

#include <QString>

// What the incoming item editor reads and keeps besides the item itself:
// the company's preferences for it and the ICMS situation's details.
// Values are bound; database errors reach the caller.
namespace kv::incoming {

// The company's choice of the product search: the supplier's own products
// (CO_PRODFORN "S") or the whole register; the next editor opens with it.
bool ProdutosDoFornecedorPreferidos();
void GuardarProdutosDoFornecedorPreferidos(bool doFornecedor);

// Whether items take an accounting account: the FLGCCSP "S" of the company
// whose product register the current company uses (itself when it uses its
// own).
bool ItemTomaContaContabil();

// The code in `coluna` (a product code column: PR_CODIGO, PR_CHAVE01..03,
// PR_BARRAS) of the product whose PR_CODIGO is `codigo`; blank when there
// is none or the column names no code.
QString CodigoProdutoNaColuna(const QString& codigo, const QString& coluna);

// The ICMS situation stored on an item, by its key; all blank when none.
struct SituacaoIcmsItem {
    QString codigo;     // RTC_CODIGO
    QString tipo;       // RTC_TIPO
    QString descricao;  // RTC_DESCRICAO
};
SituacaoIcmsItem SituacaoIcmsPorRegistro(int registro);

// Whether the ICMS situation of that code carries tax substitution
// (SUBSTITUICAO "S").
bool SituacaoIcmsComSubstituicao(const QString& codigo);

}  // namespace kv::incoming
