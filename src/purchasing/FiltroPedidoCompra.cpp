#include "purchasing/FiltroPedidoCompra.h"

#include "common/ConfiguracaoEmpresa.h"

#include <QStringList>

namespace kv::purchasing {

QString CondicoesPedidos(const FiltroPedidos& f, QVariantMap& params)
{
    QStringList c;
    // Typed as wide text, a code longer than its column matches nothing.
    auto igual = [&](const char* coluna, const char* nome, const QVariant& valor) {
        c << QStringLiteral(" and %1 = cast(:%2 as varchar(60))").arg(QLatin1String(coluna), QLatin1String(nome));
        params.insert(QLatin1String(nome), valor);
    };
    if (!f.empresa.trimmed().isEmpty())
        igual("OC.CECODEMP", "F_EMPRESA", f.empresa.trimmed());
    if (!f.comprador.trimmed().isEmpty())
        igual("CO.CO_CODIGO", "F_COMPRADOR", f.comprador.trimmed().toInt());
    if (!f.fornecedorReduzido.trimmed().isEmpty())
        igual("FO.FO_REDUZIDO", "F_REDUZIDO", f.fornecedorReduzido.trimmed());
    if (f.CFCODIGO > 0)
        igual("OC.CFCODIGO", "F_FORNECEDOR", f.CFCODIGO);
    if (f.PR_REGISTRO > 0) {
        c << QStringLiteral(" and exists (select 1 from ORDCITENS PI where PI.OC_REGISTRO = OC.OC_REGISTRO "
                            "and PI.PR_REGISTRO = :F_PRODUTO)");
        params.insert(QStringLiteral("F_PRODUTO"), f.PR_REGISTRO);
    }
    // A range counts its last day whole: up to the next day's start.
    auto periodo = [&](const char* coluna, const char* nome, const QDate& inicio, const QDate& fim) {
        if (!inicio.isValid() || !fim.isValid())
            return;
        c << QStringLiteral(" and %1 >= :%2I and %1 < :%2F").arg(QLatin1String(coluna), QLatin1String(nome));
        params.insert(QLatin1String(nome) + u'I', QDateTime(inicio, QTime(0, 0)));
        params.insert(QLatin1String(nome) + u'F', QDateTime(fim.addDays(1), QTime(0, 0)));
    };
    periodo("OC.OC_DTACOMPRA", "F_EMISSAO", f.emissaoInicio, f.emissaoFim);
    periodo("OC.OC_DTAPREVISAO", "F_PREVISAO", f.previsaoInicio, f.previsaoFim);
    if (f.numeroInicio > 0 && f.numeroFim > 0) {
        c << QStringLiteral(" and OC.OC_CODIGO between :F_NUMEROI and :F_NUMEROF");
        params.insert(QStringLiteral("F_NUMEROI"), f.numeroInicio);
        params.insert(QStringLiteral("F_NUMEROF"), f.numeroFim);
    }
    return c.join(QString());
}

QString QuantidadeCompras(const Decimal& valor)
{
    return valor.toString(int(configuracaoEmpresa().casasEntrada.size())).replace(u'.', u',');
}

QString DataCompras(const QDateTime& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace kv::purchasing
