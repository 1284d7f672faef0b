/*
 * These small queries serve the item editor: company switches kept as "S" or "N" in CODIGOS, and
 * details of products and ICMS situations. Results are trimmed before they are compared or
 * returned, so padding in a column does not matter. A missing row reads as blank, which makes a
 * switch false and a detail empty.
 */
#include "incoming/ConsultasItemEntrada.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "invoicing/CabecalhoLeitura.h"
#include "registries/ProductRules.h"

#include <QStringList>

namespace kv::incoming {

namespace {

QString texto(const QVariant& v)
{
    return v.toString().trimmed();
}

}  // namespace

bool ProdutosDoFornecedorPreferidos()
{
    return texto(firstValue(QStringLiteral("select CO_PRODFORN from CODIGOS where CECODEMP = :E"),
                            {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}})) == QLatin1String("S");
}

// This is an update only: a company without a CODIGOS row gets none, and the preference goes on
// reading as false.
void GuardarProdutosDoFornecedorPreferidos(bool doFornecedor)
{
    invoicing::executarComando(QStringLiteral("update CODIGOS set CO_PRODFORN = :P where CECODEMP = :E"),
                               {{QStringLiteral("P"), doFornecedor ? QStringLiteral("S") : QStringLiteral("N")},
                                {QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
}

bool ItemTomaContaContabil()
{
    // A blank answer falls back to the current company's own code.
    const QString produtos = EmpresaProdutos(configuracaoEmpresa().CECODEMP).trimmed();
    return texto(firstValue(QStringLiteral("select FLGCCSP from CODIGOS where CECODEMP = :E"),
                            {{QStringLiteral("E"), produtos.isEmpty() ? configuracaoEmpresa().CECODEMP
                                                                      : produtos}})) == QLatin1String("S");
}

QString CodigoProdutoNaColuna(const QString& codigo, const QString& coluna)
{
    const QString c = coluna.trimmed().toUpper();
    // The column name becomes part of the statement text, so it must pass this check first. "
    // pr_barras " is normalised to PR_BARRAS before the test; a refused name or a blank code
    // returns blank without a query.
    if (!registries::ProductRules::colunaDeCodigo(c) || codigo.trimmed().isEmpty())
        return QString();
    return texto(firstValue(QStringLiteral("select %1 from PRODUTOS where PR_CODIGO = :C").arg(c),
                            {{QStringLiteral("C"), codigo.trimmed()}}));
}

SituacaoIcmsItem SituacaoIcmsPorRegistro(int registro)
{
    if (registro <= 0)
        return {};
    const QVariantMap s =
        firstRow(QStringLiteral("select RTC_CODIGO, RTC_TIPO, RTC_DESCRICAO from ICMSTRIB where RTC_REGISTRO = :R"),
                 {{QStringLiteral("R"), registro}});
    return {texto(s.value(QStringLiteral("RTC_CODIGO"))), texto(s.value(QStringLiteral("RTC_TIPO"))),
            texto(s.value(QStringLiteral("RTC_DESCRICAO")))};
}

bool SituacaoIcmsComSubstituicao(const QString& codigo)
{
    // The code comes from an edit, blanks and all.
    return IcmsTemSubstituicao(codigo.trimmed());
}

}  // namespace kv::incoming
