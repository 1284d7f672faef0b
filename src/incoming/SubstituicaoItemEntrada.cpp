/*
 * Finds the margin and ICMS ST rate of a product from its fiscal classification, with the
 * company's own state as destination, and fills what is still zero from fallbacks.
 */
#include "incoming/SubstituicaoItemEntrada.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "incoming/SegundaConexao.h"

namespace kv::incoming {

DadosSubstituicao DadosSubstituicaoProduto(const QString& classificacaoFiscal, const Decimal& margemProduto)
{
    const QString uf = configuracaoEmpresa().EM_ESTADO.trimmed();
    DadosSubstituicao d;
    db::DataSet q(QStringLiteral("select CF_SAI_ALIQUOTA_ICMS, CF_SAI_IVA_ST from CLASSIFICACAO_FISCAL_UF "
                                 "where CF_CODIGO = :classe and UF_DESTINO = :uf"));
    naSegundaConexao(q);
    q.setParam(QStringLiteral("classe"), classificacaoFiscal.trimmed());
    q.setParam(QStringLiteral("uf"), uf);
    q.open();
    if (!q.isEmpty()) {
        d.aliquota = q.field(QStringLiteral("CF_SAI_ALIQUOTA_ICMS")).asDecimal();
        d.iva = q.field(QStringLiteral("CF_SAI_IVA_ST")).asDecimal();
    }
    // Testing the values and not the query makes a missing row and a stored 0 fall back alike,
    // each value on its own.
    if (d.iva.isZero())
        d.iva = margemProduto;
    if (d.aliquota.isZero())
        d.aliquota = AliquotaICMS(uf, uf);
    return d;
}

}  // namespace kv::incoming
