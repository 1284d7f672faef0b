#include "common/ProductLookups.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/FirstValue.h"
#include "db/DataSet.h"

#include <cmath>

namespace kv {

namespace {

TDadosProduto dadosProduto(const QString& empresa, const QString& campo, const QVariant& valor)
{
    db::DataSet query(QStringLiteral("select first 1 PR_REGISTRO, PR_DESCRICAO, PR_CODIGO, PR_CHAVE01, "
                                     "PR_CHAVE02, PR_CHAVE03, PR_TIPO from PRODUTOS "
                                     "where CECODEMP = :Empresa and %1 = :Valor")
                          .arg(campo));
    query.setParam(QStringLiteral("Empresa"), empresa);
    query.setParam(QStringLiteral("Valor"), valor);
    query.open();
    TDadosProduto dados;
    if (query.isEmpty())
        return dados;
    dados.Registro = int(query.field(0).asInteger());
    dados.Descricao = query.field(1).asString();
    dados.Codigo = query.field(2).asString();
    dados.Chave01 = query.field(3).asString();
    dados.Chave02 = query.field(4).asString();
    dados.Chave03 = query.field(5).asString();
    dados.Tipo = query.field(6).asString();
    return dados;
}

}  // namespace

QString CodigoProduto(int registro)
{
    return firstValue(
               QStringLiteral(
                   "select PR_CODIGO from PRODUTOS where PR_REGISTRO = :R and CECODEMP = :Empresa"),
               {{QStringLiteral("R"), registro}, {QStringLiteral("Empresa"), configuracaoGlobal().codigo}})
        .toString();
}

TDadosProduto PegarDadosProduto(const QString& empresa, const QString& campo, const QString& valor)
{
    return dadosProduto(empresa, QStringLiteral("cast(%1 as varchar(100))").arg(campo), valor);
}

TDadosProduto PegarDadosProdutoNumerico(const QString& empresa, const QString& campo, qint64 valor)
{
    return dadosProduto(empresa, campo, valor);
}

Decimal UltimoCustoMedio(const QString& empresa, int produto)
{
    const QVariant cost = firstValue(
        QStringLiteral("select first 1 CP_CUSTOMEDIO from CUSTO_MEDIO_PRODUTO "
                       "where CECODEMP = :Empresa and PR_REGISTRO = :Produto order by CP_DATA desc"),
        {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Produto"), produto}});
    if (cost.isNull() || cost.toString().isEmpty())
        return Decimal::fromUnits(0, 4);
    // The driver's text passed a double on its way (docs/database.md).
    return Decimal::fromString(cost.toString()).rounded(4);
}

bool ExisteValorCampo(const QString& tabela, const QString& campo, const QString& valor)
{
    return !firstValue(QStringLiteral("select first 1 %1 from %2 where cast(%1 as varchar(100)) = :Valor")
                           .arg(campo, tabela),
                       {{QStringLiteral("Valor"), valor}})
                .toString()
                .trimmed()
                .isEmpty();
}

QString CestDaClassificacaoFiscal(const QString& codigo)
{
    return firstValue(
               QStringLiteral("select CF_SAI_CEST from CLASSIFICACAO_FISCAL where CF_CODIGO = :Codigo"),
               {{QStringLiteral("Codigo"), codigo}})
        .toString();
}

bool ItemSemCest(db::DataSet& itens)
{
    for (itens.first(); !itens.eof(); itens.next()) {
        if (IcmsTemSubstituicao(itens.field(QStringLiteral("IT_RTICMS")).asString()) &&
            itens.field(QStringLiteral("IT_CEST")).asString().trimmed().isEmpty())
            return true;
    }
    return false;
}

}  // namespace kv
