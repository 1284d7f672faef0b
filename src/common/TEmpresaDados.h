#pragma once

#include <QString>

namespace kv {

// A company's data from the tax-bookkeeping module's company base (EMPRESA
// and PARAMT), for the accounting integration: above all how many levels the
// company's chart of accounts has. Flags are "True" or "False".
class TEmpresaDados {
public:
    QString CodigoEmpresa;  // set before Carregar
    QString NomeEmpresa;
    QString QualificacaoTitular;
    QString QualificacaoResponsavelFiscal;
    QString QualificacaoContador;
    QString Titular;
    QString Contador;
    QString ResponsavelFiscal;
    QString RgTitular;
    QString CpfTitular;
    QString CrcResponsavelFiscal;
    QString PlanoConfigurado;
    QString Orcamento;
    QString Consolidada;
    QString NiveisPlano;  // "6" when PlanoConfigurado is "True", else "5"
    QString Imagem;
    QString NumeroJunta;
    QString DataRegistro;
    QString IntegraContabilAtivo;
    QString IntegraFiscalAtivo;

    // Fills the record for CodigoEmpresa; false, the record empty, when the
    // tables cannot be opened or the company lacks its row in either.
    bool Carregar();

private:
    void limpar();
};

}  // namespace kv
