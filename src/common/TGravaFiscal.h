#pragma once

#include <QDateTime>
#include <QString>

namespace kv {

// One client or supplier carried to the tax-bookkeeping module's CF table.
// Gravar inserts it there, or updates the row with the same CNPJ or CPF.
class TGravaFiscal {
public:
    QDateTime DataCadastro;
    QString Documento;
    QString InscricaoEstadual;
    QString NomeFantasia;
    QString RazaoSocial;
    QString Pais;
    QString Estado;
    QString Cidade;
    QString Grupo;  // written only when not blank
    QString Conta;  // written only when not blank
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cep;
    QString Telefone1;
    QString Telefone2;
    QString Fax;
    QString Email;
    QString TipoCadastro;  // "C" client, "F" supplier
    QString CodigoReduzido;

    // Reports its own failures in boxes captioned "KvMarlo".
    void Gravar();
};

}  // namespace kv
