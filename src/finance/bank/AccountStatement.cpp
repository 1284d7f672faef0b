/*
 * Builds the statement of one bank account for a filter, either with one row per movement or with
 * movements of the same document merged and their title lines attached. Both layouts start from
 * the balance the database procedure returns, walk the rows of movimentos() adding cleared amounts
 * to a running balance, and gather the others as pending totals. fechar() then settles those
 * totals and derives the closing balances. Nothing is kept between calls; each one queries again.
 */
#include "finance/bank/AccountStatement.h"

#include "finance/bank/BankSql.h"
#include "db/Statement.h"

#include <QSqlQuery>
#include <QVariantMap>

#include <algorithm>

namespace kv::finance::bank {

namespace {

// A database NULL reads as zero, so callers can add and compare without testing for it.
Decimal decimal(const QVariant& v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString());
}

// Pending means no clearing date or a flag of 'N', so a movement flagged 'S' without a date also
// matches. The outer parentheses keep the OR together where the text is inserted beside an AND.
const QString kPendente = QStringLiteral("(M.MB_DATAEFETIVA IS NULL OR M.MB_EFETIVADO = 'N')");

QString selecao(const AccountStatement::Filtro& f)
{
    using P = AccountStatement::Pendentes;
    // The choice in f.pendentes plays no part here. Cleared movements go by clearing date,
    // uncleared ones by entry date with no lower bound: for 1 to 31 March, one entered on 10
    // February and still 'N' is selected, one cleared on 28 February is not.
    if (f.tipoData == AccountStatement::TipoData::Compensacao)
        return QStringLiteral(
            "((M.MB_EFETIVADO = 'S' AND M.MB_DATAEFETIVA BETWEEN :INICIO AND :FIM) OR "
            "(COALESCE(TRIM(M.MB_EFETIVADO), '') IN ('', 'N') AND M.MB_DATALACTO <= :FIM))");
    switch (f.pendentes) {
    // Both kinds must be entered within the period. A movement that has a clearing date but a flag
    // other than 'S' or 'N' matches neither side.
    case P::DoPeriodo:
        return QStringLiteral("(M.MB_DATALACTO BETWEEN :INICIO AND :FIM AND (%1 OR M.MB_EFETIVADO = 'S'))")
            .arg(kPendente);
    // Pending movements come in from any earlier date, those flagged 'S' only from the period.
    case P::Todos:
        return QStringLiteral("((%1 AND M.MB_DATALACTO <= :FIM) OR "
                              "(M.MB_DATALACTO BETWEEN :INICIO AND :FIM AND M.MB_EFETIVADO = 'S'))")
            .arg(kPendente);
    // Tests only that a clearing date exists, so a movement cleared after :FIM is selected too;
    // resumido() deals with it row by row.
    case P::Sem:
        return QStringLiteral("(M.MB_DATALACTO BETWEEN :INICIO AND :FIM AND M.MB_DATAEFETIVA IS NOT NULL)");
    // Pending as seen on the last day: with :FIM at 31 March, a movement cleared on 2 April still
    // belongs here.
    case P::Somente:
        return QStringLiteral("(M.MB_DATALACTO <= :FIM AND "
                              "(%1 OR (M.MB_EFETIVADO = 'S' AND M.MB_DATAEFETIVA > :FIM)))")
            .arg(kPendente);
    }
    return {};
}

// One map serves the different queries, so it also holds names that a given SQL text does not use.
// A blank final document or a zero final value narrows the range to its start: 150 and 0 become
// BETWEEN 150 AND 150.
QVariantMap valores(const AccountStatement::Filtro& f)
{
    return {{QStringLiteral("CONTA"), f.conta},
            {QStringLiteral("INICIO"), f.inicio},
            {QStringLiteral("FIM"), f.fim},
            {QStringLiteral("DOCINICIAL"), f.documentoInicial},
            {QStringLiteral("DOCFINAL"),
             f.documentoFinal.trimmed().isEmpty() ? f.documentoInicial : f.documentoFinal},
            {QStringLiteral("VALORINICIAL"), QVariant::fromValue(f.valorInicial)},
            {QStringLiteral("VALORFINAL"),
             QVariant::fromValue(f.valorFinal.isZero() ? f.valorInicial : f.valorFinal)}};
}

// A movement of type 'C' takes from the balance, any other adds to it.
bool saida(const AccountStatement::Movimento& m)
{
    return m.tipo == QLatin1String("C");
}

void contarPendente(AccountStatement::Totais& t, const AccountStatement::Movimento& m)
{
    // A zero or negative amount adds neither to the sum nor to the quantity.
    if (!(m.valor > Decimal()))
        return;
    if (saida(m)) {
        t.debitos += m.valor;
        ++t.quantidadeDebitos;
    } else {
        t.creditos += m.valor;
        ++t.quantidadeCreditos;
    }
}

// The filter form's own totals replace the layout's where they are above 0;
// then the closing balances.
void fechar(AccountStatement::Extrato& e, const AccountStatement::Totais& doFiltro, const Decimal& saldo)
{
    // Each of the four figures is replaced on its own. Under Compensacao, with pending debits of
    // 80 from February and 50 from March, the rows of a March statement gather 130, but the
    // filter's 50 takes its place.
    if (doFiltro.quantidadeDebitos > 0)
        e.pendentes.quantidadeDebitos = doFiltro.quantidadeDebitos;
    if (doFiltro.quantidadeCreditos > 0)
        e.pendentes.quantidadeCreditos = doFiltro.quantidadeCreditos;
    if (doFiltro.debitos > Decimal())
        e.pendentes.debitos = doFiltro.debitos;
    if (doFiltro.creditos > Decimal())
        e.pendentes.creditos = doFiltro.creditos;
    e.saldoDisponivel = saldo;
    // A balance of 1000 with pending credits of 200 and debits of 50 gives 1150.
    e.saldoReal = saldo + e.pendentes.creditos - e.pendentes.debitos;
}

bool compensadoDepois(const AccountStatement::Movimento& m, const QDate& fim)
{
    return m.efetivado == QLatin1String("S") && m.efetiva.isValid() && m.efetiva > fim;
}

QList<AccountStatement::LinhaTitulo> titulos(const AccountStatement::Filtro& f,
                                             const AccountStatement::Movimento& m)
{
    // A row with a document number finds its titles through that number, because detalhado() may
    // have merged several movements into it; without one, the movement's own key is enough.
    const bool comDocumento = !m.documento.trimmed().isEmpty();
    QString sql;
    if (!saida(m)) {
        // Both SELECT lists must keep the same column order, as one loop below reads either result
        // by position. The inner join means a title without items gives no line, while a missing
        // client, category or type only leaves its column blank.
        sql = QStringLiteral(
            "SELECT T.TI_DUPLICATA, T.CECODEMP, P.CL_FANTASIA, I.IT_DESCRICAO, R.RE_CTCRE, TP.TP_DESCRICAO, "
            "CAST(I.IT_VLRTOTAL AS NUMERIC(18,4)) "
            "FROM CLITITULOS T JOIN CLITITITENS I ON I.TI_REGISTRO = T.TI_REGISTRO "
            "LEFT JOIN CLIENTES P ON P.CFCODIGO = T.CFCODIGO "
            "LEFT JOIN RECEITAS R ON R.RE_REGISTRO = I.RE_REGISTRO "
            "LEFT JOIN TIPOS TP ON TP.TP_REGISTRO = T.TP_REGISTRO WHERE ");
        sql += comDocumento ? QStringLiteral("T.MB_REGISTRO IN (SELECT X.MB_REGISTRO FROM CLITITULOS X "
                                             "WHERE X.TI_AVISO = :DOCUMENTO AND X.CT_REGISTRO = :CONTA "
                                             "AND X.TI_DTABAIXA = :LANCAMENTO)")
                            : QStringLiteral("T.MB_REGISTRO = :MOVIMENTO AND T.CT_REGISTRO = :CONTA");
    } else {
        sql = QStringLiteral(
            "SELECT T.TI_DUPLICATA, T.CECODEMP, P.FO_FANTASIA, I.IT_DESCRICAO, D.DS_CTDEB, TP.TP_DESCRICAO, "
            "CAST(I.IT_VLRTOTAL AS NUMERIC(18,4)) "
            "FROM FORTITULOS T JOIN FORTITITENS I ON I.TI_REGISTRO = T.TI_REGISTRO "
            "LEFT JOIN FORNECEDORES P ON P.CFCODIGO = T.CFCODIGO "
            "LEFT JOIN DESPESAS D ON D.DS_REGISTRO = I.DS_REGISTRO "
            "LEFT JOIN TIPOS TP ON TP.TP_REGISTRO = T.TP_REGISTRO WHERE ");
        // TI_DTABAIXA is tested on the listed title itself, whereas the query for incoming
        // movements tests it inside the subquery.
        sql += comDocumento
                   ? QStringLiteral("T.TI_DTABAIXA = :LANCAMENTO AND T.MB_REGISTRO IN (SELECT X.MB_REGISTRO "
                                    "FROM FORTITULOS X WHERE X.TI_CHEQUE = :DOCUMENTO "
                                    "AND X.CT_REGISTRO = :CONTA)")
                   : QStringLiteral("T.MB_REGISTRO = :MOVIMENTO AND T.CT_REGISTRO = :CONTA");
    }
    sql += QStringLiteral(" ORDER BY T.TI_REGISTRO, I.IT_REGISTRO");
    QSqlQuery q = consultar(sql, {{QStringLiteral("DOCUMENTO"), m.documento},
                                  {QStringLiteral("CONTA"), f.conta},
                                  {QStringLiteral("LANCAMENTO"), m.lancamento},
                                  {QStringLiteral("MOVIMENTO"), m.registro}});
    QList<AccountStatement::LinhaTitulo> r;
    while (db::nextRow(q))
        r.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                  q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                  q.value(4).toString().trimmed(), q.value(5).toString().trimmed(), decimal(q.value(6))});
    return r;
}

}  // namespace

