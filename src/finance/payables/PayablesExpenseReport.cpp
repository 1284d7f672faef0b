/*
 * Builds the payables report by expense or by cost centre, from the SQL text to the rendered
 * document. linhas() takes its statement from consulta(), which combines the conditions of
 * montarWhere() and the positions of montarOrderBy() with one or two select blocks, then runs it
 * and hands the rows to marcar(). That step adds the CONTA, MARCA and GRUPO fields that
 * relatorio() uses for totals, marks and group breaks, so rows must pass through it before
 * rendering. The select's column order, the sort and the group key depend on one another. No state
 * is kept between calls: filter, parameters and rows travel as arguments.
 */
#include "finance/payables/PayablesExpenseReport.h"

#include "finance/payables/PayablesReportBands.h"
#include "ui/BandedReport.h"

#include <QHash>

namespace kv::finance::payables {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;
using Sel = PayablesReportFilter::Selection;
using Ord = PayablesReportFilter::Order;
namespace B = PayablesReportBands;

// Any selection other than Despesa is handled as the cost-centre layout, here and in the sort, the
// marking and the printing.
bool modoDespesa(const PayablesReportFilter& f)
{
    return f.selecao == Sel::Despesa;
}

// `relacao`: the related apportioned parts alone; otherwise every line, once
// per apportioned part when it has any.
QString blocoDeDespesas(const PayablesReportFilter& f, QVariantMap& params, bool relacao, const QString& onde)
{
    // montarOrderBy() refers to these columns by position: 3 is CECODEMP, 12 TI_REGISTRO, 20 and
    // 21 the expense numbers, 22 DS_DESC1, 25 DE_CODIGO. A column inserted or moved before one of
    // them changes the sort without an SQL error, so add new ones at the end. A cost-centre number
    // of 0 on the title counts as missing, and DE_REGISTRO comes out as 0 when neither the part
    // nor the title has one; marcar() tests for that 0.
    QString s = QStringLiteral(
        "select distinct t.TI_DUPLICATA, t.CFCODIGO, t.CECODEMP, t.TI_DTAEMISSAO, t.TI_DTAVENCIMENTO, "
        "t.TI_DTABAIXA, co.CT_CODIGO, tip.TP_CODIGO, forn.FO_FANTASIA, forn.FO_REGISTRO, forn.FO_REDUZIDO, "
        "t.TI_REGISTRO, e.EM_RAZAO, forn.FO_RAZAO, t.TI_VLRJUROS, t.TI_VLRMULTA, t.TI_VLRDESCONTO, "
        "t.TI_BAIXADO, "
        "t.TI_REGISTRO as TI_REGISTRO2, ds.DS_COD1, ds.DS_COD2, ds.DS_DESC1, t.TI_CHEQUE, "
        "coalesce(rt.DE_REGISTRO, nullif(t.DE_REGISTRO, 0), 0) as DE_REGISTRO, "
        "coalesce(cast(dp.DE_CODIGO as varchar(10)), '') as DE_CODIGO, "
        "coalesce(dp.DE_DESCRICAO, '') as DE_DESCRICAO, coalesce(rt.RCC_VALOR, i.IT_VLRTOTAL) as "
        "IT_VLRTOTAL, "
        "ds.DS_REGISTRO, "
        // The group key keeps the three-digit numbers apart (1.12 is not 11.2).
        "t.CECODEMP || '-' || coalesce(lpad(ds.DS_COD1, 3, '0') || '.' || lpad(ds.DS_COD2, 3, '0'), '') as "
        "DS\n"
        "from FORTITULOS t inner join FORTITITENS i on i.TI_REGISTRO = t.TI_REGISTRO\n");
    // The inner joins keep only lines with a part in a related cost centre. The left joins of the
    // other branch keep every line: an item of 100 split into 60 and 40 gives two rows with those
    // amounts, while an unsplit item gives one row of 100 under the title's own cost centre. Both
    // branches must define the alias dp, which montarWhere() refers to.
    if (relacao)
        s += QStringLiteral(
                 " inner join RATEIOCENTROCUSTO rt on rt.TI_REGISTRO = i.TI_REGISTRO and rt.IT_REGISTRO = "
                 "i.IT_REGISTRO and rt.DE_REGISTRO in (%1)\n"
                 " inner join DEPARTAMENTOS dp on dp.DE_REGISTRO = rt.DE_REGISTRO\n")
                 .arg(PayablesReportSql::centrosRelacionados(f, params));
    else
        // An apportioned part belongs to its own cost centre.
        s += QStringLiteral(" left join RATEIOCENTROCUSTO rt on rt.TI_REGISTRO = i.TI_REGISTRO and "
                            "rt.IT_REGISTRO = i.IT_REGISTRO "
                            "and rt.CECODEMP = t.CECODEMP\n"
                            " left join DEPARTAMENTOS dp on dp.CECODEMP = t.CECODEMP and dp.DE_REGISTRO = "
                            "coalesce(rt.DE_REGISTRO, "
                            "t.DE_REGISTRO)\n");
    s += QStringLiteral(" left join CONTAS co on co.CT_REGISTRO = t.CT_REGISTRO"
                        " left join TIPOS tip on tip.TP_REGISTRO = t.TP_REGISTRO"
                        " left join DESPESAS ds on ds.DS_REGISTRO = i.DS_REGISTRO"
                        " left join FORNECEDORES forn on forn.CFCODIGO = t.CFCODIGO"
                        " inner join EMPRESAS e on e.CECODEMP = t.CECODEMP");
    // With several companies chosen the restriction sits in this join, because montarWhere() adds
    // its company condition only when comEmpresas() is false.
    if (f.comEmpresas() && !f.relacao)
        s += QStringLiteral(" and e.CECODEMP in (%1)").arg(PayablesReportSql::empresasMarcadas(f, params));
    return s + QStringLiteral("\n where ") + onde;
}

}  // namespace

