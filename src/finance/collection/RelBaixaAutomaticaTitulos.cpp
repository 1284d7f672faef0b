/*
 * Turns the parsed lines of a bank return file into a landscape banded report. Each LinhaRetorno
 * becomes a map keyed by field name, and the columns, the group break, the totals and the footer
 * expressions look their values up by those same names. Documento fills in the page setup, rows
 * and totals first, then the header, detail, group and summary bands, and renders last. It reads
 * no database; RazaoEmpresa does the one lookup, so a caller can fill Opcoes::empresa before
 * asking for the document.
 */
#include "finance/collection/RelBaixaAutomaticaTitulos.h"

#include "common/BusinessLookups.h"
#include "common/FirstValue.h"
#include "finance/collection/PrintTexts.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

namespace kv::finance_collection {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

const QString kMascara = QStringLiteral("###,###,##0.00");

// An invalid date becomes an empty QVariant, because QVariant(QDate()) would still report itself
// as a valid value of type QDate.
QVariant dataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The keys are plain strings repeated in Documento, so the compiler will not notice a key renamed
// on one side only. Several of them have no detail column: CodOcorrencia drives the grouping,
// TI_Baixado the settled count, and Banco, Agencia, ContaBancaria and Carteira the group footer.
QVariantMap linhaComoMapa(const LinhaRetorno& l)
{
    return {{QStringLiteral("NumDoc"), l.NumDoc},
            {QStringLiteral("DataVencimento"), dataOuNula(l.DataVencimento)},
            {QStringLiteral("DataCredito"), dataOuNula(l.DataCredito)},
            {QStringLiteral("ValorDocumento"), QVariant::fromValue(l.ValorDocumento)},
            {QStringLiteral("ValorBaixa"), QVariant::fromValue(l.ValorBaixa)},
            {QStringLiteral("NossoNumero"), l.NossoNumero},
            {QStringLiteral("MSG"), l.MSG},
            {QStringLiteral("Ocorrencia"), l.Ocorrencia},
            {QStringLiteral("Linha"), l.Linha},
            {QStringLiteral("CodOcorrencia"), l.CodOcorrencia},
            {QStringLiteral("TI_Baixado"), l.TI_Baixado},
            {QStringLiteral("Banco"), l.Banco},
            {QStringLiteral("Agencia"), l.Agencia},
            {QStringLiteral("ContaBancaria"), l.ContaBancaria},
            {QStringLiteral("Carteira"), l.Carteira}};
}

// The 260 width matches the headings and totals placed at the same x, so amounts share one right
// edge: the column at 790 ends at 1050, before the next one at 1080.
ReportItem dinheiro(double x, const QString& campo, double y)
{
    return ReportItem::field(x, y, campo).withMask(kMascara).aligned(Align::Right, 260);
}

}  // namespace

