/*
 * Sorts an ICMS rate into a band, gives access to that band's base and value in a summary row, and
 * keeps the rows by NO_REGISTRO. The band functions return pointers into the row itself, so
 * whatever a caller writes through them changes the summary directly.
 */
#include "invoicing/ResumoTributacao.h"

#include <algorithm>

namespace kv::invoicing {

FaixaIcms faixaIcms(const Decimal& aliquota, int tipoTributacao)
{
    if (aliquota == Decimal(25))
        return FaixaIcms::Base25;
    if (aliquota == Decimal(18))
        return FaixaIcms::Base18;
    if (aliquota == Decimal(12))
        return FaixaIcms::Base12;
    if (aliquota == Decimal(7))
        return FaixaIcms::Base07;
    // A zero rate alone decides nothing; the situation kind must be 2 or 3 to give it a band.
    if (aliquota.isZero() && tipoTributacao == 2)
        return FaixaIcms::Isentas;
    if (aliquota.isZero() && tipoTributacao == 3)
        return FaixaIcms::Outras;
    return FaixaIcms::Nenhuma;
}

// The caller must test for null before writing, since a rate without a band has no column here.
// valorDaFaixa follows the same rule, and the two must map each band to the same pair of columns.
Decimal* baseDaFaixa(LinhaTributacao& l, FaixaIcms faixa)
{
    switch (faixa) {
    case FaixaIcms::Base25: return &l.TRIBUTACAO_BASE25;
    case FaixaIcms::Base18: return &l.TRIBUTACAO_BASE18;
    case FaixaIcms::Base12: return &l.TRIBUTACAO_BASE12;
    case FaixaIcms::Base07: return &l.TRIBUTACAO_BASE07;
    case FaixaIcms::Isentas: return &l.TRIBUTACAO_BASEISENTAS;
    case FaixaIcms::Outras: return &l.TRIBUTACAO_BASEOUTRAS;
    case FaixaIcms::Nenhuma: break;
    }
    return nullptr;
}

Decimal* valorDaFaixa(LinhaTributacao& l, FaixaIcms faixa)
{
    switch (faixa) {
    case FaixaIcms::Base25: return &l.TRIBUTACAO_VLR25;
    case FaixaIcms::Base18: return &l.TRIBUTACAO_VLR18;
    case FaixaIcms::Base12: return &l.TRIBUTACAO_VLR12;
    case FaixaIcms::Base07: return &l.TRIBUTACAO_VLR07;
    case FaixaIcms::Isentas: return &l.TRIBUTACAO_VLRISENTAS;
    case FaixaIcms::Outras: return &l.TRIBUTACAO_VLROUTRAS;
    case FaixaIcms::Nenhuma: break;
    }
    return nullptr;
}

// The pointer is good only until rows are next added or removed, as the vector may then move them.
LinhaTributacao* ResumoTributacao::localizar(int noRegistro)
{
    for (LinhaTributacao& l : linhas_)
        if (l.NO_REGISTRO == noRegistro)
            return &l;
    return nullptr;
}

// Does not look for an existing row: call localizar first, or the key gets a second row that
// localizar never reaches.
LinhaTributacao& ResumoTributacao::adicionar(int noRegistro)
{
    linhas_.push_back(LinhaTributacao{});
    linhas_.back().NO_REGISTRO = noRegistro;
    return linhas_.back();
}

void ResumoTributacao::remover(int noRegistro)
{
    // A key with no row erases nothing.
    linhas_.erase(std::remove_if(linhas_.begin(), linhas_.end(),
                                 [noRegistro](const LinhaTributacao& l) { return l.NO_REGISTRO == noRegistro; }),
                  linhas_.end());
}

}  // namespace kv::invoicing
