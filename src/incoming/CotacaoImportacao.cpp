/*
 * Finds the economic index behind a typed currency code and proposes a process's quote from an
 * index's value on a day.
 */
#include "incoming/CotacaoImportacao.h"

#include "finance/recurring/EconomicIndices.h"
#include "invoicing/CabecalhoLeitura.h"

namespace kv::incoming {

std::optional<MoedaImportacao> MoedaPorCodigo(const QString& digitado)
{
    const int codigo = invoicing::codigoDigitado(digitado);
    // A code of zero or less is refused before the query.
    if (codigo <= 0)
        return std::nullopt;
    const QVariantMap r = invoicing::primeiraLinha(
        QStringLiteral("select IE_REGISTRO, IE_TIPO, IE_DESCRICAO from INDICESECONOMICOS where IE_CODIGO = :c"),
        {{QStringLiteral("c"), codigo}});
    if (r.isEmpty())
        return std::nullopt;
    return MoedaImportacao{invoicing::inteiroDe(r, "IE_REGISTRO"), invoicing::inteiroDe(r, "IE_TIPO"), codigo,
                           invoicing::textoDe(r, "IE_DESCRICAO")};
}

Decimal CotacaoProposta(const Decimal& atual, int indice, const QDate& data)
{
    // Without an index or a valid date the quote goes back as it came.
    if (!atual.isZero() || indice <= 0 || !data.isValid())
        return atual;
    // The zero given for a day without value counts as not typed, so the next call looks it up
    // again.
    return finance::recurring::EconomicIndices::valorNoDia(indice, data).value_or(Decimal());
}

}  // namespace kv::incoming
