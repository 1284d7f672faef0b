/*
 * Draws the statement of income paid in two forms, one with a line per collection code and one
 * with a line per document and its withholdings below. Both start from the same page header and
 * the same supplier group, and differ in rows, column titles and detail. Amounts travel as Decimal
 * values and get their mask when drawn, whereas dates are turned into text beforehand. The lines
 * are taken in the caller's order, and no sums are made here.
 */
#include "finance/payables/TfrmRelDemoRendimentosPrint.h"

#include "common/DocumentNumbers.h"
#include "ui/BandedReport.h"

#include <QVariantMap>

#include <memory>
#include <vector>

namespace kv::finance::payables {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

const QString kMascaraRendimentos = QStringLiteral("#,##0.00");

ui::BandedReport base(const TfrmRelDemoRendimentosPrint::Cabecalho& c, const QString& forma)
{
    // The part common to both forms: title, date and page header. The caller adds source, groups
    // and detail to the returned report before rendering it; forma is the subtitle that tells the
    // two forms apart.
    ui::BandedReport r;
    r.title = QStringLiteral("Demonstrativo de Rendimentos Pagos");
    r.date = c.emissao;
    // The number of pages is known only after the whole report has been laid out once, so the page
    // header can show it only in a second pass.
    r.twoPass = true;  // "Folha: n de m"
    QList<ReportItem> topo{
        ReportItem::label(450, 60, QStringLiteral("Demonstrativo de Rendimentos Pagos")).size(12).setBold(),
        ReportItem::label(450, 110, forma).size(10).setBold(),
        ReportItem::label(1900, 60, c.emissao.toString(QStringLiteral("dd/MM/yyyy"))),
        ReportItem::expr(1900, 100,
                         [](const ui::ReportContext& x) {
                             // Read through an expression, because page number and count exist
                             // only while printing and a label's text would be fixed now.
                             return QStringLiteral("Folha: ") + QString::number(x.pageNumber()) +
                                    QStringLiteral(" de ") + QString::number(x.pageCount());
                         }),
        ReportItem::label(1900, 140, QString::fromUtf8("Usuário: ") + c.usuario),
        ReportItem::label(450, 160, QString::fromUtf8("Período: ") + c.periodo),
        ReportItem::label(450, 200, QStringLiteral("Tomador: ") + c.tomador),
        ReportItem::label(1500, 200, QStringLiteral("CNPJ: ") + FormatarCnpjCpf(c.cnpj)),
        ReportItem::line({60, 220}, {2420, 220})};
    if (!c.logo.isNull())
        topo << ReportItem::image(QRectF(60, 20, 350, 180), c.logo);
    r.pageHeader << ReportBand(230, topo);
    return r;
}

// The supplier's group: its name and CNPJ over the column heads.
ui::ReportGroup prestador(const QList<ReportItem>& titulos)
{
    // Keyed by the supplier's code, so suppliers with equal names stay apart. Rows must carry
    // CFCODIGO, RAZAO and CNPJ, whichever form they belong to.
    ui::ReportGroup g;
    g.name = QStringLiteral("prestador");
    g.field = QStringLiteral("CFCODIGO");
    g.keepWithDetail = true;
    QList<ReportItem> itens{ReportItem::expr(60, 40,
                                             [](const ui::ReportContext& x) {
                                                 return QStringLiteral("Prestador: ") + x.text("RAZAO");
                                             })
                                .setBold(),
                            ReportItem::expr(1500, 40, [](const ui::ReportContext& x) {
                                return QStringLiteral("CNPJ: ") + FormatarCnpjCpf(x.text("CNPJ"));
                            }).setBold()};
    // The titles come with a y counted from the top of their own line and are moved down by 50,
    // below the supplier's line: a title at 30 lands at 80, between the name at 40 and the rule at
    // 100. The loop works on copies, so the caller's list keeps its positions.
    for (ReportItem i : titulos) {
        i.at.ry() += 50;
        itens << i.setBold();
    }
    itens << ReportItem::line({60, 100}, {2420, 100});
    g.header << ReportBand(110, itens);
    // An empty band, there only for the space between one supplier and the next.
    g.footer << ReportBand(30);
    return g;
}

// Keeps the amount a Decimal inside the QVariant, so that the field's mask formats a number and
// not a text.
QVariant valorNoRelatorio(const Decimal& d)
{
    return QVariant::fromValue(d);
}

}  // namespace

