#pragma once

#include "platform/ParadoxTable.h"

#include <QString>

namespace kv {

// The tax-bookkeeping module's local tables that the other modules use, in
// the fiscal folder (the data folder `Dados` + "FISCAL"): the parameters
// `PARAMT`, the states `UF` and the clients-and-suppliers table (the CF
// table, "CFa" + the selected company's code, or "CFa" alone when the setting
// "Arq. Fornecedor Unico" is "True").
class LocalFiscalTables {
public:
    static LocalFiscalTables& instance();

    static QString folder();
    static QString nomeTabelaClientesFornecedores();

    paradox::ParadoxTable* paramt() { return &paramt_; }
    paradox::ParadoxTable* uf() { return &uf_; }
    paradox::ParadoxTable* clientesFornecedores() { return &cf_; }

    // Mode 1 counts one more user: creates the CF table when missing, converts
    // it when its layout is older, opens it (shared) and remembers tipo. Mode 2
    // releases one user, closing the table at the last. Mode 3 rebuilds its
    // indexes. A busy or locked table shows "Não foi possível abrir a tabela
    // [Clientes / fornecedores], tente novamente."; other errors are dropped.
    bool AbrirArquivoClientesFornecedores(int modo, const QString& tipo = {});
    int usuariosClientesFornecedores() const { return usosCf_; }
    QString tipoClientesFornecedores() const { return tipoCf_; }

    // PARAMT, use-counted (mode 1 opens, mode 2 releases).
    bool AbrirArquivoParamt(int modo);
    // Table 1 is PARAMT.
    bool AbrirTabelaFiscal(int numero);
    void FecharTabelaFiscal(int numero);
    // Whether the company's chart of accounts has six levels (PactCFGPlano).
    bool PlanoSeisNiveis(const QString& codigoEmpresa);

    // The states, use-counted; a missing table is created with the 27 states.
    bool AbrirArquivoUF(int modo);

    // The structure of the CF table, and its index field lists.
    static QList<paradox::FieldDef> estruturaClientesFornecedores();
    static QStringList indicesClientesFornecedores();

private:
    LocalFiscalTables() = default;

    paradox::ParadoxTable paramt_;
    paradox::ParadoxTable uf_;
    paradox::ParadoxTable cf_;
    int usosCf_ = 0;
    int usosParamt_ = 0;
    int usosUf_ = 0;
    QString tipoCf_;
};

}  // namespace kv
