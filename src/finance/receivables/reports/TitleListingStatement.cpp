/*
 * Assembles the select behind the receivable listings, adding it piece by piece to a
 * ReportStatement. Filter values enter through s.valor and s.lista, while the date column is
 * spliced in as text because SQL cannot bind a column name. The sort runs by company, then client
 * or account, then date, then title, which is the nesting the printed groups rely on.
 */
#include "finance/receivables/reports/TitleListingStatement.h"

namespace kv::finance::receivables {

ReportStatement montarListagemTitulos(const ReceivableReportFields& f, bool completo)
{
    ReportStatement s;
    const QString d = nomeColunaData(f.coluna);
    // The left joins keep a title that has no lines: it comes back once with a null IT_REGISTRO,
    // which abrir tests for.
    s << QStringLiteral(
             "select distinct t.TI_REGISTRO, t.CECODEMP, t.TI_DUPLICATA, t.TI_PARCELA, t.TI_PARCELATOTAL, "
             "t.TI_DTAEMISSAO, t.CFCODIGO, t.TI_DTAVENCIMENTO, t.TI_DTABAIXA, t.TI_AVISO, t.CT_REGISTRO, "
             "t.TI_VLRTITULO, t.TI_VLRJUROS, t.TI_VLRMULTA, t.TI_VLRDESCONTO, t.DE_REGISTRO, t.TI_BAIXADO, "
             "t.TI_OBSERVACAO1, i.IT_REGISTRO, i.IT_DESCRICAO, i.IT_VLRTOTAL, t.TP_REGISTRO, g.RE_COD1, "
             "g.RE_COD2, g.RE_DESC1, g.RE_REGISTRO")
      << QStringLiteral("from CLITITULOS t")
      << QStringLiteral("left join CLITITITENS i on t.TI_REGISTRO = i.TI_REGISTRO")
      << QStringLiteral("left join TIPOS c on t.TP_REGISTRO = c.TP_REGISTRO")
      << QStringLiteral("left join CLIENTES d on t.CFCODIGO = d.CFCODIGO")
      << QStringLiteral("left join ATIVIDADE h on d.AT_CODIGO = h.AT_CODIGO")
      << QStringLiteral("left join RECEITAS g on i.RE_REGISTRO = g.RE_REGISTRO");
    // Both branches open the where clause, so every later filter can simply start with "and".
    if (f.TemFiliais())
        s << QStringLiteral("where t.CECODEMP in (") + s.lista(f.Filiais) + QLatin1Char(')');
    else
        s << QStringLiteral("where t.CECODEMP is not null");
    // A blank client means grouping by client without restricting to one; the account below works
    // the same way.
    if (f.PorCliente && !f.Cliente.trimmed().isEmpty())
        s << QStringLiteral("and t.CFCODIGO = ") + s.valor(f.Cliente.trimmed().toInt());
    if (f.PorConta && !f.Conta.trimmed().isEmpty())
        s << QStringLiteral("and t.CT_REGISTRO = ") + s.valor(f.Conta.trimmed().toInt());

    const bool porRegistro = f.PorRegistro();
    const QVariant inicio = porRegistro ? QVariant(f.RegistroInicial.toInt()) : QVariant(f.DataInicial);
    const QVariant fim = porRegistro ? QVariant(f.RegistroFinal.toInt()) : QVariant(f.DataFinal);
    QVariant atraso = porRegistro ? QVariant(f.RegistroInicial.toInt()) : QVariant(f.DataInicial);
    if (!porRegistro && !completo)
        atraso = QDateTime(f.DataInicial.date(), QTime(23, 59));
    // The outer parentheses keep the "or" from escaping the company and client filters. For a
    // March period, a paid title of 15 March and an open one of 20 February are listed, but a paid
    // one of 20 February is not.
    if (f.IncluirAtrasados && f.IncluirPagos) {
        s << QStringLiteral("and ((t.%1 >= %2 and t.%1 <= %3) or").arg(d, s.valor(inicio), s.valor(fim))
          << QStringLiteral("     (t.TI_BAIXADO = 'N' and t.%1 <= %2))").arg(d, s.valor(atraso));
    } else if (f.IncluirAtrasados) {
        s << QStringLiteral("and ((t.%1 >= %2 and t.%1 <= %3 and t.TI_BAIXADO = 'N') or")
                 .arg(d, s.valor(inicio), s.valor(fim))
          << QStringLiteral("     (t.TI_BAIXADO = 'N' and t.%1 <= %2))").arg(d, s.valor(atraso));
    } else {
        s << QStringLiteral("and t.%1 >= %2").arg(d, s.valor(inicio))
          << QStringLiteral("and t.%1 <= %2").arg(d, s.valor(fim));
        if (!f.IncluirPagos)
            s << QStringLiteral("and t.TI_BAIXADO = 'N'");
    }
    if (f.PorAtividade && !f.Atividade.trimmed().isEmpty())
        s << QStringLiteral("and h.AT_CODIGO = ") + s.valor(f.Atividade.trimmed());
    s << QStringLiteral("and coalesce(t.FLG_UTILIZACAO, 'N') <> 'S'");

    if (f.PorAtividade)
        return s;  // the activity listing keeps the server's order
    QStringList ordem;
    if (f.TemFiliais())
        ordem << QStringLiteral("t.CECODEMP");
    if (f.PorCliente)
        ordem << QStringLiteral("t.CFCODIGO");
    else if (f.PorConta)
        ordem << QStringLiteral("t.CT_REGISTRO");
    if (!porRegistro)
        ordem << QStringLiteral("t.") + d;
    // Keeps a title's lines together, lowest IT_REGISTRO first. With select distinct, a new sort
    // column must also be in the select list.
    ordem << QStringLiteral("t.TI_REGISTRO") << QStringLiteral("i.IT_REGISTRO");
    s << QStringLiteral("order by ") + ordem.join(QStringLiteral(", "));
    return s;
}

}  // namespace kv::finance::receivables
