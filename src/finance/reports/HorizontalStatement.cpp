/*
 * Reads the stored results of a horizontal analysis and prepares what its statements show: lines
 * of twelve column sums, the companies involved, the codes to choose from, column labels and chart
 * points. The kind of analysis selects the table and column names, from which the queries are put
 * together. Results are limited to one execution code and to the companies and codes captured
 * under it, so the run has to be finished before linhas or empresas is called. Dates travel as a
 * flat list of texts, initial and final day of each column in turn.
 */
#include "finance/reports/HorizontalStatement.h"

#include "db/DataSet.h"

namespace kv::finance::reports {

// Adds all columns, negative ones included, which pontos leaves out.
Decimal HorizontalLine::total() const
{
    Decimal t;
    for (const Decimal& c : colunas)
        t += c;
    return t;
}

// Pads both numbers to three digits: group 1, item 7 begins "001.007-". The description is
// inserted last, so a percent sign followed by a digit inside it is not taken for a marker.
QString CodigoHorizontal::texto() const
{
    return QStringLiteral("%1.%2-%3")
        .arg(cod1, 3, 10, QLatin1Char('0'))
        .arg(cod2, 3, 10, QLatin1Char('0'))
        .arg(descricao);
}

namespace HorizontalStatement {

namespace {

const QString kFormatoDataHorizontal = QStringLiteral("dd/MM/yyyy");

// The names one kind's result table and codes use.
struct TabelaHorizontal {
    const char* resultado;
    const char* cod1;
    // Being null also decides the shape of the queries: lines are then matched by the first code
    // alone and read with a second code of 0.
    const char* cod2;  // none: single codes
    const char* codigos;
    const char* descricaoCodigo;
};

// Customers and suppliers use the names after the switch. They have no table of codes, hence the
// null entries.
TabelaHorizontal tabelaHorizontal(HorizontalKind k)
{
    switch (k) {
    case HorizontalKind::Despesa:
        return {"DEMONSTRATIVO_HORIZ", "DS_COD1", "DS_COD2", "DESPESAS", "DS_DESC1"};
    case HorizontalKind::Receita:
        return {"DEMONSTRATIVO_HORIZ_RECEITA", "RE_COD1", "RE_COD2", "RECEITAS", "RE_DESC1"};
    case HorizontalKind::CliFor:
        break;
    }
    return {"DEMONSTRATIVO_HORIZ_CLI_FOR", "CFCODIGO", nullptr, nullptr, nullptr};
}

// The marker %1 appears twice and one argument fills both, so column 1 reads SUM(H.COLUNA_01) AS
// COLUNA_01. The alias lets linhas fetch the sum by the stored column's name.
QString somasHorizontais()
{
    QStringList s;
    for (int n = 1; n <= 12; ++n)
        s << QStringLiteral("SUM(H.COLUNA_%1) AS COLUNA_%1").arg(n, 2, 10, QLatin1Char('0'));
    return s.join(QStringLiteral(", "));
}

// The rows of the run's own captured companies and codes: an item pair
// passes as a pair (group 1 item 7 is not group 1 with another group's
// item 7); the row of a group, captured with item 0 (or none), as itself.
QString filtroHorizontal(const TabelaHorizontal& t, bool grupos)
{
    // The captures are tested with EXISTS and not joined, so a company or code captured twice does
    // not double the sums.
    QString w = QStringLiteral(" WHERE H.CODIGO_EXECUCAO = :CODIGO "
                               "AND EXISTS (SELECT 1 FROM CAPTURA_EMPRESA K WHERE K.CODIGO_EXECUCAO = :CODIGO "
                               "AND K.CECODEMP = H.CECODEMP) ");
    if (!t.cod2 || grupos)
        w += QStringLiteral("AND EXISTS (SELECT 1 FROM CAPTURA_CODIGO C WHERE C.CODIGO_EXECUCAO = :CODIGO "
                            "AND C.CODIGO_1 = H.%1) ")
                 .arg(QLatin1String(t.cod1));
    else
        w += QStringLiteral("AND EXISTS (SELECT 1 FROM CAPTURA_CODIGO C WHERE C.CODIGO_EXECUCAO = :CODIGO "
                            "AND C.CODIGO_1 = H.%1 AND COALESCE(C.CODIGO_2, 0) = H.%2) ")
                 .arg(QLatin1String(t.cod1), QLatin1String(t.cod2));
    return w;
}

}  // namespace

// Column n, from 0, takes texts 2n and 2n + 1. Missing or unreadable texts become invalid dates,
// and the result has twelve pairs whatever the length of the list.
QList<QPair<QDate, QDate>> colunasDasDatas(const QStringList& datas)
{
    QList<QPair<QDate, QDate>> r;
    for (int n = 0; n < 12; ++n)
        r << qMakePair(QDate::fromString(datas.value(2 * n).trimmed(), kFormatoDataHorizontal),
                       QDate::fromString(datas.value(2 * n + 1).trimmed(), kFormatoDataHorizontal));
    return r;
}

// Gives 24 texts in the order colunasDasDatas expects. The last day comes from the calendar, so
// February 2024 ends on 29/02/2024.
QStringList datasDoAno(int ano)
{
    QStringList r;
    for (int m = 1; m <= 12; ++m) {
        const QDate primeiro(ano, m, 1);
        r << primeiro.toString(kFormatoDataHorizontal)
          << QDate(ano, m, primeiro.daysInMonth()).toString(kFormatoDataHorizontal);
    }
    return r;
}

// Columns count from 1 here: column 3 reads texts 4 and 5.
QString rotuloColuna(const QStringList& datas, int coluna)
{
    return datas.value(2 * (coluna - 1)) + QString::fromUtf8(" à ") + datas.value(2 * (coluna - 1) + 1);
}

QString descricao(const QString& situacao, const QString& nivel, bool porEmpresa)
{
    return situacao + QLatin1Char('/') + nivel + (porEmpresa ? QStringLiteral(" por Empresa") : QString());
}

// With an empty company the sums run over all captured companies and the lines carry no company;
// otherwise they cover that one alone.
QList<HorizontalLine> linhas(const HorizontalChoices& e, const QString& empresa)
{
    const TabelaHorizontal t = tabelaHorizontal(e.tipo);
    const QString daEmpresa = empresa.isEmpty() ? QString() : QStringLiteral("AND H.CECODEMP = :EMPRESA ");
    QString sql;
    // A kind without a second code takes the other branch even when groups are asked for.
    if (t.cod2 && e.grupos) {
        // The group's own row (item 0) in the codes of the company whose
        // codes the row's company uses; a group without one keeps the
        // row's description.
        sql = QStringLiteral("SELECT H.%1 AS COD1, 0 AS COD2, COALESCE(D.%3, H.DESCRICAO, '') AS DESCRICAO, %4 "
                             "FROM %5 H LEFT JOIN EMPRESAS E ON E.CECODEMP = H.CECODEMP "
                             "LEFT JOIN %2 D ON D.CECODEMP = COALESCE(NULLIF(TRIM(E.EM_RECDESPCOD), ''), "
                             "H.CECODEMP) AND D.%1 = H.%1 AND D.%6 = 0 ")
                  .arg(QLatin1String(t.cod1), QLatin1String(t.codigos), QLatin1String(t.descricaoCodigo),
                       somasHorizontais(), QLatin1String(t.resultado), QLatin1String(t.cod2)) +
              filtroHorizontal(t, true) + daEmpresa + QStringLiteral("GROUP BY 1, 2, 3 ORDER BY 3, 1");
    } else {
        // The description is part of the grouping, so one code stored with two descriptions gives
        // two lines. Lines come out by description first, then by code.
        sql = QStringLiteral("SELECT H.%1 AS COD1, %2 AS COD2, COALESCE(H.DESCRICAO, '') AS DESCRICAO, %3 FROM %4 H ")
                  .arg(QLatin1String(t.cod1),
                       t.cod2 ? QStringLiteral("H.") + QLatin1String(t.cod2) : QStringLiteral("0"),
                       somasHorizontais(), QLatin1String(t.resultado)) +
              filtroHorizontal(t, false) + daEmpresa + QStringLiteral("GROUP BY 1, 2, 3 ORDER BY 3, 1, 2");
    }
    db::DataSet q(sql);
    q.setParam(QStringLiteral("CODIGO"), e.codigoExecucao);
    // The parameter exists in the statement just when daEmpresa added its condition, so both must
    // test the same thing.
    if (!empresa.isEmpty())
        q.setParam(QStringLiteral("EMPRESA"), empresa);
    q.open();
    QList<HorizontalLine> r;
    for (q.first(); !q.eof(); q.next()) {
        HorizontalLine l;
        l.empresa = empresa;
        l.cod1 = q.field(QStringLiteral("COD1")).asInteger();
        l.cod2 = q.field(QStringLiteral("COD2")).asInteger();
        l.descricao = q.field(QStringLiteral("DESCRICAO")).asString().trimmed();
        // The array counts from 0 and the table's columns from 01, hence n + 1.
        for (int n = 0; n < 12; ++n)
            l.colunas[n] = q.field(QStringLiteral("COLUNA_%1").arg(n + 1, 2, 10, QLatin1Char('0'))).asDecimal();
        r << l;
    }
    return r;
}

// Lists companies that were captured and also have result rows, so a captured company without
// results is left out. Sorting by name falls back on the code to keep equal names in a fixed
// order.
QList<HorizontalCompany> empresas(const HorizontalChoices& e, bool porRazao)
{
    const TabelaHorizontal t = tabelaHorizontal(e.tipo);
    db::DataSet q(QStringLiteral("SELECT E.CECODEMP, E.EM_RAZAO FROM EMPRESAS E WHERE EXISTS (SELECT 1 FROM %1 H "
                                 "WHERE H.CODIGO_EXECUCAO = :CODIGO AND H.CECODEMP = E.CECODEMP) AND EXISTS "
                                 "(SELECT 1 FROM CAPTURA_EMPRESA K WHERE K.CODIGO_EXECUCAO = :CODIGO AND "
                                 "K.CECODEMP = E.CECODEMP) ORDER BY %2")
                      .arg(QLatin1String(t.resultado),
                           porRazao ? QStringLiteral("E.EM_RAZAO, E.CECODEMP") : QStringLiteral("E.CECODEMP")));
    q.setParam(QStringLiteral("CODIGO"), e.codigoExecucao);
    q.open();
    QList<HorizontalCompany> r;
    for (q.first(); !q.eof(); q.next())
        r << HorizontalCompany{q.field(QStringLiteral("CECODEMP")).asString().trimmed(),
                               q.field(QStringLiteral("EM_RAZAO")).asString().trimmed()};
    return r;
}

// Needs expenses or revenues, the kinds that have a table of codes. Even with grupos the result
// holds items, not groups: it then keeps those whose group has a row of its own, the one with item
// 0.
QList<QPair<int, std::optional<int>>> todosOsItens(HorizontalKind k, bool grupos)
{
    const TabelaHorizontal t = tabelaHorizontal(k);
    QString sql = QStringLiteral("SELECT DISTINCT I.%1, I.%2 FROM %3 I WHERE I.%2 <> 0 ")
                      .arg(QLatin1String(t.cod1), QLatin1String(t.cod2), QLatin1String(t.codigos));
    if (grupos)
        sql += QStringLiteral("AND EXISTS (SELECT 1 FROM %1 G WHERE G.%2 = I.%2 AND G.%3 = 0) ")
                   .arg(QLatin1String(t.codigos), QLatin1String(t.cod1), QLatin1String(t.cod2));
    db::DataSet q(sql + QStringLiteral("ORDER BY 1, 2"));
    q.open();
    QList<QPair<int, std::optional<int>>> r;
    for (q.first(); !q.eof(); q.next())
        r << qMakePair(q.field(0).asInteger(), std::optional<int>(q.field(1).asInteger()));
    return r;
}

// Item 0 is the group's own row and is left out. DISTINCT merges an item that several companies
// share. As above, the kind must have a table of codes.
QList<QPair<int, std::optional<int>>> itensDoGrupo(HorizontalKind k, int grupo)
{
    const TabelaHorizontal t = tabelaHorizontal(k);
    db::DataSet q(QStringLiteral("SELECT DISTINCT %1, %2 FROM %3 WHERE %1 = :GRUPO AND %2 <> 0 ORDER BY 2")
                      .arg(QLatin1String(t.cod1), QLatin1String(t.cod2), QLatin1String(t.codigos)));
    q.setParam(QStringLiteral("GRUPO"), grupo);
    q.open();
    QList<QPair<int, std::optional<int>>> r;
    for (q.first(); !q.eof(); q.next())
        r << qMakePair(q.field(0).asInteger(), std::optional<int>(q.field(1).asInteger()));
    return r;
}

QList<CodigoHorizontal> receitas(bool grupos, const QStringList& empresas, std::optional<int> numero)
{
    QList<CodigoHorizontal> r;
    // Without companies the IN list would be empty, which is not valid SQL.
    if (empresas.isEmpty())
        return r;
    // Each company gets its own parameter, :E0, :E1 and so on, so the codes are bound as values
    // and the markers must be numbered alike in both loops.
    QStringList marcas;
    for (int i = 0; i < empresas.size(); ++i)
        marcas << QStringLiteral(":E%1").arg(i);
    // Nothing is merged here: a code that two companies have comes out twice, next to each other.
    db::DataSet q(QStringLiteral("SELECT RE_COD1, RE_COD2, RE_DESC1 FROM SP_VW_RECEITAS WHERE RE_COD2 %1 0 %2 AND "
                                 "CECODEMP IN (%3) ORDER BY RE_COD1, RE_COD2, CECODEMP")
                      .arg(grupos ? QStringLiteral("=") : QStringLiteral("<>"),
                           numero ? QStringLiteral("AND RE_COD1 = :GRUPO AND RE_COD2 = :ITEM") : QString(),
                           marcas.join(QStringLiteral(", "))));
    for (int i = 0; i < empresas.size(); ++i)
        q.setParam(QStringLiteral("E%1").arg(i), empresas[i]);
    // The number joins group and item, the item in the last three digits: 5012 means group 5, item
    // 12. When groups are listed the item must be 0, so group 5 is found by 5000 and not by 5.
    if (numero) {
        q.setParam(QStringLiteral("GRUPO"), *numero / 1000);
        q.setParam(QStringLiteral("ITEM"), *numero % 1000);
    }
    q.open();
    for (q.first(); !q.eof(); q.next())
        r << CodigoHorizontal{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString().trimmed()};
    return r;
}

// Columns of zero or less give no point, so the list can be shorter than twelve or empty. The
// label keeps each remaining point tied to its period.
QList<QPair<QString, Decimal>> pontos(const HorizontalLine& linha, const QStringList& datas)
{
    QList<QPair<QString, Decimal>> r;
    for (int n = 0; n < 12; ++n)
        if (linha.colunas[n] > Decimal())
            r << qMakePair(rotuloColuna(datas, n + 1), linha.colunas[n]);
    return r;
}

}  // namespace HorizontalStatement

}  // namespace kv::finance::reports
