#pragma once

#include <QString>

// The code fields of the stock screens' headers: what a typed code becomes
// and the name it is shown with. Names are read on the second connection.
namespace kv::stock {

// A typed company code: blank stays blank, digits are zero-padded to four,
// anything else becomes "0000".
QString CodigoEmpresaDigitado(const QString& texto);
// EM_RAZAO of the company; empty when none.
QString NomeEmpresa(const QString& codigo);
// DV_DESCRICAO of the division of `empresa`; empty when none.
QString NomeDivisao(const QString& empresa, const QString& codigo);
// PR_DESCRICAO of the product whose code column (see ColunaCodigoProduto)
// holds the code, in any company; empty when none.
QString DescricaoProduto(const QString& coluna, const QString& codigo);
// PR_REGISTRO of the company's product (of the product table it uses) with
// that code; 0 when none.
int RegistroProduto(const QString& empresa, const QString& coluna, const QString& codigo);
// The digits of a typed group up to its first "-" ("12 - FERRAGENS" gives "12").
QString CodigoGrupoDigitado(const QString& texto);
// GR_DESCRICAO of the first group with that code, in any company.
QString DescricaoGrupo(const QString& codigo);

}  // namespace kv::stock