// The short form: each summary line gives one detail line with collection code, description,
// amount withheld and document amount. The supplier's data is repeated in each row, since the
// group header reads it from there.
ui::ReportDocument TfrmRelDemoRendimentosPrint::sintetico(const QList<IncomeStatement::Resumo>& linhas,
                                                          const Cabecalho& c)
{
    ui::BandedReport r = base(c, QString::fromUtf8("(SINTÉTICO)"));
    QList<QVariantMap> rows;
    for (const auto& l : linhas)
        rows << QVariantMap{{QStringLiteral("CFCODIGO"), l.fornecedor},
                            {QStringLiteral("RAZAO"), l.razao},
                            {QStringLiteral("CNPJ"), l.cnpj},
                            {QStringLiteral("IP_COD_RECOLHIMENTO"), l.codigo},
                            {QStringLiteral("DS_DESC1"), l.descricao},
                            {QStringLiteral("VALOR_RECOLHIMENTO"), valorNoRelatorio(l.retido)},
                            {QStringLiteral("TOTAL_DOCUMENTO"), valorNoRelatorio(l.documento)}};
    r.source = ui::ReportDataSource::fromRows(rows);
    // The titles' x values and widths are those of the detail fields below; a column has to be
    // moved in both places.
    r.groups << prestador(
        {ReportItem::label(60, 30, QString::fromUtf8("Cód. Guia")),
         ReportItem::label(300, 30, QString::fromUtf8("Descrição")),
         ReportItem::label(1600, 30, QStringLiteral("Valor Retido")).aligned(Align::Right, 300),
         ReportItem::label(2100, 30, QStringLiteral("Valor Doc.")).aligned(Align::Right, 300)});
    r.detail << ReportBand(40, {ReportItem::field(60, 30, QStringLiteral("IP_COD_RECOLHIMENTO")),
                                ReportItem::field(300, 30, QStringLiteral("DS_DESC1")),
                                ReportItem::field(1600, 30, QStringLiteral("VALOR_RECOLHIMENTO"))
                                    .withMask(kMascaraRendimentos)
                                    .aligned(Align::Right, 300),
                                ReportItem::field(2100, 30, QStringLiteral("TOTAL_DOCUMENTO"))
                                    .withMask(kMascaraRendimentos)
                                    .aligned(Align::Right, 300)});
    return r.render();
}

