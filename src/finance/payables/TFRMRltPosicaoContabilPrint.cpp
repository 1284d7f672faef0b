/*
 * Lays out the payables' accounting position as a banded report and renders it in one pass from
 * rows to document. The lines are first turned into maps keyed by field name, and the bands then
 * refer to those keys by text alone, so a key and its band item must be spelled alike. One column
 * table feeds both the heads and the detail. A single running total serves the supplier footers
 * and the grand total. Nothing here sorts or filters: the period and order texts in the head are
 * printed as given, and the lines keep the caller's order.
 */
#include "finance/payables/TFRMRltPosicaoContabilPrint.h"

#include "finance/payables/DateText.h"
#include "ui/BandedReport.h"

#include <QVariantMap>

namespace kv::finance::payables {

namespace {

// Column positions (units of 1/300 inch) of the detail and its header.
struct Coluna {
    double x;
    const char* titulo;
    const char* campo;
};
// Each entry yields a head and a detail field at the same x, so a column is moved or added here
// alone. The campo text has to match a key of the row maps. The amount is left out because it
// needs a mask and right alignment.
const Coluna kColunas[] = {{40, "Docto", "TI_DUPLICATA"},     {260, "Emissão", "TI_DTAEMISSAO"},
                           {450, "Vencto", "TI_DTAVENCIMENTO"},  {640, "Pagto", "TI_DTABAIXA"},
                           {830, "Fornecedor", "FO_RAZAO"},     {1720, "Conta", "CT_CODIGO"},
                           {1870, "Tipo", "TP_CODIGO"},         {1950, "Lancto.", "TI_REGISTRO"},
                           {2100, "Cód.", "FO_REDUZIDO"},       {2200, "Emp", "CECODEMP"},
                           {2280, "Cheque", "TI_CHEQUE"}};
// The box runs from 1450 to 1700 and so ends 20 units before "Conta" at 1720. Detail, supplier
// total and grand total share it, which keeps their last digits under one another.
constexpr double kValorX = 1450;  // right-aligned in a box this wide
constexpr double kValorW = 250;

}  // namespace

ui::ReportDocument
TFRMRltPosicaoContabilPrint::relatorio(const QList<PayablesAccountingPosition::Linha>& linhas,
                                       const Cabecalho& c)
{
    using ui::ReportBand;
    using ui::ReportItem;
    using Align = ui::ReportItem::Align;
    ui::BandedReport r;
    r.title = QString::fromUtf8("Posição Contábil");
    r.pageSize = QSizeF(2550, 3300);  // Letter
    r.date = c.emissao;
    r.printIfEmpty = true;
    r.pointSize = 7;
    QList<QVariantMap> rows;
    // Dates enter the row as finished text, while the amount stays a Decimal inside the QVariant,
    // so that the masks and the total work on a number.
    for (const auto& l : linhas)
        rows << QVariantMap{{QStringLiteral("TI_DUPLICATA"), l.duplicata},
                            {QStringLiteral("TI_DTAEMISSAO"), dataImpressa(l.emissao)},
                            {QStringLiteral("TI_DTAVENCIMENTO"), dataImpressa(l.vencimento)},
                            {QStringLiteral("TI_DTABAIXA"), dataImpressa(l.pagto)},
                            {QStringLiteral("FO_RAZAO"), l.razao},
                            {QStringLiteral("VALOR"), QVariant::fromValue(l.valor)},
                            {QStringLiteral("CT_CODIGO"), l.conta},
                            {QStringLiteral("TP_CODIGO"), l.tipo},
                            {QStringLiteral("TI_REGISTRO"), QString::number(l.registro)},
                            {QStringLiteral("FO_REDUZIDO"), l.reduzido},
                            {QStringLiteral("CECODEMP"), l.empresa},
                            {QStringLiteral("TI_CHEQUE"), l.cheque}};
    r.source = ui::ReportDataSource::fromRows(rows);
    // The first name, "valor", is what the total items below ask for; the second, "VALOR", is the
    // row key that is summed.
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("VALOR"), {}};

    QList<ReportItem> topo{
        ReportItem::label(400, 60, QStringLiteral("CONTAS A PAGAR")).size(12).setBold(),
        ReportItem::label(400, 110, QString::fromUtf8("Posição Contábil")).size(10).setBold(),
        ReportItem::label(400, 160, c.empresa),
        ReportItem::sys(1950, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
        ReportItem::label(400, 210,
                          QString::fromUtf8("Período : ") + c.periodoInicial + QStringLiteral(" a ") +
                              c.periodoFinal),
        ReportItem::label(400, 250, QStringLiteral("Ordem  : ") + c.ordem),
        ReportItem::label(1950, 210, QString::fromUtf8("Usuário   : ") + c.usuario),
        ReportItem::label(1950, 250, QString::fromUtf8("Emissão : ") + dataImpressa(c.emissao)),
        ReportItem::line({40, 270}, {2490, 270})};
    if (!c.logo.isNull())
        topo << ReportItem::image(QRectF(60, 20, 300, 200), c.logo);
    r.pageHeader << ReportBand(280, topo);

    QList<ReportItem> titulos;
    QList<ReportItem> detalhe;
    // The titles hold accents and are read as UTF-8; the field names are plain ASCII, for which
    // Latin-1 is enough.
    for (const Coluna& col : kColunas) {
        titulos << ReportItem::label(col.x, 35, QString::fromUtf8(col.titulo)).setBold();
        detalhe << ReportItem::field(col.x, 30, QString::fromLatin1(col.campo));
    }
    titulos
        << ReportItem::label(kValorX, 35, QStringLiteral("Valor")).aligned(Align::Right, kValorW).setBold()
        << ReportItem::line({40, 50}, {2490, 50});
    detalhe << ReportItem::field(kValorX, 30, QStringLiteral("VALOR"))
                   .withMask(QStringLiteral("###,###,###,##0.00"))
                   .aligned(Align::Right, kValorW);
    r.columnHeader << ReportBand(60, titulos);
    r.detail << ReportBand(40, detalhe);

    ui::ReportGroup fornecedor;
    fornecedor.name = QStringLiteral("fornecedor");
    fornecedor.field = QStringLiteral("FO_RAZAO");
    // The group is added in both cases and merely switched on or off, so the list without
    // suppliers uses the same bands. It is keyed by the supplier's name, not by a code: two
    // suppliers with the same name share one key.
    fornecedor.enabled = c.porFornecedor;
    fornecedor.header << ReportBand(50, {ReportItem::field(60, 35, QStringLiteral("FO_RAZAO")).setBold()});
    fornecedor.footer << ReportBand(
        55, {ReportItem::label(1000, 35, QStringLiteral("Total:")).setBold(),
             ReportItem::total(kValorX, 35, QStringLiteral("valor"), QStringLiteral("###,###,##0.00"))
                 .aligned(Align::Right, kValorW)
                 .setBold()});
    r.groups << fornecedor;

    r.summary << ReportBand(
        70, {ReportItem::line({40, 10}, {2490, 10}),
             ReportItem::label(1000, 50, QStringLiteral("Total Geral:")).setBold(),
             ReportItem::total(kValorX, 50, QStringLiteral("valor"), QStringLiteral("###,###,##0.00"))
                 .aligned(Align::Right, kValorW)
                 .setBold()});
    return r.render();
}

}  // namespace kv::finance::payables