// The last day counts as cleared. A movement flagged 'S' without a valid date is neither cleared
// by the end nor, in compensadoDepois(), after it.
bool AccountStatement::compensadoAte(const Movimento& m, const QDate& fim)
{
    return m.efetivado == QLatin1String("S") && m.efetiva.isValid() && m.efetiva <= fim;
}

QList<AccountStatement::Movimento> AccountStatement::movimentos(const Filtro& f)
{
    QString sql =
        QStringLiteral("SELECT M.MB_REGISTRO, M.MB_TIPO, M.MB_HISTORICO, M.MB_DOCUMENTO, M.MB_DATALACTO, "
                       "M.MB_DATAEFETIVA, M.MB_EFETIVADO, M.MB_ORIGEM, M.MB_VALOR FROM BANCOMOV M "
                       "WHERE M.CT_REGISTRO = :CONTA AND %1")
            .arg(selecao(f));
    // Used by the date order only; MB_REGISTRO breaks ties, so the running balance comes out in
    // the same sequence each time.
    const QString colunaData = f.tipoData == TipoData::Pagamento ? QStringLiteral("M.MB_DATALACTO")
                                                                 : QStringLiteral("M.MB_DATAEFETIVA");
    switch (f.ordem) {
    case Ordem::Data:
        sql += QStringLiteral(" ORDER BY %1, M.MB_REGISTRO").arg(colunaData);
        break;
    // The document and value ranges narrow the rows themselves, so the balance moves only by the
    // movements inside them.
    case Ordem::Documento:
        sql +=
            QStringLiteral(" AND M.MB_DOCUMENTO BETWEEN :DOCINICIAL AND :DOCFINAL ORDER BY M.MB_DOCUMENTO, "
                           "M.MB_REGISTRO");
        break;
    case Ordem::Valor:
        sql += QStringLiteral(" AND M.MB_VALOR BETWEEN :VALORINICIAL AND :VALORFINAL ORDER BY M.MB_VALOR, "
                              "M.MB_REGISTRO");
        break;
    }
    QSqlQuery q = consultar(sql, valores(f));
    QList<Movimento> r;
    while (db::nextRow(q))
        r.append({q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                  q.value(3).toString().trimmed(), q.value(4).toDate(), q.value(5).toDate(),
                  q.value(6).toString().trimmed(), q.value(7).toString().trimmed(), decimal(q.value(8))});
    return r;
}