// Returns the conditions joined by "and", and adds the values they need to params. The text relies
// on the aliases t, i and dp of blocoDeDespesas(). consulta() may call this twice with the same
// map, so a parameter name used by both blocks must carry the same value in each.
QString PayablesExpenseReport::montarWhere(const PayablesReportFilter& f, QVariantMap& params, bool atrasado)
{
    QStringList p{PayablesReportSql::condicaoData(f, QStringLiteral("t"), atrasado, params)};
    // The overdue block takes open titles alone, even when the filter asks for paid ones too.
    if (atrasado || !f.pagos)
        p << QStringLiteral("t.TI_BAIXADO = 'N'");
    if (modoDespesa(f)) {
        const QString grupo = f.despesaGrupo.trimmed(), item = f.despesaItem.trimmed();
        // IT_RECEITA holds the group followed by the item, so group 12 with item 005 is compared
        // as 12005. A group alone is matched as a prefix, and an item alone against the last three
        // characters. If both are blank, no expense condition is added.
        if (!grupo.isEmpty() && !item.isEmpty()) {
            p << QStringLiteral("i.IT_RECEITA = cast(:DESPESA as varchar(40))");
            params.insert(QStringLiteral("DESPESA"), grupo + item);
        } else if (!grupo.isEmpty()) {
            p << QStringLiteral("i.IT_RECEITA starting with cast(:GRUPO as varchar(40))");
            params.insert(QStringLiteral("GRUPO"), grupo);
        } else if (!item.isEmpty()) {
            p << QStringLiteral("right(trim(i.IT_RECEITA), 3) = cast(:ITEM as varchar(40))");
            params.insert(QStringLiteral("ITEM"), item);
        }
    } else if (!f.centroCusto.trimmed().isEmpty()) {
        bool ok = false;
        // A code that is not a number becomes "1 = 0", so the report comes out empty instead of
        // listing every cost centre.
        const int codigo = f.centroCusto.trimmed().toInt(&ok);
        p << (ok ? QStringLiteral(
                       "(dp.DE_CODIGO = :CENTRO or (dp.DE_REGISTRO = :CENTROREG and dp.DE_CODIGO is "
                       "null))")
                 : QStringLiteral("1 = 0"));
        params.insert(QStringLiteral("CENTRO"), codigo);
        // linhas() overwrites this value with the result of registroCentroCusto() before running
        // the statement. A caller that runs consulta() directly gets the filter's despesaRegistro
        // instead.
        params.insert(QStringLiteral("CENTROREG"), f.despesaRegistro);  // replaced by consulta()
    }
    if (!f.comEmpresas()) {
        const QString empresa = PayablesReportSql::condicaoEmpresa(f, QStringLiteral("t.CECODEMP"), params);
        if (!empresa.isEmpty())
            p << empresa;
    }
    p << PayablesReportSql::semUtilizacaoDeSaldo(QStringLiteral("t"));
    return p.join(QStringLiteral(" and "));
}

