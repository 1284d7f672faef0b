/*
 * Lists the titles that make up one cell of the day grid. doCampo turns the clicked column's field
 * into a kind, and titulos builds the query from it: the side picks the view, the forecast flag
 * picks the type test, and the filter supplies date column, status and companies.
 */
#include "finance/reports/CashFlowTitles.h"

#include "db/DataSet.h"
#include "db/ListaChaves.h"

namespace kv::finance::reports::CashFlowTitles {

TitulosDoDia doCampo(const QString& campo)
{
    const QString c = campo.toUpper();
    if (c == QLatin1String("VALOR_RECEBER_FINAL"))
        return TitulosDoDia::Receber;
    if (c == QLatin1String("PREVISAO_RECEBER_FINAL"))
        return TitulosDoDia::PrevisaoReceber;
    if (c == QLatin1String("VALOR_PAGAR_FINAL"))
        return TitulosDoDia::Pagar;
    if (c == QLatin1String("PREVISAO_PAGAR_FINAL"))
        return TitulosDoDia::PrevisaoPagar;
    return TitulosDoDia::Nenhum;
}

bool pagar(TitulosDoDia t)
{
    return t == TitulosDoDia::Pagar || t == TitulosDoDia::PrevisaoPagar;
}

// The query keeps titles whose letter differs from this one, so the letters are the reverse of
// CashFlowCodes::statusTitulo. For Quitados, 'S' differs from "N" and stays, while 'N' or null,
// read as 'N', drops out.
QString letraSituacao(SituacaoFluxo s)
{
    switch (s) {
    case SituacaoFluxo::Quitados:
        return QStringLiteral("N");
    case SituacaoFluxo::Todos:
        return QStringLiteral("?");
    case SituacaoFluxo::Abertos:
        break;
    }
    return QStringLiteral("S");
}

std::unique_ptr<db::DataSet> titulos(TitulosDoDia tipo, const QDate& dia, const CashFlowFilter& filtro)
{
    if (tipo == TitulosDoDia::Nenhum)
        return nullptr;
    const bool aPagar = pagar(tipo);
    const bool previsao = tipo == TitulosDoDia::PrevisaoReceber || tipo == TitulosDoDia::PrevisaoPagar;
    // The date column comes from a fixed map, never from the caller's text.
    const QString coluna = CashFlowCodes::colunaData(filtro.data);
    QString sql = aPagar ? QStringLiteral("SELECT T.* FROM VW_TITULOSFORNECEDORES T")
                         : QStringLiteral("SELECT T.* FROM VW_TITULOSCLIENTES T");
    // Left joins keep a title whose company has no configuration or no forecast type.
    sql += QStringLiteral(" LEFT JOIN EMPRESAS E ON E.CECODEMP = T.CECODEMP"
                          " LEFT JOIN CODIGOS CO ON CO.CO_REGISTRO = E.CO_REGISTRO");
    sql += aPagar ? QStringLiteral(" LEFT JOIN TIPOS F ON F.TP_REGISTRO = CO.TP_REGISTRO_PAGAR")
                  : QStringLiteral(" LEFT JOIN TIPOS F ON F.TP_REGISTRO = CO.TP_REGISTRO_RECEBER");
    sql += QStringLiteral(" WHERE CAST(T.%1 AS DATE) = :DIA AND COALESCE(T.TI_BAIXADO, 'N') <> :SITUACAO")
               .arg(coluna);
    // A missing type makes the comparison null, which IS NOT TRUE accepts. A title therefore falls
    // under exactly one of the two kinds, and one without a forecast type counts as an actual
    // amount.
    sql += previsao ? QStringLiteral(" AND (T.TP_CODIGO = F.TP_CODIGO) IS TRUE")
                    : QStringLiteral(" AND (T.TP_CODIGO = F.TP_CODIGO) IS NOT TRUE");
    QVariantMap params;
    if (!filtro.empresas.isEmpty()) {
        QVariantList valores;
        for (const QString& e : filtro.empresas)
            valores << e;
        // This call writes the list's placeholders into the text and their values into `params`,
        // which can be bound once the data set exists.
        sql += QStringLiteral(" AND ") +
               db::CondicaoEmLista(QStringLiteral("T.CECODEMP"), valores, QStringLiteral("EMP"), params);
    }
    sql += QStringLiteral(" ORDER BY T.TI_REGISTRO");
    auto q = std::make_unique<db::DataSet>(sql);
    q->setParam(QStringLiteral("DIA"), dia);
    q->setParam(QStringLiteral("SITUACAO"), letraSituacao(filtro.situacao));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->setParam(it.key(), it.value());
    q->open();
    return q;
}

}  // namespace kv::finance::reports::CashFlowTitles
