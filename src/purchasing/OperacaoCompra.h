#pragma once

#include <QString>

namespace kv::purchasing {

// A code of another registry found for a purchase operation: its key and
// description (key 0 when not found).
struct CodigoOperacao {
    int registro = 0;
    QString descricao;
    QString codigo;  // as shown again from the key
};

// The code a new purchase operation of the company is proposed: its highest
// OR_CODIGO plus one, 1 for the first.
int ProximoCodigoOperacaoCompra(const QString& empresa);

// The expense edit's text rewritten as its two levels of three digits with a
// point between; a part that is not a number is 0 (a blank edit 000.000).
QString NormalizarDespesa(const QString& texto);
// A numeric title-type code padded to four digits; other text as typed.
QString TipoQuatroDigitos(const QString& texto);

// The look-ups of the purchase-operation form, by typed code and back from
// the stored key. Blank or unknown codes give key 0.
CodigoOperacao CentroCustoPorCodigo(const QString& codigo);
CodigoOperacao CentroCustoPorRegistro(int registro);
CodigoOperacao TipoPorCodigo(const QString& codigo);
CodigoOperacao TipoPorRegistro(int registro);
CodigoOperacao OperacaoEstoquePorCodigo(const QString& codigo);
CodigoOperacao OperacaoEstoquePorRegistro(int registro);
// Expense codes of the company's expense and revenue registry company.
CodigoOperacao DespesaPorCodigo(const QString& codigoNormalizado, const QString& empresa);
CodigoOperacao DespesaPorRegistro(int registro);
CodigoOperacao ContaPorCodigo(const QString& codigo);
CodigoOperacao ContaPorRegistro(int registro);

}  // namespace kv::purchasing