// Company and group key come first so that the rows of one group arrive together; otherwise a
// group would break, and print its total, more than once. The chosen ordering only arranges rows
// inside a group. By expense and due date, for instance, the result is 3, 20, 21, 5, 22.
QList<int> PayablesExpenseReport::montarOrderBy(const PayablesReportFilter& f)
{
    QList<int> r{3};
    if (modoDespesa(f))
        r << 20 << 21;
    else
        r << 25;
    switch (f.ordem) {
    case Ord::Vencimento:
        r << 5 << 22;
        break;
    case Ord::Emissao:
        r << 4;
        break;
    case Ord::Pagamento:
        r << 6;
        break;
    // Ordering by record adds a column in expense mode only; by cost centre the list stays at 3,
    // 25.
    case Ord::Registro:
        if (modoDespesa(f))
            r << 12;
        break;
    }
    return r;
}

// Returns 0 both for a code that is not a number, without querying, and for one the company does
// not have.
int PayablesExpenseReport::registroCentroCusto(const QString& codigo, const QString& empresa)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    const QList<QVariantMap> r = PayablesReportSql::linhas(
        {QStringLiteral(
             "select first 1 DE_REGISTRO from DEPARTAMENTOS where CECODEMP = :EMPRESA and DE_CODIGO = "
             ":CODIGO"),
         {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("CODIGO"), c}}},
        {});
    return r.isEmpty() ? 0 : r.first().value(QStringLiteral("DE_REGISTRO")).toInt();
}

// Both blocks share s.params and the same column list, as the union requires. The main block
// follows the relation when it is active; the overdue one is built without it, and linhas() drops
// its unrelated rows afterwards.
ReportStatement PayablesExpenseReport::consulta(const PayablesReportFilter& f)
{
    ReportStatement s;
    const QString onde = montarWhere(f, s.params, false);
    QStringList blocos{blocoDeDespesas(f, s.params, f.relacaoAtiva(), onde)};
    if (f.atrasados && !f.modoRegistro())
        blocos << blocoDeDespesas(f, s.params, false, montarWhere(f, s.params, true));
    QStringList ordem;
    for (int p : montarOrderBy(f))
        ordem << QString::number(p);
    // The order by applies to the whole union, which is why it uses column positions: the table
    // aliases are not visible outside their own block. Overdue titles are therefore sorted in
    // among the others and share their groups.
    s.sql = blocos.join(QStringLiteral("\nunion all\n")) + QStringLiteral("\norder by ") +
            ordem.join(QStringLiteral(", "));
    return s;
}

// The numbers returned are compared with DS_REGISTRO in marcar(), not with the two-part expense
// code that is printed.
QSet<int> PayablesExpenseReport::despesasDeImposto()
{
    QSet<int> r;
    for (const QVariantMap& l : PayablesReportSql::linhas(
             {QStringLiteral(
                  "select distinct DS_NOVA_DESPESA from IMPOSTO_CPAGAR where DS_NOVA_DESPESA is not null"),
              {}},
             {}))
        r.insert(l.value(QStringLiteral("DS_NOVA_DESPESA")).toInt());
    return r;
}

