#pragma once

#include <QString>
#include <QVariant>

namespace kv {

// The column campoDesejado of the tabela row whose key column, trimmed by the
// server's ALLTRIM, equals chave (bound), of the company empresa when one is
// given; empty for a blank key or no row. Runs on the second connection.
QString PegarCampoPorChave(const QString& tabela, const QString& campoChave, const QString& campoDesejado,
                           const QVariant& chave, const QVariant& empresa = {});
// The same, comparing the key column untrimmed.
QString PegarCampoPorChaveSemTrim(const QString& tabela, const QString& campoChave,
                                  const QString& campoDesejado, const QVariant& chave,
                                  const QVariant& empresa = {});
// The company code held in column (EM_CLIENTECOD ...) of empresa's EMPRESAS
// row: empresa itself when it has no row, empty when the column is null.
QString PegarEmpresaCadastro(const QString& coluna, const QString& empresa);
// Whether some seller is linked to the user.
bool UsuarioEhVendedor(int usuario);
// Whether an ODBC data source of that name (any case) is registered with the
// workstation's ODBC manager.
bool ExisteFonteODBC(const QString& nome);

}  // namespace kv
