/*
 * Turns a code typed in the additions dialog into the product or the incoming operation it stands
 * for. Both look-ups keep to the current company and return nullopt when no row matches.
 */
#include "incoming/ItemImportacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CabecalhoLeitura.h"
#include "registries/TCampo.h"

namespace kv::incoming {

using invoicing::inteiroDe;
using invoicing::primeiraLinha;
using invoicing::textoDe;

QString ColunaProdutoImportacao()
{
    const QString tipo = configuracaoEmpresa().codigos.value(QStringLiteral("CO_VENDASPRODUTO")).toString().trimmed();
    return tipo.isEmpty() ? QStringLiteral("PR_CODIGO") : registries::TCampo::colunaDoTipo(tipo);
}

std::optional<ProdutoImportacao> ProdutoPorCodigo(const QString& codigo)
{
    // The column comes from the fixed table of kinds, never from the input.
    const QString coluna = ColunaProdutoImportacao();
    // Without a column name the condition below would be broken SQL; a blank code is answered
    // without a query.
    if (coluna.isEmpty() || codigo.trimmed().isEmpty())
        return std::nullopt;
    // A column name cannot be a bound parameter, so it is put into the text, while the company and
    // the code are bound.
    const QVariantMap r = primeiraLinha(
        QStringLiteral("select PR_REGISTRO, PR_DESCRICAO, PR_UNDCOMPRA from PRODUTOS where CECODEMP = :e and %1 = :c")
            .arg(coluna),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("c"), codigo.trimmed()}});
    if (r.isEmpty())
        return std::nullopt;
    return ProdutoImportacao{inteiroDe(r, "PR_REGISTRO"), textoDe(r, "PR_DESCRICAO"), textoDe(r, "PR_UNDCOMPRA")};
}

std::optional<OperacaoImportacao> OperacaoEntradaPorCodigo(const QString& digitado)
{
    // "12" becomes "0012"; a longer code is not cut. Blank input is looked up as "0000".
    const QString codigo = digitado.trimmed().rightJustified(4, QLatin1Char('0'));
    // The left join still finds an operation that has no nature.
    const QVariantMap r = primeiraLinha(
        QStringLiteral("select O.OE_REGISTRO, O.OE_DESCRICAO, N.NO_CODIGO from OPENTRADA O left join NATUREZAOPE N "
                       "on N.NO_REGISTRO = O.NO_REGISTRO where O.CECODEMP = :e and O.OE_CODIGO = :c"),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("c"), codigo}});
    if (r.isEmpty())
        return std::nullopt;
    return OperacaoImportacao{inteiroDe(r, "OE_REGISTRO"), codigo, textoDe(r, "OE_DESCRICAO"),
                              textoDe(r, "NO_CODIGO")};
}

}  // namespace kv::incoming
