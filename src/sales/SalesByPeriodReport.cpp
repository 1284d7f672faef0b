/*
 * Builds the sales-by-period report in two stages, first the figures and then the printed page.
 * calcular lists the products invoiced in the period and makes one line of each, with unit figures
 * from the invoices and quantity, cost, sale and margin from the stock movements, while adding up
 * the totals. relatorio reads only that finished result and turns it into text for a banded
 * landscape page, so a figure must be settled before it gets there. The caller is expected to ask
 * verificar first, because calcular does not test for a blank currency itself.
 */
#include "sales/SalesByPeriodReport.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "sales/OrderAmounts.h"
#include "sales/OrderReads.h"
#include "sales/SalesReportLogo.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

namespace kv::sales {

namespace {
// (a / b − 1) × 100, or 0 when b is not above 0.
Decimal margemDe(const Decimal& a, const Decimal& b)
{
    // The test keeps the division from meeting a zero divisor, and also gives 0 for a negative
    // base. With a = 150 and b = 100 the result is 1.5 − 1 = 0.5, thus 50 percent.
    if (!(b > Decimal()))
        return {};
    return (a.divided(b, 10) - Decimal(1)) * kCem;
}
}  // namespace

std::optional<QString> SalesByPeriodReport::verificar(const SalesByPeriodSettings& s)
{
    // A currency is required only when converting. A name made of spaces counts as blank, and an
    // empty result means the report may run.
    if (s.converter && s.moeda.trimmed().isEmpty())
        return QStringLiteral("Selecione uma moeda.");
    return std::nullopt;
}

QStringList SalesByPeriodReport::moedas()
{
    QStringList l;
    for (const OrderRow& r : readRows(QStringLiteral("select IE_DESCRICAO from INDICESECONOMICOS order by IE_DESCRICAO")))
        l << textOf(r, QStringLiteral("IE_DESCRICAO")).trimmed();
    return l;
}

Decimal SalesByPeriodReport::valorDoIndice(const QString& descricao, const QDate& data)
{
    // The order of the rows decides the answer. Sorted by date and then by code, the first match
    // wins when a date occurs twice, and the last row is the one with the latest date.
    const QList<OrderRow> rows = readRows(
        QStringLiteral("select i.IT_DATA, i.IT_VALOR from INDICESECONOMICOSITENS i join INDICESECONOMICOS e on "
                       "e.IE_REGISTRO = i.IE_REGISTRO where e.IE_DESCRICAO = :D order by i.IT_DATA, i.IT_CODIGO"),
        {{QStringLiteral("D"), descricao}});
    // An index without values gives 0, and calcular then multiplies the amounts it converts by 0.
    if (rows.isEmpty())
        return {};
    for (const OrderRow& r : rows)
        if (r.value(QStringLiteral("IT_DATA")).toDate() == data)
            return decimalOf(r, QStringLiteral("IT_VALOR"));
    // The fallback is the latest row overall, not the nearest one before the date. With values
    // dated 1 and 5 March, asking for 3 March returns that of 5 March.
    return decimalOf(rows.last(), QStringLiteral("IT_VALOR"));
}

SalesByPeriodResult SalesByPeriodReport::calcular(const SalesByPeriodSettings& s)
{
    SalesByPeriodResult out;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    // The index is read once and used for the whole run, so the amounts converted share one rate.
    // Without conversion it stays 0 and is not applied, since converte then hands the amount back
    // unchanged.
    out.indice = s.converter ? valorDoIndice(s.moeda, s.emissao) : Decimal();
    const auto converte = [&](const Decimal& v) { return s.converter ? v * out.indice : v; };
    // The end of the range is the last millisecond of the final day, so invoices issued during
    // that day count. The coalesce is needed because in SQL a null status compared with '2' is
    // neither true nor false, and the row would drop out. Only the sort column is put into the
    // text, chosen from two fixed names; the other values are bound.
    const QList<OrderRow> produtos = readRows(
        QStringLiteral("select p.PR_CODIGO, p.PR_DESCRICAO, p.PR_REGISTRO, sum(i.IT_QUANTIDADE) as IT_QUANTIDADE, "
                       "sum(i.IT_VLRTOTAL) as IT_VLRTOTAL from NOTASAIDA n join OPSAIDA o on o.OD_REGISTRO = "
                       "n.OD_REGISTRO join NOTASAIDAITENS i on i.NF_REGISTRO = n.NF_REGISTRO join PRODUTOS p on "
                       "p.PR_REGISTRO = i.PR_REGISTRO where n.CECODEMP = :E and n.NF_DTAEMISSAO between :I and :F "
                       "and coalesce(n.NF_STATUS, '') <> '2' "
                       "group by p.PR_CODIGO, p.PR_DESCRICAO, p.PR_REGISTRO order by %1")
            .arg(s.porDescricao ? QStringLiteral("p.PR_DESCRICAO") : QStringLiteral("p.PR_CODIGO")),
        {{QStringLiteral("E"), empresa},
         {QStringLiteral("I"), QDateTime(s.inicio, QTime(0, 0))},
         {QStringLiteral("F"), QDateTime(s.fim, QTime(23, 59, 59, 999))}});
    for (const OrderRow& p : produtos) {
        SalesByPeriodLine l;
        l.codigo = textOf(p, QStringLiteral("PR_CODIGO")).trimmed();
        l.descricao = textOf(p, QStringLiteral("PR_DESCRICAO")).trimmed();
        // The sales query does not limit products by company, but this one does. A product
        // registered under another company therefore comes back empty and keeps its line, with
        // costs and cost-based margins at 0.
        const OrderRow cadastro =
            readRow(QStringLiteral("select PR_VLRCOMPRA, PR_VLRCOMPRAREAL from PRODUTOS where PR_REGISTRO = :P and "
                                   "CECODEMP = :E"),
                    {{QStringLiteral("P"), p.value(QStringLiteral("PR_REGISTRO"))}, {QStringLiteral("E"), empresa}});
        const bool daEmpresa = !cadastro.isEmpty();
        // Invoice figures.
        const qint64 qi = qint64(measureOf(p, QStringLiteral("IT_QUANTIDADE")));
        const Decimal vi = converte(decimalOf(p, QStringLiteral("IT_VLRTOTAL")));
        Decimal ci;
        if (daEmpresa)
            ci = converte(Decimal(qi) * decimalOf(cadastro, QStringLiteral("PR_VLRCOMPRAREAL")));
        out.totalCusto = out.totalCusto + ci;
        out.totalVenda = out.totalVenda + vi;
        // Per unit, from the figures as printed.
        const Decimal cp = ci.rounded(2), vp = vi.rounded(2);
        // Dividing needs a quantity above 0, so a product without one prints 0 here and adds
        // nothing to the unit totals. A cost of 100.004 is first rounded to 100.00 and, over 3
        // units, gives 33.3333333333.
        if (cp > Decimal() && qi > 0) {
            l.custoUnitario = cp.divided(Decimal(qi), 10);
            out.totalCustoUnitario = out.totalCustoUnitario + l.custoUnitario;
        }
        if (vp > Decimal() && qi > 0) {
            l.vendaUnitaria = vp.divided(Decimal(qi), 10);
            out.totalVendaUnitaria = out.totalVendaUnitaria + l.vendaUnitaria;
        }
        // Both sides are rounded to two decimals so that the margin agrees with the printed
        // prices. A cost of 33.3333333333 and a sale of 50 are compared as 33.33 and 50.00, which
        // gives about 50.015 rather than 50.
        if (l.custoUnitario > Decimal() && l.vendaUnitaria > Decimal()) {
            l.margemUnitaria = margemDe(l.vendaUnitaria.rounded(2), l.custoUnitario.rounded(2));
            out.totalMargemUnitaria = out.totalMargemUnitaria + l.margemUnitaria;
        }
        // Stock figures of operation 201, one unit value group after another.
        const QList<OrderRow> mov = readRows(
            QStringLiteral("select s.SE_VALOR, sum(s.SE_QTDE) as SE_QTDE from SALDOESTOQUE s join OPESTOQUE o on "
                           "o.OS_REGISTRO = s.OS_REGISTRO where s.CECODEMP = :E and s.PR_REGISTRO = :P and s.SE_DATA "
                           "between :I and :F and o.OS_CODIGO = 201 group by s.SE_VALOR order by s.SE_VALOR"),
            {{QStringLiteral("E"), empresa},
             {QStringLiteral("P"), p.value(QStringLiteral("PR_REGISTRO"))},
             {QStringLiteral("I"), s.inicio},
             {QStringLiteral("F"), s.fim}});
        qint64 qs = 0;
        Decimal vs;
        // The value takes each group's quantity without its sign, while the quantity sum keeps the
        // sign. Groups of −3 at 10 and 2 at 12 give a value of 30 + 24 = 54 and a quantity of −1.
        for (const OrderRow& m : mov) {
            const qint64 q = qint64(measureOf(m, QStringLiteral("SE_QTDE")));
            vs = vs + decimalOf(m, QStringLiteral("SE_VALOR")) * (q < 0 ? -q : q);
            qs += q;
        }
        l.quantidade = qs;
        l.venda = vs;
        // The stock cost uses PR_VLRCOMPRA, whereas the invoice cost above uses PR_VLRCOMPRAREAL,
        // so the two can differ for the same product. When the quantity is 0 or negative the cost
        // is not above 0 and the margin falls to 0.
        if (daEmpresa) {
            l.custo = converte(decimalOf(cadastro, QStringLiteral("PR_VLRCOMPRA")) * qs);
            l.margem = margemDe(l.venda, l.custo);
        }
        out.totalCusto = out.totalCusto + l.custo;
        out.totalVenda = out.totalVenda + l.venda;
        out.linhas << l;
    }
    // This margin is worked out from the final totals, not added up from the lines, so it has to
    // come after the loop. Totals of 400 cost and 480 sales give 20.
    out.totalMargem = margemDe(out.totalVenda, out.totalCusto);
    return out;
}

QString SalesByPeriodReport::legendaMoeda(const SalesByPeriodSettings& s)
{
    if (!s.converter)
        return QStringLiteral("Real");
    return QStringLiteral("Valores em ") + (s.moeda.trimmed().isEmpty() ? QStringLiteral("reais") : s.moeda.trimmed());
}

ui::ReportDocument SalesByPeriodReport::relatorio(const SalesByPeriodSettings& s, const SalesByPeriodResult& res,
                                                  const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    const QString dinheiro = QStringLiteral("###,###,##0.00");
    QList<QVariantMap> linhas;
    // Figures become text here, so the bands do no arithmetic of their own. The keys are the names
    // that the detail fields ask for, and renaming one means changing both places.
    for (const SalesByPeriodLine& l : res.linhas)
        linhas << QVariantMap{{QStringLiteral("PR_CODIGO"), l.codigo},
                              {QStringLiteral("PR_DESCRICAO"), l.descricao},
                              {QStringLiteral("QTD"), QString::number(l.quantidade)},
                              {QStringLiteral("CU"), ui::formatNumber(l.custoUnitario, dinheiro)},
                              {QStringLiteral("MU"), ui::formatNumber(l.margemUnitaria, QStringLiteral("##0.00"))},
                              {QStringLiteral("VU"), ui::formatNumber(l.vendaUnitaria, dinheiro)},
                              {QStringLiteral("C"), ui::formatNumber(l.custo, dinheiro)},
                              {QStringLiteral("M"), ui::formatNumber(l.margem, QStringLiteral("##0.00"))},
                              {QStringLiteral("V"), ui::formatNumber(l.venda, dinheiro)}};
    const QString razao = RazaoDaEmpresa(configuracaoEmpresa().CECODEMP).value_or(QString());
    ui::BandedReport r;
    r.title = QStringLiteral("Relação de vendas por período");
    r.pageSize = QSizeF(3300, 2550);
    r.source = ui::ReportDataSource::fromRows(linhas);
    r.printIfEmpty = true;
    // Right-aligned columns go through this helper. Heading, detail and summary repeat the same
    // left position and width for a column, so moving one means moving it in all three bands.
    const auto dir = [](ReportItem i, double w = 220) { return i.aligned(ReportItem::Align::Right, w); };
    r.pageHeader << ReportBand(
        260, {ReportItem::label(100, 50, razao).size(10).setBold(), ReportItem::label(100, 95, r.title).size(11).setBold(),
              ReportItem::label(100, 140, QStringLiteral("Período : ") + s.inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                                              QStringLiteral(" à ") + s.fim.toString(QStringLiteral("dd/MM/yyyy"))),
              ReportItem::label(1200, 140, legendaMoeda(s)), ReportItem::label(1800, 140, QStringLiteral("ESTOQUE")),
              ReportItem::sys(2700, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::sys(2700, 95, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(2700, 140, QStringLiteral("Usuário   : ") + usuario),
              ReportItem::label(100, 190, QStringLiteral("Notas fiscais canceladas não são consideradas.")).size(8),
              ReportItem::label(1500, 190, QStringLiteral("Unitário Médio")), ReportItem::label(2500, 190, QStringLiteral("Total Geral")),
              ReportItem::label(100, 240, QStringLiteral("Código")), ReportItem::label(300, 240, QStringLiteral("Produto")),
              dir(ReportItem::label(1000, 240, QStringLiteral("QTD.")), 150), dir(ReportItem::label(1200, 240, QStringLiteral("Custo"))),
              dir(ReportItem::label(1450, 240, QStringLiteral("Margem"))), dir(ReportItem::label(1700, 240, QStringLiteral("Vendas"))),
              dir(ReportItem::label(2200, 240, QStringLiteral("Custo"))), dir(ReportItem::label(2450, 240, QStringLiteral("Margem"))),
              dir(ReportItem::label(2700, 240, QStringLiteral("Vendas")))});
    // The logo goes into the band just appended, so this must follow the append; last() needs a
    // list that is not empty.
    colocarLogo(r.pageHeader.last(), logoDaEmpresa());
    r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("PR_CODIGO")), ReportItem::field(300, 30, QStringLiteral("PR_DESCRICAO")),
                                dir(ReportItem::field(1000, 30, QStringLiteral("QTD")), 150), dir(ReportItem::field(1200, 30, QStringLiteral("CU"))),
                                dir(ReportItem::field(1450, 30, QStringLiteral("MU"))), dir(ReportItem::field(1700, 30, QStringLiteral("VU"))),
                                dir(ReportItem::field(2200, 30, QStringLiteral("C"))), dir(ReportItem::field(2450, 30, QStringLiteral("M"))),
                                dir(ReportItem::field(2700, 30, QStringLiteral("V")))});
    // The totals are plain labels taken from the result, because the rows given to the report hold
    // only formatted text.
    r.summary << ReportBand(
        60, {ReportItem::label(300, 45, QStringLiteral("Total Geral ->")).setBold(),
             dir(ReportItem::label(1200, 45, ui::formatNumber(res.totalCustoUnitario, dinheiro))),
             dir(ReportItem::label(1450, 45, ui::formatNumber(res.totalMargemUnitaria, dinheiro))),
             dir(ReportItem::label(1700, 45, ui::formatNumber(res.totalVendaUnitaria, dinheiro))),
             dir(ReportItem::label(2200, 45, ui::formatNumber(res.totalCusto, dinheiro))),
             dir(ReportItem::label(2450, 45, ui::formatNumber(res.totalMargem, dinheiro))),
             dir(ReportItem::label(2700, 45, ui::formatNumber(res.totalVenda, dinheiro)))});
    // The orientation belongs to the rendered document, so it can be set only once render has
    // returned it.
    ui::ReportDocument doc = r.render();
    doc.landscape = true;
    return doc;
}

}  // namespace kv::sales