ui::ReportDocument RelBaixaAutomaticaTitulos::Documento(const QList<LinhaRetorno>& linhas, const QStringList& log,
                                                        const Opcoes& o)
{
    ui::BandedReport r;
    r.title = QStringLiteral("RelBaixaAutomaticaTitulos");
    // Swapping the sides gives landscape. It has to come before largura is read below, since
    // centring and rules depend on the long side.
    r.pageSize = QSizeF(r.pageSize.height(), r.pageSize.width());
    r.family = kArial;
    r.pointSize = 8;
    r.date = o.emissao;
    QList<QVariantMap> rows;
    for (const LinhaRetorno& l : linhas)
        rows << linhaComoMapa(l);
    r.source = ui::ReportDataSource::fromRows(rows);
    // The first two totals sum a row field. The third has no field and uses a function that adds 1
    // when TI_Baixado is exactly "S", so rows with S, N, S count 2. The group footer and the
    // summary fetch it by the name "baixados".
    r.totals << ui::ReportTotal{QStringLiteral("documento"), QStringLiteral("ValorDocumento"), {}}
             << ui::ReportTotal{QStringLiteral("baixa"), QStringLiteral("ValorBaixa"), {}}
             << ui::ReportTotal{QStringLiteral("baixados"), {}, [](const ui::ReportContext& c) {
                                    return c.text(QStringLiteral("TI_Baixado")) == QLatin1String("S") ? Decimal(1)
                                                                                                       : Decimal();
                                }};
    const double largura = r.pageSize.width();
    // somenteRejeitados changes just the title. No line is filtered here, so the caller must pass
    // a list that already holds the rejected lines alone.
    const QString titulo = o.somenteRejeitados ? QStringLiteral("Análise do Retorno Bancário - Somente Rejeitados")
                                               : QStringLiteral("Análise do Retorno Bancário");
    QList<ReportItem> cabecalho;
    if (!o.logo.isNull())
        cabecalho << ReportItem::image(QRectF(60, 20, 400, 120), o.logo);
    cabecalho << ReportItem::label(0, 60, o.empresa).size(12).setBold().aligned(Align::Center, largura)
              << ReportItem::label(0, 120, titulo).size(11).setBold().aligned(Align::Center, largura)
              << ReportItem::sys(2900, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::label(2900, 90, QStringLiteral("Emissão: ") + o.emissao.toString(QStringLiteral("dd/MM/yyyy")))
              << ReportItem::label(2900, 130, QStringLiteral("Usuário: ") + o.usuario)
              << ReportItem::label(2900, 170, QStringLiteral("Data Arquivo: ") +
                                                  o.dataArquivo.toString(QStringLiteral("dd/MM/yyyy")))
              << ReportItem::line(QPointF(60, 190), QPointF(largura - 60, 190));
    // The headings sit inside the page header band, just above its closing rule at 240. Their x
    // positions are repeated in the detail band, so moving a column means changing both, and for
    // the amounts the group footer and summary too.
    const double yc = 225;
    cabecalho << ReportItem::label(60, yc, QStringLiteral("Docto")).setBold()
              << ReportItem::label(330, yc, QStringLiteral("Vencto.")).setBold()
              << ReportItem::label(560, yc, QStringLiteral("Ocorrência")).setBold()
              << ReportItem::label(790, yc, QStringLiteral("Valor")).setBold().aligned(Align::Right, 260)
              << ReportItem::label(1080, yc, QStringLiteral("VL. Baixado")).setBold().aligned(Align::Right, 260)
              << ReportItem::label(1380, yc, QStringLiteral("Nosso Nº")).setBold()
              << ReportItem::label(1650, yc, QStringLiteral("Informação")).setBold()
              << ReportItem::label(2800, yc, QStringLiteral("Ocorrência")).setBold()
              << ReportItem::label(3160, yc, QStringLiteral("Linha")).setBold().aligned(Align::Right, 260)
              << ReportItem::line(QPointF(60, 240), QPointF(largura - 60, 240));
    r.pageHeader << ReportBand(250, cabecalho);

    const double y = 30;
    r.detail << ReportBand(40, {ReportItem::field(60, y, QStringLiteral("NumDoc")),
                                ReportItem::field(330, y, QStringLiteral("DataVencimento")),
                                ReportItem::field(560, y, QStringLiteral("DataCredito")),
                                dinheiro(790, QStringLiteral("ValorDocumento"), y),
                                dinheiro(1080, QStringLiteral("ValorBaixa"), y),
                                ReportItem::field(1380, y, QStringLiteral("NossoNumero")),
                                ReportItem::field(1650, y, QStringLiteral("MSG")),
                                ReportItem::field(2800, y, QStringLiteral("Ocorrencia")),
                                ReportItem::field(3160, y, QStringLiteral("Linha")).aligned(Align::Right, 260)});

    // The group breaks on the code, not on the occurrence text. Lines are handed over in the order
    // received, without sorting by code here. The group's name is what groupSum refers to in the
    // footer.
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("ocorrencia");
    grupo.field = QStringLiteral("CodOcorrencia");
    grupo.footer << ReportBand(
        90, {ReportItem::line(QPointF(60, 5), QPointF(largura - 60, 5)),
             ReportItem::expr(60, 35, [](const ui::ReportContext& c) {
                 return QStringLiteral("Total Ocorrência: ") + c.text(QStringLiteral("CodOcorrencia"));
             }).setBold(),
             ReportItem::total(790, 35, QStringLiteral("documento"), kMascara).aligned(Align::Right, 260).setBold(),
             ReportItem::total(1080, 35, QStringLiteral("baixa"), kMascara).aligned(Align::Right, 260).setBold(),
             ReportItem::expr(1380, 35, [](const ui::ReportContext& c) {
                 // The account data comes from the row the context gives to the footer, not from
                 // the whole group. Empty parts are dropped so no stray separator is left: "A",
                 // "", "C", "D" prints as "A / C / D", with nothing to show which part was absent.
                 QStringList partes;
                 for (const char* campo : {"Banco", "Agencia", "ContaBancaria", "Carteira"}) {
                     const QString v = c.text(QString::fromLatin1(campo));
                     if (!v.isEmpty())
                         partes << v;
                 }
                 return QStringLiteral("Banco/Ag/CC/Carteira: ") + partes.join(QStringLiteral(" / "));
             }),
             ReportItem::count(2450, 35, QStringLiteral("Títulos: ")),
             ReportItem::expr(2800, 35, [](const ui::ReportContext& c) {
                 return QStringLiteral("Títulos Baixados: ") +
                        c.groupSum(QStringLiteral("ocorrencia"), QStringLiteral("baixados")).toString(0);
             })});
    r.groups << grupo;

    // The grand totals reuse the totals declared above under the same names; only the scope
    // differs, with reportSum here in place of groupSum.
    r.summary << ReportBand(
        90, {ReportItem::line(QPointF(60, 5), QPointF(largura - 60, 5)),
             ReportItem::label(60, 40, QStringLiteral("Total Geral")).setBold(),
             ReportItem::total(790, 40, QStringLiteral("documento"), kMascara).aligned(Align::Right, 260).setBold(),
             ReportItem::total(1080, 40, QStringLiteral("baixa"), kMascara).aligned(Align::Right, 260).setBold(),
             ReportItem::count(1380, 40, QStringLiteral("Total de Títulos: ")),
             ReportItem::expr(1900, 40, [](const ui::ReportContext& c) {
                 return QStringLiteral("Total de Títulos Baixados: ") + c.reportSum(QStringLiteral("baixados")).toString(0);
             })});
    // Collects each distinct occurrence text in order of first appearance, so "A", "", "B", "A"
    // gives A and B. Blank texts are skipped, but the comparison uses the untrimmed text, so two
    // texts that differ in outer spaces are listed separately.
    QStringList legenda;
    for (const LinhaRetorno& l : linhas)
        if (!l.Ocorrencia.trimmed().isEmpty() && !legenda.contains(l.Ocorrencia))
            legenda << l.Ocorrencia;
    if (!legenda.isEmpty()) {
        ReportBand b(80, {ReportItem::label(60, 40, QStringLiteral("Legenda:")).setBold(),
                          ReportItem::label(330, 40, legenda.join(QLatin1Char('\n')))});
        // The label has one line per legend entry, a number known only at run time, so the band
        // cannot rely on its fixed height of 80.
        b.stretch = true;
        r.summary << b;
    }
    // Needs both the option and at least one log entry; otherwise the heading would stand over
    // nothing. The band is added after the legend, so it closes the report.
    if (o.exibirLog && !log.isEmpty()) {
        ReportBand b(80, {ReportItem::label(60, 40, QStringLiteral("Log de Pesquisa:")).setBold(),
                          ReportItem::label(330, 40, log.join(QLatin1Char('\n')))});
        b.stretch = true;
        r.summary << b;
    }
    return r.render();
}

QString RelBaixaAutomaticaTitulos::RazaoEmpresa(const QString& empresa)
{
    // The lookup yields an optional, and value_or turns a missing name into a blank, so the result
    // can go straight into the header label.
    return RazaoDaEmpresa(empresa).value_or(QString());
}

}  // namespace kv::finance_collection
