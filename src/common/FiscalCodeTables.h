#pragma once

#include "common/FiscalBase.h"
#include "platform/ParadoxTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv {

// The fiscal base's code tables, in the fiscal folder: the taxes `IMPOSTO`,
// the operation natures (`NFO` before 2003, `NFOA` from then, + the company's
// code unless the setting "Natureza de Operacao" is "True") with their long
// descriptions `NFODESC`, the company's fiscal classification `NBM` + code,
// the shared NBM list `CODNBM`, the service codes `CDSV` and the taxes' due
// dates `VENCIMP`. Each is opened by the protocol of TabelaFiscal: mode 1
// opens, mode 2 releases one use, mode 3 rebuilds the indexes; a busy or
// locked table shows "Não foi possível abrir a tabela [<descrição>], tente
// novamente.", another failure "Problemas na abertura do arquivo de
// <descrição>.", both false.
class FiscalCodeTables {
public:
    static FiscalCodeTables& instance();

    static QString nomeNaturezaOperacao();

    bool AbrirArquivoImpostos(int modo) { return impostos_->Abrir(modo); }
    bool AbrirArquivoNaturezaOperacao(int modo) { return naturezas_->Abrir(modo); }
    bool AbrirArquivoDescricaoNatureza(int modo) { return descricoes_->Abrir(modo); }
    bool AbrirArquivoClassificacaoFiscal(int modo) { return nbm_->Abrir(modo); }
    bool AbrirArquivoCodigoNbm(int modo) { return codigosNbm_->Abrir(modo); }
    bool AbrirArquivoCodigoServico(int modo) { return servicos_->Abrir(modo); }
    bool AbrirArquivoVencimentoImposto(int modo) { return vencimentos_->Abrir(modo); }

    TabelaFiscal& impostos() { return *impostos_; }
    TabelaFiscal& naturezas() { return *naturezas_; }
    TabelaFiscal& descricoesNatureza() { return *descricoes_; }
    TabelaFiscal& classificacaoFiscal() { return *nbm_; }
    TabelaFiscal& codigosNbm() { return *codigosNbm_; }
    TabelaFiscal& codigosServico() { return *servicos_; }
    TabelaFiscal& vencimentos() { return *vencimentos_; }

    // The layouts, for the tables' readers and the tests.
    static QList<paradox::FieldDef> estruturaImpostos();
    static QList<paradox::FieldDef> estruturaNaturezas();
    static QList<paradox::FieldDef> estruturaCodigosServico();
    static QStringList sentinelasCodigosServico();

    // What an old service code becomes: a number padded with zeros to five
    // digits; anything else (blank, letters) kept as stored, trimmed.
    static QString CodigoServicoConvertido(const QVariant& antigo);

private:
    FiscalCodeTables();

    std::unique_ptr<TabelaFiscal> impostos_;
    std::unique_ptr<TabelaFiscal> naturezas_;
    std::unique_ptr<TabelaFiscal> descricoes_;
    std::unique_ptr<TabelaFiscal> nbm_;
    std::unique_ptr<TabelaFiscal> codigosNbm_;
    std::unique_ptr<TabelaFiscal> servicos_;
    std::unique_ptr<TabelaFiscal> vencimentos_;
};

// The field names of a layout.
QStringList NomesDosCampos(const QList<paradox::FieldDef>& campos);

}  // namespace kv
