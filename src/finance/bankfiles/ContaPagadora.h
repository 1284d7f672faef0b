#pragma once

#include <QString>

#include <optional>

namespace kv::finance::bankfiles {

// A company as the payment files name it.
struct EmpresaRemessa {
    QString CECODEMP;
    QString EM_RAZAO;
    QString EM_CNPJ;  // 15 characters; the files write characters 2 to 15
    QString EM_ENDERECO, EM_NUMERO, EM_COMPLEMENTO, EM_CIDADE, EM_CEP, EM_ESTADO;
    QString EM_BAIRRO, EM_TELEFONE, EM_INSCESTADUAL, EM_CODIGOCNAE;
};

// The company bank account that pays, with its bank and its company.
struct ContaPagadora {
    int CT_REGISTRO = 0;
    int CT_CODIGO = 0;
    QString CT_AGENCIA, CT_AGENCIADIG, CT_CONTA, CT_DIG;
    QString CT_CODEMPRESABANCO;  // the company's agreement code at the bank
    int LT_CODIGO = 0;
    QString CECODEMP;  // empty: the account has no company
    int BC_CODIGO = 0;
    QString BC_DESCRICAO;
    EmpresaRemessa empresa;  // the account's company (empty without one)

    // The label beside the account edit: agency, digit, account, digit, bank.
    QString descricao() const;
};

// The account with that code (CONTAS.CT_CODIGO), its bank and its company;
// nothing when there is none.
std::optional<ContaPagadora> CarregarConta(int ctCodigo);
// The account with that key (CONTAS.CT_REGISTRO), the same way.
std::optional<ContaPagadora> CarregarContaPorRegistro(int ctRegistro);

// The company by its code, or an empty one (only the code) when there is none.
EmpresaRemessa EmpresaPorCodigo(const QString& cecodemp);

// The company's CNPJ as the 15-character text the files cut from: a
// 14-character CNPJ gets a zero in front; other lengths are left as they are.
QString Cnpj15(const QString& cnpj);

}  // namespace kv::finance::bankfiles
