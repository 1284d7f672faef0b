#pragma once

#include <QString>

#include <optional>

// What the writers read again from the database by key while they write.
namespace kv::finance::bankfiles {

// The title's stored typed line (FORTITULOS.TI_CODBARRA, trimmed); empty
// when the title is not there.
QString CodigoBarrasDoTitulo(int tiRegistro);

// Parts of a typed line: character 33 (the general check digit), characters
// 34 to 47 (due factor and amount), and characters 5-9, 11-20 and 22-31
// joined (the 25-character free field). Shorter lines give what they have.
QString DigitoCodigoBarras(const QString& linha);
QString FatorValorCodigoBarras(const QString& linha);
QString CampoLivreCodigoBarras(const QString& linha);

// A supplier bank account (FORNCONTA).
struct ContaFornecedor {
    QString FB_REGISTRO, FB_CONTA, FB_DIG, FB_AGENCIA, FB_AGENCIADIG, FB_NOME, FB_CNJPJ;
    QString BC_CODIGO;  // empty when the row has none
    int CFCODIGO = 0;
};
// The account with that key of that supplier; nothing when the key is blank,
// not a number or not there.
std::optional<ContaFornecedor> ContaDoFornecedor(const QString& fbRegistro, int cfcodigo);

// The supplier's address as the credit segments write it.
struct EnderecoFornecedor {
    QString FO_ENDERECO, FO_NUMERO, FO_COMPLEMENTO, FO_BAIRRO, FO_CIDADE, FO_CEP, FO_EST;
};
std::optional<EnderecoFornecedor> EnderecoDoFornecedor(int cfcodigo);

}  // namespace kv::finance::bankfiles
