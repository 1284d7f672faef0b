#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <vector>

namespace kv::invoicing {

// One row of the ICMS summary per CFOP.
struct LinhaTributacao {
    int NF_REGISTRO = 0;
    int NO_REGISTRO = 0;
    QString NO_CODIGO;
    Decimal TRIBUTACAO_BASE25, TRIBUTACAO_BASE18, TRIBUTACAO_BASE12, TRIBUTACAO_BASE07;
    Decimal TRIBUTACAO_BASEISENTAS, TRIBUTACAO_BASEOUTRAS, TRIBUTACAO_BASESUBS, TRIBUTACAO_BASETOTAL;
    Decimal TRIBUTACAO_VLR25, TRIBUTACAO_VLR18, TRIBUTACAO_VLR12, TRIBUTACAO_VLR07;
    Decimal TRIBUTACAO_VLRISENTAS, TRIBUTACAO_VLROUTRAS, TRIBUTACAO_VLRSUBS, TRIBUTACAO_VLRTOTAL;
    Decimal TRIBUTACAO_VLRRETIDA;
};

// The rate band an item's ICMS falls in: the rate compared for equality;
// rate 0 is exempt with situation kind 2 and "others" with kind 3; any other
// rate (4, 17 ...) or kind gives none.
enum class FaixaIcms { Base25, Base18, Base12, Base07, Isentas, Outras, Nenhuma };
FaixaIcms faixaIcms(const Decimal& aliquota, int tipoTributacao);

// The base and value of a band in a row (null for Nenhuma).
Decimal* baseDaFaixa(LinhaTributacao& linha, FaixaIcms faixa);
Decimal* valorDaFaixa(LinhaTributacao& linha, FaixaIcms faixa);

// The temporary summary of the open invoice (cdsTributacaoTemp): at most one
// row per CFOP key, found by that key alone.
class ResumoTributacao {
public:
    void limpar() { linhas_.clear(); }
    bool vazio() const { return linhas_.empty(); }
    int quantidade() const { return int(linhas_.size()); }
    LinhaTributacao* localizar(int noRegistro);
    LinhaTributacao& adicionar(int noRegistro);
    void remover(int noRegistro);
    const std::vector<LinhaTributacao>& linhas() const { return linhas_; }

private:
    std::vector<LinhaTributacao> linhas_;
};

}  // namespace kv::invoicing