// Runs in a fixed order: complete the parameters, read, drop unrelated cost centres, then mark.
QList<QVariantMap> PayablesExpenseReport::linhas(const PayablesReportFilter& f, const QString& empresaAtual)
{
    ReportStatement s = consulta(f);
    // CENTROREG is present only when filtering by a cost-centre code, so in other cases the lookup
    // query is skipped.
    if (s.params.contains(QStringLiteral("CENTROREG")))
        s.params.insert(QStringLiteral("CENTROREG"), registroCentroCusto(f.centroCusto, empresaAtual));
    QList<QVariantMap> r =
        PayablesReportSql::linhas(s, {QStringLiteral("IT_VLRTOTAL"), QStringLiteral("TI_VLRJUROS"),
                                      QStringLiteral("TI_VLRMULTA"), QStringLiteral("TI_VLRDESCONTO")});
    // The same select that served as a subquery in the main block runs here on its own, with its
    // own parameters, to get the set of related cost centres. Without this pass, overdue rows of
    // unrelated cost centres would stay in the report.
    if (f.relacaoAtiva()) {
        QSet<int> relacionados;
        ReportStatement rel;
        rel.sql = PayablesReportSql::centrosRelacionados(f, rel.params);
        for (const QVariantMap& l : PayablesReportSql::linhas(rel, {}))
            relacionados.insert(l.value(QStringLiteral("DE_REGISTRO")).toInt());
        r.removeIf([&](const QVariantMap& l) {
            return !relacionados.contains(l.value(QStringLiteral("DE_REGISTRO")).toInt());
        });
    }
    marcar(r, f, despesasDeImposto());
    return r;
}

// Changes the rows in place. CONTA receives an amount, not a flag: the row's value when it counts,
// zero when it does not, so the report can simply sum the field.
void PayablesExpenseReport::marcar(QList<QVariantMap>& linhas, const PayablesReportFilter& f,
                                   const QSet<int>& impostos)
{
    for (QVariantMap& l : linhas) {
        const Decimal valor = PayablesReportSql::valor(l, QStringLiteral("IT_VLRTOTAL"));
        // The null test matters because a null DS_REGISTRO converts to 0 and could otherwise match
        // a 0 in the set.
        const bool imposto = !l.value(QStringLiteral("DS_REGISTRO")).isNull() &&
                             impostos.contains(l.value(QStringLiteral("DS_REGISTRO")).toInt());
        const bool semCentro = l.value(QStringLiteral("DE_REGISTRO")).toInt() == 0;
        // A withheld-tax line of -50 in expense mode gets CONTA 0 and the mark "(*)", while one of
        // +50 counts in full. In cost-centre mode a row without a cost centre counts whatever its
        // sign.
        const bool conta = (!modoDespesa(f) && semCentro) || !imposto || valor.sign() > 0;
        l.insert(QStringLiteral("CONTA"), QVariant::fromValue(conta ? valor : Decimal()));
        l.insert(QStringLiteral("MARCA"), imposto && valor.sign() < 0 ? QStringLiteral("(*)") : QString());
        // The key includes the company, so the same expense in two companies forms two groups.
        // Expense 1.12 of company 1 gives "1-001.012"; cost centre 5 of that company gives "1-5".
        l.insert(QStringLiteral("GRUPO"),
                 modoDespesa(f) ? l.value(QStringLiteral("DS")).toString()
                                : l.value(QStringLiteral("CECODEMP")).toString() + QLatin1Char('-') +
                                      l.value(QStringLiteral("DE_CODIGO")).toString());
    }
}

