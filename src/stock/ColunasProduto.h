#pragma once

#include <QString>

namespace kv::stock {

// The PRODUTOS column product codes are typed in: one of PR_CODIGO,
// PR_CHAVE01..03 and PR_BARRAS; any other name gives PR_CODIGO, so the name
// never carries text of its own into a statement.
QString ColunaCodigoProduto(const QString& campo);

// The company whose products a company lists: the one its registry names,
// itself when it names none.
QString EmpresaDosProdutos(const QString& empresa);

}  // namespace kv::stock
