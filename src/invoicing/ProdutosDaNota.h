#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The reads of an item's product that an invoice's save runs for every item
// (its print flags, its tax burden factor, its PIS/COFINS reduction, its
// withholding flags beside the client's and the company's), one product a
// statement, and the one statement that answers them ahead for every item of
// the invoice.
QString sqlImpressaoProduto();                         // :p
QString sqlReducaoPisCofinsProduto();                  // :p
QString sqlFatorCargaProduto(const QString& coluna);   // :produto; CF_FATOR_CARGA_TRIB or ..._IMP
QString sqlRetencoesProduto();                         // :cliente, :produto, :empresa

// Reads the products of every item in one statement and keeps, in the span
// of repeated reads open on the thread (RepeatedReads), the answer each read
// above would give for them; nothing without a span. A product whose
// classification code matches more than one classification is left to its
// own reads.
void LerProdutosDaNota(TdmNotaSaida& dm);

}  // namespace kv::invoicing