// Expects rows already sorted by consulta() and marked by marcar(). In expense mode it also
// queries the database for the group names, so it needs more than the rows passed in.
ui::ReportDocument PayablesExpenseReport::relatorio(const QList<QVariantMap>& linhas,
                                                    const PayablesReportFilter& f,
                                                    const PayablesReportHeader& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatórios de Títulos Despesas");
    r.pageSize = QSizeF(B::kLarguraA4, B::kAlturaA4);
    r.date = c.emissao;
    const double direita = B::kLarguraA4 - 150;
    r.source = ui::ReportDataSource::fromRows(linhas);
    // Group and grand totals both sum CONTA, whereas the detail line prints IT_VLRTOTAL. A marked
    // row thus shows its real amount and adds nothing to the totals.
    r.totals << ui::ReportTotal{QStringLiteral("CONTA"), QStringLiteral("CONTA"), {}};

    r.pageHeader << B::cabecalhoRetrato(
        QStringLiteral("CONTAS A PAGAR"), QStringLiteral("Relatórios de Títulos Despesas"), f, c,
        f.modoRegistro() ? QStringLiteral("Registro:") : QStringLiteral("Período:"), B::kLarguraA4);
    QList<ReportItem> colunas;
    // These positions are repeated by the items of the detail band below; move a heading and its
    // column together.
    const QList<std::pair<double, const char*>> titulos{
        {100, "Docto"},  {330, "Emissão"}, {500, "Vencto"},      {670, "Pagto"},
        {840, "Cheque"}, {1040, "Cód."},   {1160, "Fornecedor"}, {1930, "Conta"},
        {2030, "Tipo"},  {2120, "Emp"},    {2200, "Lancto."}};
    for (const auto& [x, t] : titulos)
        colunas << ReportItem::label(x, 30, QString::fromUtf8(t)).setBold();
    colunas << ReportItem::label(1600, 30, QStringLiteral("Valor")).aligned(Align::Right, 240).setBold()
            << ReportItem::line({100, 45}, {direita, 45});
    r.columnHeader << ReportBand(55, colunas);

    // The expense groups (item 0) by their number, for the right of the header.
    QHash<int, QString> gruposDeDespesa;
    // DS_COD1 may occur more than once among these rows; the first one read supplies the name.
    if (modoDespesa(f)) {
        for (const QVariantMap& g : PayablesReportSql::linhas(
                 {QStringLiteral("select DS_COD1, DS_DESC1 from DESPESAS where DS_COD2 = 0 order by DS_COD1"),
                  {}},
                 {}))
            if (!gruposDeDespesa.contains(g.value(QStringLiteral("DS_COD1")).toInt()))
                gruposDeDespesa.insert(g.value(QStringLiteral("DS_COD1")).toInt(),
                                       g.value(QStringLiteral("DS_DESC1")).toString().trimmed());
    }
    // Pads to three digits: 5 becomes "005", and a null becomes "000".
    auto zeros = [](const QVariant& n) {
        return QString::number(n.toInt()).rightJustified(3, QLatin1Char('0'));
    };
    QList<ReportItem> cabecalho;
    if (modoDespesa(f)) {
        cabecalho << ReportItem::expr(100, 32,
                                      [zeros](const ui::ReportContext& x) {
                                          return x.text(QStringLiteral("DS_DESC1")) + QStringLiteral(" - ") +
                                                 zeros(x.value(QStringLiteral("DS_COD1"))) +
                                                 QLatin1Char('.') + zeros(x.value(QStringLiteral("DS_COD2")));
                                      })
                         .setBold()
                  << ReportItem::expr(1300, 32, [zeros, gruposDeDespesa](const ui::ReportContext& x) {
                         // An expense whose group has no row of its own leaves the right side of
                         // the header blank.
                         const int g = x.value(QStringLiteral("DS_COD1")).toInt();
                         if (!gruposDeDespesa.contains(g))
                             return QString();
                         return gruposDeDespesa.value(g) + QStringLiteral(" - ") + zeros(g) +
                                QStringLiteral(".000");
                     });
    } else {
        cabecalho << ReportItem::expr(100, 32, [](const ui::ReportContext& x) {
                         return x.text(QStringLiteral("DE_CODIGO")) + QStringLiteral(" - ") +
                                x.text(QStringLiteral("DE_DESCRICAO"));
                     }).setBold();
    }
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = QStringLiteral("GRUPO");
    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    empresa.field = QStringLiteral("CECODEMP");
    // With company grouping on, the heading band goes to the company group and the inner group has
    // none; otherwise the inner group carries it. The total per group stays in the inner group's
    // footer either way.
    empresa.enabled = f.agrupar && f.comEmpresas();
    (empresa.enabled ? empresa.header : grupo.header) << ReportBand(45, cabecalho);
    grupo.footer << ReportBand(
        50, {ReportItem::expr(700, 35,
                              [desp = modoDespesa(f)](const ui::ReportContext& x) {
                                  return desp ? QStringLiteral("Total Despesa ") +
                                                    x.text(QStringLiteral("DS_DESC1")) + QLatin1Char(':')
                                              : QStringLiteral("Total Centro de Custo ") +
                                                    x.text(QStringLiteral("DE_DESCRICAO")) + QLatin1Char(':');
                              })
                 .setBold(),
             ReportItem::total(1600, 35, QStringLiteral("CONTA"), QStringLiteral("###,###,##0.00"))
                 .aligned(Align::Right, 240)
                 .setBold()});
    r.groups << grupo << empresa;

    // Returns a formatter for one date column. The field name is captured by value because the
    // formatter is called later, during rendering, when the argument is gone.
    auto data = [](const char* campo) {
        return [n = QString::fromLatin1(campo)](const ui::ReportContext& x) {
            return B::data(x.value(n), QStringLiteral("dd/MM/yy"));
        };
    };
    r.detail << ReportBand(
        40,
        {ReportItem::expr(100, 30,
                          [](const ui::ReportContext& x) {
                              return B::aPartirDoTerceiro(x.text(QStringLiteral("TI_DUPLICATA")));
                          }),
         ReportItem::expr(330, 30, data("TI_DTAEMISSAO")),
         ReportItem::expr(500, 30, data("TI_DTAVENCIMENTO")), ReportItem::expr(670, 30, data("TI_DTABAIXA")),
         ReportItem::field(840, 30, QStringLiteral("TI_CHEQUE")),
         ReportItem::field(1040, 30, QStringLiteral("FO_REDUZIDO")),
         ReportItem::expr(
             1160, 30,
             [](const ui::ReportContext& x) { return x.text(QStringLiteral("FO_RAZAO")).left(20); }),
         ReportItem::field(1600, 30, QStringLiteral("IT_VLRTOTAL"))
             .withMask(QStringLiteral("###,###,##0.00"))
             .aligned(Align::Right, 240),
         ReportItem::field(1860, 30, QStringLiteral("MARCA")),
         ReportItem::field(1930, 30, QStringLiteral("CT_CODIGO")),
         ReportItem::field(2030, 30, QStringLiteral("TP_CODIGO")),
         ReportItem::field(2120, 30, QStringLiteral("CECODEMP")),
         ReportItem::field(2200, 30, QStringLiteral("TI_REGISTRO"))});
    // The footnote explaining "(*)" is part of the closing band, so it prints even if no row
    // carries the mark.
    r.summary << ReportBand(
        100, {ReportItem::label(700, 40, QStringLiteral("Total Geral Despesas:")).setBold(),
              ReportItem::total(1600, 40, QStringLiteral("CONTA"), QStringLiteral("###,###,##0.00"))
                  .aligned(Align::Right, 240)
                  .setBold(),
              ReportItem::label(100, 85, QStringLiteral("(*) Valores não considerados na soma final"))});
    return r.render();
}

}  // namespace kv::finance::payables
