#pragma once

#include "common/FiscalBase.h"
#include "platform/ParadoxTable.h"

#include <QString>

#include <memory>

namespace kv {

// The tax-bookkeeping module's company base and the fiscal base tables that
// the other modules use. In the data folder: the companies `EMPRESA`, their
// parameters `PARAMT`, the states `UF`, the interstate rates `ALIQICMS`, the
// state registrations `InscEst`, the entry and totaliser types `TipoLcto` and
// `TipoTot` and the Simples brackets `TSimples`. In the fiscal folder (the
// data folder + "FISCAL"): the participants (the CF table, "CFa" + the
// selected company's code, or "CFa" alone when the setting "Arq. Fornecedor
// Unico" is "True"). Each is opened by the shared protocol of TabelaFiscal.
class LocalFiscalTables {
public:
    static LocalFiscalTables& instance();

    // The fiscal folder.
    static QString folder();
    static QString nomeTabelaClientesFornecedores();

    paradox::ParadoxTable* empresa() { return empresa_->principal(); }
    paradox::ParadoxTable* empresaPesquisa() { return empresa_->pesquisa(); }
    paradox::ParadoxTable* paramt() { return paramt_->principal(); }
    paradox::ParadoxTable* paramtPesquisa() { return paramt_->pesquisa(); }
    paradox::ParadoxTable* uf() { return uf_->principal(); }
    paradox::ParadoxTable* aliquotaIcms() { return aliquotaIcms_->principal(); }
    paradox::ParadoxTable* inscricaoEstadual() { return inscricaoEstadual_->principal(); }
    paradox::ParadoxTable* tipoLancamento() { return tipoLancamento_->principal(); }
    paradox::ParadoxTable* tipoTotalizador() { return tipoTotalizador_->principal(); }
    paradox::ParadoxTable* tabelaSimples() { return tabelaSimples_->principal(); }
    paradox::ParadoxTable* clientesFornecedores() { return cf_->principal(); }
    paradox::ParadoxTable* clientesFornecedoresPesquisa() { return cf_->pesquisa(); }

    // Mode 1 opens, mode 2 releases one use, mode 3 rebuilds the indexes
    // (see TabelaFiscal). The company tables report a failure as "Problemas
    // na abertura do arquivo de Empresas." (or Parametros) with the error;
    // the other company base tables answer false without a message.
    bool AbrirArquivoEmpresa(int modo) { return empresa_->Abrir(modo); }
    bool AbrirArquivoParamt(int modo) { return paramt_->Abrir(modo); }
    bool AbrirArquivoUF(int modo) { return uf_->Abrir(modo); }
    bool AbrirArquivoAliquotaIcms(int modo) { return aliquotaIcms_->Abrir(modo); }
    bool AbrirArquivoInscricaoEstadual(int modo) { return inscricaoEstadual_->Abrir(modo); }
    bool AbrirArquivoTipoLancamento(int modo) { return tipoLancamento_->Abrir(modo); }
    bool AbrirArquivoTipoTotalizador(int modo) { return tipoTotalizador_->Abrir(modo); }
    bool AbrirArquivoTabelaSimples(int modo) { return tabelaSimples_->Abrir(modo); }

    // The participants: tipo is kept as the kind last opened. An old layout
    // is converted with every participant keeping its number (the transport
    // bills point at it); the holding copy "CfaK" + company stays. A busy or
    // locked table shows "Não foi possível abrir a tabela [Clientes /
    // fornecedores], tente novamente."; other errors "Problemas na abertura
    // do arquivo de Clientes / fornecedores." with the error. Both give false.
    bool AbrirArquivoClientesFornecedores(int modo, const QString& tipo = {});
    int usuariosClientesFornecedores() const { return cf_->usos(); }
    QString tipoClientesFornecedores() const { return tipoCf_; }

    // The tables of both bases by number (0 EMPRESA, 1 PARAMT, ... 52 AC):
    // AbrirTabelaFiscal opens through the table's opener until it is open
    // (see TabelaFiscal::AbrirComRepeticao) and answers whether it is;
    // FecharTabelaFiscal closes it whatever other users had opened. The
    // texts reach the openers that take name parts or a folder, each as
    // ArgumentosTabelaFiscal lists. A number above 52 does nothing (false).
    bool AbrirTabelaFiscal(int numero, const QString& texto1 = {}, const QString& texto2 = {},
                           const QString& texto3 = {});
    void FecharTabelaFiscal(int numero, const QString& texto1 = {}, const QString& texto2 = {},
                            const QString& texto3 = {});
    // The opener's extra arguments for a table number: the texts it takes,
    // in its order, with the fixed ones ("F" for the participants, "E" for
    // the DIPI tables).
    static QStringList ArgumentosTabelaFiscal(int numero, const QString& texto1, const QString& texto2,
                                              const QString& texto3);
    // The table of that number; null for none.
    static TabelaFiscal* TabelaFiscalPorNumero(int numero);
    // Whether the company's chart of accounts has six levels (PactCFGPlano).
    bool PlanoSeisNiveis(const QString& codigoEmpresa);

    TabelaFiscal& tabelaEmpresa() { return *empresa_; }
    TabelaFiscal& tabelaParamt() { return *paramt_; }
    TabelaFiscal& tabelaUF() { return *uf_; }
    TabelaFiscal& tabelaAliquotaIcms() { return *aliquotaIcms_; }
    TabelaFiscal& tabelaInscricaoEstadual() { return *inscricaoEstadual_; }
    TabelaFiscal& tabelaTipoLancamento() { return *tipoLancamento_; }
    TabelaFiscal& tabelaTipoTotalizador() { return *tipoTotalizador_; }
    TabelaFiscal& tabelaSimplesFederal() { return *tabelaSimples_; }
    TabelaFiscal& tabelaClientesFornecedores() { return *cf_; }

    // The structure of the CF table, and its index field lists.
    static QList<paradox::FieldDef> estruturaClientesFornecedores();
    static QStringList indicesClientesFornecedores();
    // The structures of the company tables.
    static QList<paradox::FieldDef> estruturaEmpresa();
    static QList<paradox::FieldDef> estruturaParamt();

private:
    LocalFiscalTables();

    std::unique_ptr<TabelaFiscal> empresa_;
    std::unique_ptr<TabelaFiscal> paramt_;
    std::unique_ptr<TabelaFiscal> uf_;
    std::unique_ptr<TabelaFiscal> aliquotaIcms_;
    std::unique_ptr<TabelaFiscal> inscricaoEstadual_;
    std::unique_ptr<TabelaFiscal> tipoLancamento_;
    std::unique_ptr<TabelaFiscal> tipoTotalizador_;
    std::unique_ptr<TabelaFiscal> tabelaSimples_;
    std::unique_ptr<TabelaFiscal> cf_;
    QString tipoCf_;
};

}  // namespace kv
