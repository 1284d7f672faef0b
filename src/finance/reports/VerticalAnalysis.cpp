/*
 * Reads one run's stored rows and builds from them the totals that the vertical layouts print.
 * lerAnaliseVertical queries the sums, turns them into keyed rows and consolidates them twice:
 * once with the company as first key, once with that key cleared. Each pass relies on the sorted
 * order that ConsolidarValores returns, opening a new company or group when the key changes.
 * DescricoesVerticais is loaded before the passes and supplies the texts.
 */
#include "finance/reports/VerticalAnalysis.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/reports/BoundInList.h"
#include "db/DataSet.h"
#include "ui/NumberMask.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <optional>

namespace kv::finance::reports {

namespace {

// Group 1 and item 4 give "001.004"; item 0 stands for the group itself, "001.000". The padding
// makes text order equal number order for values from 0 to 999, which the sort by keys depends on.
QString codigoVertical(int g, int i)
{
    return QStringLiteral("%1.%2").arg(g, 3, 10, QLatin1Char('0')).arg(i, 3, 10, QLatin1Char('0'));
}

}  // namespace

DescricoesVerticais::DescricoesVerticais(bool receitas)
{
    db::DataSet q(receitas ? QStringLiteral("SELECT CECODEMP, RE_COD1, RE_COD2, RE_DESC1 FROM SP_VW_RECEITAS "
                                            "ORDER BY CECODEMP")
                           : QStringLiteral("SELECT CECODEMP, DS_COD1, DS_COD2, DS_DESC1 FROM SP_VW_DESPESAS "
                                            "ORDER BY CECODEMP"));
    q.open();
    // Each text is stored under "company|code", and the first one met for a code also goes into
    // qualquer_. As the query is ordered by CECODEMP, that fallback comes from the lowest company
    // code having it, even when its text is blank.
    for (q.first(); !q.eof(); q.next()) {
        const QString empresa = q.field(0).asString().trimmed();
        const QString chave = codigoVertical(q.field(1).asInteger(), q.field(2).asInteger());
        const QString texto = q.field(3).asString().trimmed();
        porEmpresa_.insert(empresa + QLatin1Char('|') + chave, texto);
        if (!qualquer_.contains(chave))
            qualquer_.insert(chave, texto);
    }
    db::DataSet e(QStringLiteral("SELECT CECODEMP, EM_RECDESPCOD FROM EMPRESAS"));
    e.open();
    for (e.first(); !e.eof(); e.next()) {
        const QString codigos = e.field(1).asString().trimmed();
        codigos_.insert(e.field(0).asString().trimmed(), codigos.isEmpty() ? e.field(0).asString().trimmed() : codigos);
    }
}

// A company absent from EMPRESAS is taken to use its own codes.
QString DescricoesVerticais::codigosDe(const QString& empresa) const
{
    return codigos_.value(empresa, empresa);
}

// The fallback depends on the key being absent, not on its text: a blank description of the
// company's own is returned as it is. A code that no company has gives an empty string.
QString DescricoesVerticais::descricao(const QString& empresaCodigos, int g, int i) const
{
    const QString chave = codigoVertical(g, i);
    const auto it = porEmpresa_.constFind(empresaCodigos + QLatin1Char('|') + chave);
    return it != porEmpresa_.constEnd() ? *it : qualquer_.value(chave);
}

QString VerticalItem::codigo() const
{
    return codigoVertical(cod1, cod2);
}

QString VerticalGroup::codigo() const
{
    return codigoVertical(cod1, 0);
}

QList<LinhaConsolidada> ConsolidarValores(QList<LinhaConsolidada> linhas)
{
    // The sort is stable, so rows with equal keys keep their incoming order, and that order
    // decides which one is the last and supplies the columns.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaConsolidada& a, const LinhaConsolidada& b) {
        return std::tie(a.chave1, a.chave2, a.chave3) < std::tie(b.chave1, b.chave2, b.chave3);
    });
    QList<LinhaConsolidada> r;
    for (const LinhaConsolidada& l : linhas) {
        // Rounding comes before adding, so two values of 0.00004 sum to 0, not to 0.0001.
        const Decimal v = l.valor.rounded(4);
        if (!r.isEmpty() && r.last().chave1 == l.chave1 && r.last().chave2 == l.chave2 &&
            r.last().chave3 == l.chave3) {
            // The sum is taken before the row is replaced, because the assignment overwrites valor
            // as well as the columns.
            const Decimal soma = r.last().valor + v;
            r.last() = l;
            r.last().valor = soma;
        } else {
            r << l;
            r.last().valor = v;
        }
    }
    return r;
}

QString percentualVertical(const Decimal& valor, const Decimal& base)
{
    // Multiplying by 100 first leaves the four places to the percentage itself: 1 of 3 gives
    // 33.3333, printed as "33,33%". The test on base also keeps a zero from reaching the division.
    const Decimal p = base > Decimal() ? (valor * 100).divided(base, 4) : Decimal();
    return ui::formatNumber(p, QStringLiteral("#,###,##0.00")) + QLatin1Char('%');
}

