#pragma once

#include <QString>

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
double UltimoCustoMedio(const QString& empresa, int produto);
// Whether the first row of `tabela` whose `campo` equals `valor` (as text)
// holds a non-blank value there. Table and column are named by the calling code.
bool ExisteValorCampo(const QString& tabela, const QString& campo, const QString& valor);

}  // namespace kv