// The long form: each document is a row, and its withholdings print as smaller lines under it.
// They are kept outside the row, in a list of lists that runs parallel to the rows and is looked
// up by row number while printing.
ui::ReportDocument TfrmRelDemoRendimentosPrint::analitico(const QList<IncomeStatement::Documento>& linhas,
                                                          const Cabecalho& c)
{
    ui::BandedReport r = base(c, QString::fromUtf8("(ANALÍTICO)"));
    QList<QVariantMap> rows;
    // Shared ownership lets the callback below hold the lists for as long as it exists, and copies
    // of the callback point to the same lists.
    auto retencoes = std::make_shared<std::vector<QList<QVariantMap>>>();
    for (const auto& l : linhas) {
        rows << QVariantMap{
            {QStringLiteral("CFCODIGO"), l.fornecedor},
            {QStringLiteral("RAZAO"), l.razao},
            {QStringLiteral("CNPJ"), l.cnpj},
            {QStringLiteral("TI_DTAEMISSAO"), l.emissao.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("TI_DUPLICATA"), l.duplicata},
            {QStringLiteral("IT_DESCRICAO"), l.descricao},
            {QStringLiteral("TOTAL_RETIDO"), valorNoRelatorio(l.retido)},
            {QStringLiteral("IT_VLRTOTAL"), valorNoRelatorio(l.valor)},
            {QStringLiteral("VALOR_PAGO"), valorNoRelatorio(l.pago())}};
        QList<QVariantMap> sub;
        for (const auto& ret : l.retencoes)
            sub << QVariantMap{{QStringLiteral("IT_DESCRICAO"), ret.descricao},
                               {QStringLiteral("IP_COD_RECOLHIMENTO"), ret.codigo},
                               {QStringLiteral("IT_VLRRETIDO"), valorNoRelatorio(ret.valor)}};
        // A document without withholdings also adds its empty list. With 2, 0 and 1 withholdings,
        // row 2 finds the third list and its one line; leaving out the empty one would shift the
        // later documents' withholdings up to the wrong row. For the same reason the rows must not
        // be reordered after this loop.
        retencoes->push_back(sub);
    }
    r.source = ui::ReportDataSource::fromRows(rows);
    r.groups << prestador(
        {ReportItem::label(60, 30, QStringLiteral("Data")),
         ReportItem::label(300, 30, QStringLiteral("Nota Fiscal")),
         ReportItem::label(560, 30, QString::fromUtf8("Descrição")),
         ReportItem::label(1400, 30, QStringLiteral("Valor Retido")).aligned(Align::Right, 300),
         ReportItem::label(1750, 30, QStringLiteral("Valor Doc.")).aligned(Align::Right, 300),
         ReportItem::label(2100, 30, QStringLiteral("Valor Pago")).aligned(Align::Right, 300)});
    r.detail << ReportBand(40, {ReportItem::field(60, 30, QStringLiteral("TI_DTAEMISSAO")),
                                ReportItem::field(300, 30, QStringLiteral("TI_DUPLICATA")),
                                ReportItem::field(560, 30, QStringLiteral("IT_DESCRICAO")),
                                ReportItem::field(1400, 30, QStringLiteral("TOTAL_RETIDO"))
                                    .withMask(kMascaraRendimentos)
                                    .aligned(Align::Right, 300),
                                ReportItem::field(1750, 30, QStringLiteral("IT_VLRTOTAL"))
                                    .withMask(kMascaraRendimentos)
                                    .aligned(Align::Right, 300),
                                ReportItem::field(2100, 30, QStringLiteral("VALOR_PAGO"))
                                    .withMask(kMascaraRendimentos)
                                    .aligned(Align::Right, 300)});
    ui::ReportSubDetail linhasRetidas;
    linhasRetidas.rows = [retencoes](const ui::ReportContext& x) {
        // The row number is used directly as index, so it counts from zero. A number outside the
        // lists, such as a negative one, gives an empty source instead of reading past the end.
        const int i = x.row();
        return ui::ReportDataSource::fromRows(i >= 0 && i < int(retencoes->size()) ? retencoes->at(i)
                                                                                   : QList<QVariantMap>());
    };
    // The withheld amount uses the same box as "Valor Retido" in the document line, 300 wide from
    // 1400, so the parts stand under their sum's column. The code's caption is repeated in each
    // line because these lines have no heads of their own.
    linhasRetidas.detail << ReportBand(
        36, {ReportItem::field(640, 28, QStringLiteral("IT_DESCRICAO")).size(7),
             ReportItem::label(1050, 28, QString::fromUtf8("Cód. Guia")).size(7),
             ReportItem::field(1250, 28, QStringLiteral("IP_COD_RECOLHIMENTO")).size(7),
             ReportItem::field(1400, 28, QStringLiteral("IT_VLRRETIDO"))
                 .withMask(kMascaraRendimentos)
                 .aligned(Align::Right, 300)
                 .size(7)});
    r.subDetails << linhasRetidas;
    return r.render();
}

}  // namespace kv::finance::payables
