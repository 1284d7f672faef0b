#pragma once

#include <QString>

#include "platform/Decimal.h"

namespace kv {

// What the product lookups give of a PRODUTOS row; 0 and empty texts when
// no row was found.
struct TDadosProduto {
    int Registro = 0;
    QString Descricao;
    QString Codigo;
    QString Chave01;
    QString Chave02;
    QString Chave03;
    QString Tipo;
};

// The code of the current company's product with that register; empty when none.
QString CodigoProduto(int registro);
// The first product of the company whose column `campo` (named by the
// calling code) equals `valor`, compared as text.
TDadosProduto PegarDadosProduto(const QString& empresa, const QString& campo, const QString& valor);
// The same with `valor` compared as a number.
TDadosProduto PegarDadosProdutoNumerico(const QString& empresa, const QString& campo, qint64 valor);
// The newest average cost of a company's product (4 decimals); 0 without history.
Decimal UltimoCustoMedio(const QString& empresa, int produto);
// Whether the first row of `tabela` whose `campo` equals `valor` (as text)
// holds a non-blank value there. Table and column are named by the calling code.
bool ExisteValorCampo(const QString& tabela, const QString& campo, const QString& valor);

// The sales CEST of the fiscal classification with that code; empty when none.
QString CestDaClassificacaoFiscal(const QString& codigo);

namespace db {
class DataSet;
}

// Whether an invoice item has an ICMS situation with substitution
// (IT_RTICMS) and no CEST (IT_CEST blank): walks the items from the first
// and stops on the first such item, which stays current; otherwise the data
// set is left after the last item. The invoice form then warns "Produto com
// Situação Tributária precisa de um código CEST Válido!!! ".
bool ItemSemCest(db::DataSet& itens);

}  // namespace kv