VerticalAnalysisData lerAnaliseVertical(const VerticalChoices& e)
{
    const QString c1 = e.receitas ? QStringLiteral("RE_COD1") : QStringLiteral("DS_COD1");
    const QString c2 = e.receitas ? QStringLiteral("RE_COD2") : QStringLiteral("DS_COD2");
    db::DataSet q;
    QString sql = QStringLiteral("SELECT CECODEMP, MAX(EM_RAZAO) AS EM_RAZAO, %1 AS COD1, %2 AS COD2, SUM(VALOR) AS "
                                 "VALOR FROM %3 WHERE CODIGO_EXECUCAO = :CODIGO")
                      .arg(c1, c2,
                           e.receitas ? QStringLiteral("ANALISE_VERTICAL_RECEITA")
                                      : QStringLiteral("ANALISE_VERTICAL_DESPESA"));
    // The prefixes E, G and C and their lists must be the same here and in the vincularIn calls
    // below, so that each placeholder gets its value. Cost centres are filtered and bound for
    // expenses only.
    sql += filtroIn(QStringLiteral("CECODEMP"), QStringLiteral("E"), e.empresas);
    sql += filtroIn(c1, QStringLiteral("G"), e.grupos);
    if (!e.receitas)
        sql += filtroIn(QStringLiteral("DE_REGISTRO"), QStringLiteral("C"), e.centros);
    q.setSql(sql + QStringLiteral(" GROUP BY CECODEMP, %1, %2").arg(c1, c2));
    q.setParam(QStringLiteral("CODIGO"), e.codigoExecucao);
    vincularIn(q, QStringLiteral("E"), e.empresas);
    vincularIn(q, QStringLiteral("G"), e.grupos);
    if (!e.receitas)
        vincularIn(q, QStringLiteral("C"), e.centros);
    q.open();

    QList<LinhaConsolidada> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaConsolidada l;
        l.chave1 = q.field(QStringLiteral("CECODEMP")).asString().trimmed();
        const int g = q.field(QStringLiteral("COD1")).asInteger(), i = q.field(QStringLiteral("COD2")).asInteger();
        // The keys are text for sorting; the plain numbers travel in colunas and are read back
        // from there after consolidation.
        l.chave2 = codigoVertical(g, 0);
        l.chave3 = codigoVertical(g, i);
        l.valor = q.field(QStringLiteral("VALOR")).asDecimal();
        l.colunas = {{QStringLiteral("EM_RAZAO"), q.field(QStringLiteral("EM_RAZAO")).asString().trimmed()},
                     {QStringLiteral("G"), g},
                     {QStringLiteral("I"), i}};
        linhas << l;
    }
    const DescricoesVerticais descricoes(e.receitas);
    const ConfiguracaoEmpresa& config = configuracaoEmpresa();
    // The company whose codes the current company uses, or the current company itself when none is
    // set.
    const QString atual = config.EM_RECDESPCOD.trimmed().isEmpty() ? config.CECODEMP : config.EM_RECDESPCOD.trimmed();
    // With one company chosen, the joint items are described from that company's codes, while the
    // joint groups below still use the current company's.
    const QString dosItens = e.empresas.size() == 1 ? descricoes.codigosDe(e.empresas.first()) : atual;

    VerticalAnalysisData d;
    // Per company, group and item.
    for (const LinhaConsolidada& l : ConsolidarValores(linhas)) {
        // The grand total is added up in this pass only; the second pass goes through the same
        // rows again and would double it.
        d.totalGeral += l.valor;
        if (d.empresas.isEmpty() || d.empresas.last().codigo != l.chave1)
            d.empresas << VerticalCompany{l.chave1, l.colunas.value(QStringLiteral("EM_RAZAO")).toString(), {}, {}};
        VerticalCompany& emp = d.empresas.last();
        const int g = l.colunas.value(QStringLiteral("G")).toInt(), i = l.colunas.value(QStringLiteral("I")).toInt();
        const QString codigos = descricoes.codigosDe(emp.codigo);
        emp.total += l.valor;
        // Comparing with the last group is enough because the rows arrive sorted. A new company
        // starts with no groups, so the same group number in the next company opens a group of its
        // own.
        if (emp.grupos.isEmpty() || emp.grupos.last().cod1 != g)
            emp.grupos << VerticalGroup{g, descricoes.descricao(codigos, g, 0), {}, {}};
        emp.grupos.last().total += l.valor;
        if (e.detalhamento)
            emp.grupos.last().itens << VerticalItem{g, i, descricoes.descricao(codigos, g, i), l.valor};
    }
    // Every company together, by group and item.
    QList<LinhaConsolidada> juntas = linhas;
    // With the company key blank, equal codes of different companies become one row: 10 and 15
    // under 001.004 give a single 25.
    for (LinhaConsolidada& l : juntas)
        l.chave1.clear();
    for (const LinhaConsolidada& l : ConsolidarValores(juntas)) {
        const int g = l.colunas.value(QStringLiteral("G")).toInt(), i = l.colunas.value(QStringLiteral("I")).toInt();
        if (d.grupos.isEmpty() || d.grupos.last().cod1 != g)
            d.grupos << VerticalGroup{g, descricoes.descricao(atual, g, 0), {}, {}};
        // The group total grows with every row, whether or not its items are kept, so hiding the
        // detail changes no total.
        d.grupos.last().total += l.valor;
        if (e.detalhamento)
            d.grupos.last().itens << VerticalItem{g, i, descricoes.descricao(dosItens, g, i), l.valor};
    }
    return d;
}

}  // namespace kv::finance::reports