AccountStatement::Totais AccountStatement::pendentesDoPeriodo(const Filtro& f)
{
    Totais t;
    // The zero totals returned for the other date type make fechar() keep what the layout counted.
    if (f.tipoData != TipoData::Compensacao)
        return t;
    QSqlQuery q =
        consultar(QStringLiteral("SELECT M.MB_TIPO, CAST(SUM(M.MB_VALOR) AS NUMERIC(18,4)), COUNT(*) "
                                 "FROM BANCOMOV M WHERE M.CT_REGISTRO = :CONTA "
                                 "AND M.MB_DATALACTO BETWEEN :INICIO AND :FIM AND (%1 OR "
                                 "(M.MB_EFETIVADO = 'S' AND M.MB_DATAEFETIVA > :FIM)) "
                                 "GROUP BY M.MB_TIPO")
                      .arg(kPendente),
                  valores(f));
    while (db::nextRow(q)) {
        const Decimal soma = decimal(q.value(1));
        if (!(soma > Decimal()))
            continue;
        // Type 'C' takes money out, hence debits. Types other than 'C' and 'D' are left out here,
        // though contarPendente() counts them as credits.
        if (q.value(0).toString().trimmed() == QLatin1String("C")) {
            t.debitos = soma;
            t.quantidadeDebitos = q.value(2).toInt();
        } else if (q.value(0).toString().trimmed() == QLatin1String("D")) {
            t.creditos = soma;
            t.quantidadeCreditos = q.value(2).toInt();
        }
    }
    return t;
}

