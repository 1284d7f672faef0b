/*
 * Sums the quantity and value of the current company's invoice items per product over a period,
 * then lays the sums out as a printable report. linhas runs one grouped query and looks each
 * product up again for its code and description. Its result goes to relatorio, which reads no
 * invoices itself: it formats the lines, adds up the totals and describes the bands. Both calls
 * need the same filter, because the heading prints the period from the filter's texts while the
 * query uses them as dates.
 */
#include "sales/BillingByProductReport.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "sales/OrderReads.h"
#include "ui/NumberMask.h"

namespace kv::sales {

namespace {

// Also used for quantities, which are therefore printed with two decimals like the money values.
const QString kMascaraFaturamentoProduto = QStringLiteral("###,###,##0.00");

// Surrounding blanks are accepted; text that is not a dd/MM/yyyy date gives an invalid QDate
// instead of an error.
QDate dataFaturamentoProduto(const QString& t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// Goes to the first of the next month and back one day, so month lengths and leap years take care
// of themselves: 15/02/2024 gives 01/02/2024 and 29/02/2024.
std::pair<QString, QString> BillingByProductReport::periodoPadrao(const QDate& hoje)
{
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    return {primeiro.toString(QStringLiteral("dd/MM/yyyy")),
            primeiro.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))};
}

// The order is that of the product key, not of the printed code. The average is total value over
// total quantity, so 100 over 8 gives 12.5; it is weighted by quantity and is not the mean of the
// item prices. The dates are not checked here.
QList<BillingByProductLine> BillingByProductReport::linhas(const BillingByProductFilter& f)
{
    // The left join also yields invoices without items, with a null product. The "is not null"
    // test added at the end removes them; without it they would form a group of their own.
    QString sql = QStringLiteral(
        "select i.PR_REGISTRO, sum(i.IT_QUANTIDADE) as QUANTIDADE, sum(i.IT_VLRTOTAL) as VALOR "
        "from NOTASAIDA n left join NOTASAIDAITENS i on n.NF_REGISTRO = i.NF_REGISTRO where n.CECODEMP = :E");
    QVariantMap p{{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}};
    // The flag decides whether the bound applies, not the key. Text and value are added together,
    // so the statement names :P1 only when it has a value.
    if (f.comInicial) {
        sql += QStringLiteral(" and i.PR_REGISTRO >= :P1");
        p.insert(QStringLiteral("P1"), f.produtoInicial);
    }
    if (f.comFinal) {
        sql += QStringLiteral(" and i.PR_REGISTRO <= :P2");
        p.insert(QStringLiteral("P2"), f.produtoFinal);
    }
    // Casting to date drops the time of day, so an invoice issued at 18:00 on the last day still
    // counts.
    sql += QStringLiteral(" and cast(n.NF_DTAEMISSAO as date) >= :D1 and cast(n.NF_DTAEMISSAO as date) <= :D2 "
                          "and i.PR_REGISTRO is not null group by i.PR_REGISTRO order by i.PR_REGISTRO");
    p.insert(QStringLiteral("D1"), dataFaturamentoProduto(f.dataInicial));
    p.insert(QStringLiteral("D2"), dataFaturamentoProduto(f.dataFinal));
    QList<BillingByProductLine> l;
    // One data set serves the whole loop and is reopened with a new key each time, so the lookups
    // cost one query per line.
    db::DataSet produto(QStringLiteral("select * from PRODUTOS where PR_REGISTRO = :P"));
    for (const OrderRow& r : readRows(sql, p)) {
        BillingByProductLine x;
        x.produto = integerOf(r, QStringLiteral("PR_REGISTRO"));
        x.quantidade = decimalOf(r, QStringLiteral("QUANTIDADE"));
        x.valor = decimalOf(r, QStringLiteral("VALOR"));
        produto.close();
        produto.setParam(QStringLiteral("P"), x.produto);
        produto.open();
        // A key without a PRODUTOS row still gives a line, with empty code and description, so its
        // quantity and value stay in the totals.
        if (!produto.isEmpty()) {
            x.codigo = PegarCodigoProduto(produto).trimmed();
            x.descricao = produto.field(QStringLiteral("PR_DESCRICAO")).asString().trimmed();
        }
        // No average without a quantity to divide by.
        if (x.valor > Decimal() && !x.quantidade.isZero())
            x.precoMedio = ui::formatNumber(x.valor.divided(x.quantidade, 10), kMascaraFaturamentoProduto);
        l << x;
    }
    return l;
}

// An empty list still gives a report, with headings and zero totals; a caller that wants the
// semRegistros message has to test the list first.
ui::BandedReport BillingByProductReport::relatorio(const BillingByProductFilter& f,
                                                   const QList<BillingByProductLine>& linhas, const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    QList<QVariantMap> rows;
    Decimal quantidade, valor;
    for (const BillingByProductLine& x : linhas) {
        // The detail band's fields ask for these keys by name; rename one only together with its
        // field.
        rows << QVariantMap{{QStringLiteral("CODIGO"), x.codigo},
                            {QStringLiteral("DESCRICAO"), x.descricao},
                            {QStringLiteral("QUANTIDADE"), ui::formatNumber(x.quantidade, kMascaraFaturamentoProduto)},
                            {QStringLiteral("MEDIO"), x.precoMedio},
                            {QStringLiteral("VALOR"), ui::formatNumber(x.valor, kMascaraFaturamentoProduto)}};
        // Summed from the Decimals, not from the formatted texts, so the mask's rounding does not
        // build up in the totals.
        quantidade = quantidade + x.quantidade;
        valor = valor + x.valor;
    }
    const QString razao = RazaoDaEmpresa(configuracaoEmpresa().CECODEMP).value_or(QString());
    ui::BandedReport r;
    r.title = QStringLiteral("Faturamento por Produto");
    // Letter portrait in units of 1/300 inch: 8.5 x 300 = 2550 and 11 x 300 = 3300. The rules run
    // from 150 to 2400, which leaves half an inch on each side.
    r.pageSize = QSizeF(2550, 3300);
    r.family = QStringLiteral("Liberation Sans");
    r.source = ui::ReportDataSource::fromRows(rows);
    // Heading, detail and total of a numeric column pass the same x and the same width of 300
    // here; change them together or the column no longer lines up.
    const auto dir = [](ReportItem i, double w) { return i.aligned(ReportItem::Align::Right, w); };
    r.pageHeader << ReportBand(
        330, {ReportItem::label(150, 60, QStringLiteral("FATURAMENTO")).size(11).setBold(),
              ReportItem::label(900, 60, razao).size(10),
              ReportItem::sys(2000, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
              ReportItem::label(150, 115, QStringLiteral("Faturamento por Produto")).size(10).setBold(),
              ReportItem::sys(2000, 115, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
              ReportItem::label(150, 170, QStringLiteral("Período : ") + f.dataInicial + QStringLiteral(" ate ") + f.dataFinal),
              ReportItem::label(900, 170, QStringLiteral("Ordem  : Código de Produto")),
              ReportItem::label(2000, 170, QStringLiteral("Usuário   : ") + usuario),
              ReportItem::line(QPointF(150, 220), QPointF(2400, 220)),
              ReportItem::label(150, 280, QStringLiteral("Produto")).setBold(),
              dir(ReportItem::label(1400, 280, QStringLiteral("Quantidade")).setBold(), 300),
              dir(ReportItem::label(1750, 280, QStringLiteral("Preço Médio")).setBold(), 300),
              dir(ReportItem::label(2100, 280, QStringLiteral("Valor")).setBold(), 300),
              ReportItem::line(QPointF(150, 305), QPointF(2400, 305))});
    r.detail << ReportBand(45, {ReportItem::field(150, 35, QStringLiteral("CODIGO")),
                                ReportItem::field(400, 35, QStringLiteral("DESCRICAO")),
                                dir(ReportItem::field(1400, 35, QStringLiteral("QUANTIDADE")), 300),
                                dir(ReportItem::field(1750, 35, QStringLiteral("MEDIO")), 300),
                                dir(ReportItem::field(2100, 35, QStringLiteral("VALOR")), 300)});
    // The average column has no total, since averages of different products do not add up.
    r.summary << ReportBand(
        70, {ReportItem::line(QPointF(150, 10), QPointF(2400, 10)),
             ReportItem::label(150, 50, QStringLiteral("Total ----------------------->")).setBold(),
             dir(ReportItem::label(1400, 50, ui::formatNumber(quantidade, kMascaraFaturamentoProduto)).setBold(), 300),
             dir(ReportItem::label(2100, 50, ui::formatNumber(valor, kMascaraFaturamentoProduto)).setBold(), 300)});
    return r;
}

}  // namespace kv::sales
