/*
 * Compares payments and receipts per cost centre and month and arranges them as report lines.
 * gerar finds the centres with titles in the period, sums both sides month by month into d.meses,
 * then walks those rows to add level headers, centre headers, month lines and footers to d.linhas.
 * Throughout, tipo 1 means payables (FORTITULOS) and 2 receivables (CLITITULOS). The SQL helpers
 * share the parameter names INICIO, FIM and E, so a query built with condicaoDoLado has to be
 * bound with vincularLado.
 */
#include "finance/reports/CostCentreComparative.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "finance/reports/BoundInList.h"
#include "finance/reports/CostCentreLevels.h"

#include <QHash>

#include <algorithm>

namespace kv::finance::reports {

namespace {

using TipoComparativoCentro = LinhaComparativoCentro::Tipo;

// A day of a month, a day past its end being its last.
QDate diaDoMes(int dia, int mes, int ano)
{
    const QDate primeiro(ano, mes, 1);
    // Day 31 of February 2023 becomes the 28th. For an invalid month the upper bound is 1, since
    // std::clamp needs a range that is not reversed, and the returned date is invalid.
    return QDate(ano, mes, std::clamp(dia, 1, primeiro.isValid() ? primeiro.daysInMonth() : 1));
}

// The titles of one side meeting the window's choices between two days
// (:INICIO, :FIM), of the listed companies (:E0...).
QString condicaoDoLado(const MonthlyComparativeFilter& f, int tipo)
{
    const DataFluxo data = tipo == 1 ? f.dataPagar : f.dataReceber;
    const SituacaoFluxo baixa = tipo == 1 ? f.baixaPagar : f.baixaReceber;
    // The date kind is chosen per side, so payables may be placed by due date while receivables go
    // by payment date.
    QString c = QStringLiteral(" AND CAST(T.%1 AS DATE) BETWEEN :INICIO AND :FIM").arg(CashFlowCodes::colunaData(data));
    if (baixa == SituacaoFluxo::Abertos)
        c += QStringLiteral(" AND COALESCE(T.TI_BAIXADO, 'N') <> 'S'");
    else if (baixa == SituacaoFluxo::Quitados)
        c += QStringLiteral(" AND T.TI_BAIXADO = 'S'");
    return c + filtroIn(QStringLiteral("T.CECODEMP"), QStringLiteral("E"), f.empresas);
}

QString tabelaDoLado(int tipo)
{
    return tipo == 1 ? QStringLiteral("FORTITULOS") : QStringLiteral("CLITITULOS");
}

void vincularLado(db::DataSet& q, const MonthlyComparativeFilter& f, const QDate& inicio, const QDate& fim)
{
    q.setParam(QStringLiteral("INICIO"), inicio);
    q.setParam(QStringLiteral("FIM"), fim);
    // Prefix and list must be the same as in condicaoDoLado's filtroIn, or placeholders and values
    // would not match.
    vincularIn(q, QStringLiteral("E"), f.empresas);
}

// The sum of one side's titles of a cost centre (0: the titles without one)
// between two days.
Decimal somaDoMes(const MonthlyComparativeFilter& f, int tipo, int registro, const QDate& inicio, const QDate& fim)
{
    const QString centro = registro > 0 ? QStringLiteral(" AND T.DE_REGISTRO = :CENTRO")
                                        : QStringLiteral(" AND COALESCE(T.DE_REGISTRO, 0) = 0");
    // WHERE 1 = 1 lets the conditions that follow start with AND, and COALESCE turns the null sum
    // of no rows into 0.
    db::DataSet q(QStringLiteral("SELECT COALESCE(SUM(T.TI_VLRTITULO), 0) FROM %1 T WHERE 1 = 1").arg(tabelaDoLado(tipo)) +
                  centro + condicaoDoLado(f, tipo));
    if (registro > 0)
        q.setParam(QStringLiteral("CENTRO"), registro);
    vincularLado(q, f, inicio, fim);
    q.open();
    return q.field(0).asDecimal();
}

// A cost centre as the report names it: `codigo` holds CODCENTROCUSTO, from which the levels are
// cut, while `rotulo` shows DE_CODIGO and the description. Registro 0 stands for titles without a
// centre.
struct CentroComTitulos {
    int registro = 0;
    QString codigo, rotulo;
};

// The cost centres with titles of either side in the period, by code.
QList<CentroComTitulos> centrosDoPeriodo(const MonthlyComparativeFilter& f, int centro)
{
    QStringList partes;
    for (int tipo : {1, 2})
        partes << QStringLiteral("SELECT DISTINCT T.DE_REGISTRO, D.DE_CODIGO, D.CODCENTROCUSTO, D.DE_DESCRICAO FROM "
                                 "%1 T LEFT JOIN DEPARTAMENTOS D ON D.DE_REGISTRO = T.DE_REGISTRO WHERE "
                                 "COALESCE(T.DE_REGISTRO, 0) <> 0")
                          .arg(tabelaDoLado(tipo)) +
                      condicaoDoLado(f, tipo) + (centro > 0 ? QStringLiteral(" AND T.DE_REGISTRO = :CENTRO") : QString());
    // UNION merges a centre found on both sides into one row. Columns 3 and 1 are CODCENTROCUSTO
    // and DE_REGISTRO, so centres without a code come last.
    db::DataSet q(partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 3 NULLS LAST, 1"));
    vincularLado(q, f, CostCentreComparative::inicioDoPeriodo(f), CostCentreComparative::fimDoPeriodo(f));
    if (centro > 0)
        q.setParam(QStringLiteral("CENTRO"), centro);
    q.open();
    QList<CentroComTitulos> r;
    for (q.first(); !q.eof(); q.next())
        r << CentroComTitulos{q.field(0).asInteger(), q.field(2).asString().trimmed(),
                              q.field(1).asString().trimmed() + QStringLiteral(" - ") + q.field(3).asString().trimmed()};
    return r;
}

}  // namespace

// Sets one of the two results and leaves the other at its default: payments of 300 against
// receipts of 500 give a superavit of 200, and equal sums give a superavit of 0.
SaldoCentroCusto SaldoCentroCusto::de(const Decimal& pagamentos, const Decimal& recebimentos)
{
    SaldoCentroCusto s{pagamentos, recebimentos, {}, {}};
    if (recebimentos >= pagamentos)
        s.superavit = recebimentos - pagamentos;
    else
        s.deficit = pagamentos - recebimentos;
    return s;
}

namespace CostCentreComparative {

QDate inicioDoPeriodo(const MonthlyComparativeFilter& f)
{
    return diaDoMes(f.diaInicial, f.mesInicial, f.anoInicial);
}

QDate fimDoPeriodo(const MonthlyComparativeFilter& f)
{
    return diaDoMes(f.diaFinal, f.mesFinal, f.anoFinal);
}

// Sums one side over the whole period for the centres whose code starts with the prefix,
// sub-centres included. A blank prefix returns zero at once, as every code starts with an empty
// text.
Decimal somarTitulos(const MonthlyComparativeFilter& f, const QString& prefixo, int tipo)
{
    if (prefixo.trimmed().isEmpty())
        return {};
    db::DataSet q(QStringLiteral("SELECT COALESCE(SUM(T.TI_VLRTITULO), 0) FROM %1 T LEFT JOIN DEPARTAMENTOS D ON "
                                 "D.DE_REGISTRO = T.DE_REGISTRO WHERE D.CODCENTROCUSTO STARTING WITH :PREFIXO")
                      .arg(tabelaDoLado(tipo)) +
                  condicaoDoLado(f, tipo));
    q.setParam(QStringLiteral("PREFIXO"), prefixo.trimmed());
    vincularLado(q, f, inicioDoPeriodo(f), fimDoPeriodo(f));
    q.open();
    return q.field(0).asDecimal();
}

ComparativoCentroCustoData gerar(const MonthlyComparativeFilter& f, int centro, const QString& mascara)
{
    QList<CentroComTitulos> centros = centrosDoPeriodo(f, centro);
    // Without a chosen centre, titles that have none get a group of their own, placed last.
    if (centro <= 0)
        centros << CentroComTitulos{0, {}, QStringLiteral("Nenhum")};

    ComparativoCentroCustoData d;
    Decimal pagos, recebidos;
    // GerarMesesCentroCusto and SomarMesCentroCusto: a row per month with
    // any payment or receipt.
    for (const CentroComTitulos& c : centros) {
        // Walks the calendar months, trimming the first and last to the chosen days: 15 November
        // to 10 February gives 15-30 November, all of December and January, and 1-10 February.
        // Every step runs two queries per centre, so 20 centres over 12 months cost 480.
        for (int ano = f.anoInicial, mes = f.mesInicial; ano < f.anoFinal || (ano == f.anoFinal && mes <= f.mesFinal);) {
            const bool primeiro = ano == f.anoInicial && mes == f.mesInicial;
            const bool ultimo = ano == f.anoFinal && mes == f.mesFinal;
            const QDate inicio = primeiro ? inicioDoPeriodo(f) : QDate(ano, mes, 1);
            const QDate fim = ultimo ? fimDoPeriodo(f) : diaDoMes(31, mes, ano);
            const Decimal p = somaDoMes(f, 1, c.registro, inicio, fim), r = somaDoMes(f, 2, c.registro, inicio, fim);
            // A month whose two sums are both zero or negative gets no row.
            if (p > Decimal() || r > Decimal()) {
                MesCentroCusto m;
                m.registro = c.registro;
                m.centroCusto = c.rotulo;
                m.codCentroCusto = c.codigo;
                m.mesAno = NomeDoMes(mes) + QLatin1Char('/') + QString::number(ano);
                if (p > Decimal())
                    m.pagamentos = p;
                if (r > Decimal())
                    m.recebimentos = r;
                // A side left unset counts as 0 here and in the totals, so d.total agrees with the
                // month rows even where a sum was negative.
                const Decimal pv = m.pagamentos.value_or(Decimal()), rv = m.recebimentos.value_or(Decimal());
                if (rv < pv)
                    m.deficit = pv - rv;
                else
                    m.superavit = rv - pv;
                d.meses << m;
                pagos += pv;
                recebidos += rv;
            }
            if (++mes > 12) {
                mes = 1;
                ++ano;
            }
        }
    }
    d.total = SaldoCentroCusto::de(pagos, recebidos);

    // The bands: level headers when their grouping changes, a header per
    // cost centre, its months, and the footer of one without a code.
    const NiveisCentroCusto niveis = NiveisCentroCusto::daMascara(mascara);
    QHash<QString, SaldoCentroCusto> somas;
    // Balances are kept by prefix, because centres under the same parent ask for the same one and
    // each miss costs two queries.
    const auto saldoDoPrefixo = [&](const QString& prefixo) {
        const auto it = somas.constFind(prefixo);
        if (it != somas.constEnd())
            return *it;
        const SaldoCentroCusto s =
            SaldoCentroCusto::de(somarTitulos(f, prefixo, 1), somarTitulos(f, prefixo, 2));
        somas.insert(prefixo, s);
        return s;
    };
    QString gruposNivel[2];
    for (int i = 0; i < d.meses.size(); ++i) {
        const MesCentroCusto& m = d.meses[i];
        // The months of a centre lie next to each other in d.meses, so comparing with the previous
        // row is enough to find where a centre starts.
        const bool novoCentro = i == 0 || d.meses[i - 1].registro != m.registro;
        if (novoCentro) {
            bool mudou = false;
            for (int n = 1; n <= 2; ++n) {
                const QString valor =
                    m.codCentroCusto.isEmpty() || n > niveis.niveis() ? QString() : niveis.grupo(m.codCentroCusto, n);
                // Once level 1 changes, `mudou` stays set and level 2 gets a header too, even if
                // its own group text is unchanged.
                mudou = mudou || valor != gruposNivel[n - 1];
                // Stored before the skip below, so a centre without a code clears the groups and
                // the next coded one gets its level headers again.
                gruposNivel[n - 1] = valor;
                if (valor.isEmpty() || !mudou)
                    continue;
                const CentroPorCodigo pai = centroPorCodigo(niveis.codigoPai(m.codCentroCusto, n));
                LinhaComparativoCentro l{TipoComparativoCentro::Nivel, n, pai.codigo, pai.descricao, {}, {}};
                // The level's balance comes from its prefix, not from the rows listed, so it
                // covers all centres under it even when the report was asked for a single one.
                l.saldo = saldoDoPrefixo(NiveisCentroCusto::prefixo(m.codCentroCusto, n));
                d.linhas << l;
            }
            LinhaComparativoCentro l{TipoComparativoCentro::Centro, 0, m.codCentroCusto, m.centroCusto, {}, {}};
            // Without a code there is no prefix to sum by; the balance then goes in the footer
            // after the centre's months.
            if (!m.codCentroCusto.isEmpty())
                l.saldo = saldoDoPrefixo(m.codCentroCusto);
            d.linhas << l;
        }
        d.linhas << LinhaComparativoCentro{TipoComparativoCentro::Mes, 0, {}, m.mesAno, m, {}};
        // The size test comes first, so the row after the last is not read.
        const bool fimDoCentro = i + 1 == d.meses.size() || d.meses[i + 1].registro != m.registro;
        if (fimDoCentro && m.codCentroCusto.isEmpty()) {
            Decimal p, r;
            // Walks back from the centre's last month to its first, adding up the rows already
            // built instead of querying again.
            for (int k = i; k >= 0 && d.meses[k].registro == m.registro; --k) {
                p += d.meses[k].pagamentos.value_or(Decimal());
                r += d.meses[k].recebimentos.value_or(Decimal());
            }
            LinhaComparativoCentro rodape{TipoComparativoCentro::Rodape, 0, {}, {}, {}, {}};
            rodape.saldo = SaldoCentroCusto::de(p, r);
            d.linhas << rodape;
        }
    }
    return d;
}

}  // namespace CostCentreComparative

}  // namespace kv::finance::reports