Decimal AccountStatement::saldoAnterior(int conta, const QDate& data)
{
    QSqlQuery q = consultar(QStringLiteral("SELECT SALDOFINAL FROM SP_SALDOCOMPENSADO(:DATA, :CONTA)"),
                            {{QStringLiteral("DATA"), data.startOfDay()}, {QStringLiteral("CONTA"), conta}});
    // When the procedure returns no row, the statement opens from zero.
    return db::nextRow(q) ? decimal(q.value(0)) : Decimal();
}

// Opening at 1000, a cleared 'C' of 300 gives a row balance of 700; a pending 'D' of 50 then
// leaves 700 untouched, shows zero in its own row and raises the real balance to 750.
AccountStatement::Extrato AccountStatement::resumido(const Filtro& f)
{
    Extrato e;
    // Fetched whether or not the period has movements: an empty statement
    // still opens from the balance in force.
    e.saldoAnterior = saldoAnterior(f.conta, f.inicio);
    Decimal saldo = e.saldoAnterior;
    const bool sem = f.tipoData == TipoData::Pagamento && f.pendentes == Pendentes::Sem;
    for (const Movimento& m : movimentos(f)) {
        Linha l;
        l.movimento = m;
        l.destaque = !compensadoAte(m, f.fim);
        bool mudou = false;
        // With Sem, a movement flagged 'S' moves the balance even when it cleared after the
        // period.
        if (m.efetivado == QLatin1String("S") && (compensadoAte(m, f.fim) || sem)) {
            saldo += saida(m) ? -m.valor : m.valor;
            mudou = true;
        } else {
            contarPendente(e.pendentes, m);
        }
        l.saldo = mudou ? saldo : Decimal();
        l.segundaDataEmBranco = compensadoDepois(m, f.fim);
        // The tests below only decide whether the row is listed; its amount has already gone into
        // the balance or the pending totals.
        bool imprime = true;
        if (sem && m.efetivado == QLatin1String("S"))
            imprime = compensadoAte(m, f.fim);
        if (f.tipoData == TipoData::Compensacao)
            imprime = m.efetivado == QLatin1String("S");
        if (imprime)
            e.linhas.append(l);
    }
    // Must follow the loop, since it overwrites pending totals that the loop is still adding to.
    fechar(e, pendentesDoPeriodo(f), saldo);
    return e;
}

AccountStatement::Extrato AccountStatement::detalhado(const Filtro& f)
{
    Extrato e;
    e.saldoAnterior = saldoAnterior(f.conta, f.inicio);
    // One row per cheque or document cleared on one date with one type, the
    // amounts summed; the row keeps its first movement's other columns.
    QList<Movimento> linhas;
    for (const Movimento& m : movimentos(f)) {
        // Two 'C' movements of 100 and 250 for cheque 1234 cleared on the same day become one row
        // of 350, later counted once. Pending ones merge as well, since two missing dates compare
        // equal; blank documents stay apart.
        auto mesma = std::find_if(linhas.begin(), linhas.end(), [&m](const Movimento& o) {
            return !m.documento.isEmpty() && o.documento == m.documento && o.efetiva == m.efetiva &&
                   o.tipo == m.tipo;
        });
        if (mesma != linhas.end())
            mesma->valor += m.valor;
        else
            linhas.append(m);
    }
    // By clearing date, pending rows (no date) first.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Movimento& a, const Movimento& b) {
        // The sort is stable, so rows with the same clearing date keep the order the query gave
        // them.
        if (a.efetiva.isValid() != b.efetiva.isValid())
            return !a.efetiva.isValid();
        return a.efetiva < b.efetiva;
    });
    const bool somente = f.tipoData == TipoData::Pagamento && f.pendentes == Pendentes::Somente;
    Decimal saldo = e.saldoAnterior;
    for (const Movimento& m : linhas) {
        Linha l;
        l.movimento = m;
        l.destaque = !compensadoAte(m, f.fim);
        const Decimal sinal = saida(m) ? -m.valor : m.valor;
        if (compensadoAte(m, f.fim)) {
            saldo += sinal;
        } else if (m.valor > Decimal()) {
            contarPendente(e.pendentes, m);
            // With Somente, pending amounts also run through the balance column.
            if (somente)
                saldo += sinal;
        }
        // Unlike resumido(), a row flagged 'S' shows the current balance even if its own amount
        // did not change it.
        l.saldo = m.efetivado == QLatin1String("S") ? saldo : Decimal();
        l.segundaDataEmBranco = compensadoDepois(m, f.fim);
        // Runs one query per row, using the entry date kept from the first merged movement.
        l.titulos = titulos(f, m);
        e.linhas.append(l);
    }
    fechar(e, pendentesDoPeriodo(f), saldo);
    return e;
}

}  // namespace kv::finance::bank
