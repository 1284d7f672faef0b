/*
 * Builds the suppliers' receipts as one banded report grouped by supplier code. Every title
 * becomes a row that carries its own amounts and also the data of the whole receipt: total, text
 * and signature number. The group header prints the head and the column titles, the detail prints
 * the titles, and the group footer prints the text and the signature block. The receipt's total
 * comes ready with the lines and is not summed here, so the lines of a supplier are expected to
 * bring the same total.
 */
#include "finance/payables/TRltRecibosCPagar.h"

#include "common/DocumentNumbers.h"
#include "ui/BandedReport.h"

#include <QVariantMap>

namespace kv::finance::payables {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

// Shared by the receipt's total and the five amount columns, so they print in the same format.
const QString kMascaraRecibo = QStringLiteral("###,###,##0.00");

// Only "J", after trimming and in either case, selects the CNPJ; other types, an empty one
// included, take the CPF. One character at most is dropped: the 15 characters "012345678000195"
// become the 14 of "12345678000195", while an 11-digit CPF passes unchanged.
QString assinatura(const PayablesReceipts::Linha& l)
{
    // A stored number wider than 14 digits carries a leading zero: it is
    // dropped from the number before it is formatted.
    const bool empresa = l.tipoFornecedor.trimmed().toUpper() == QLatin1String("J");
    QString numero = empresa ? l.cnpj : l.cpf;
    if (numero.size() > 14)
        numero = numero.mid(1);
    return empresa ? FormatarCnpjCpf(numero) : FormatarCpf(numero);
}

}  // namespace

ui::ReportDocument TRltRecibosCPagar::recibos(const QList<PayablesReceipts::Linha>& linhas, const Entradas& e)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Recibo");
    r.pageSize = QSizeF(2550, 3300);  // Letter
    QList<QVariantMap> rows;
    for (const PayablesReceipts::Linha& l : linhas) {
        const QString documento = PayablesReceipts::documento(l.tipoFornecedor, l.cnpj, l.cpf);
        // VALOR is the amount without charges and TI_VLRTITULO the amount paid, shown under
        // "Total". The total, text and signature repeat in each row because group header and
        // footer can print only what a row holds.
        rows << QVariantMap{
            {QStringLiteral("CFCODIGO"), l.fornecedor},
            {QStringLiteral("TI_DUPLICATA"), l.duplicata},
            {QStringLiteral("TI_DTAVENCIMENTO"), l.vencimento.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("TP_CODIGO"), l.tipo},
            {QStringLiteral("CT_CODIGO"), l.conta},
            {QStringLiteral("TI_CHEQUE"), l.cheque},
            {QStringLiteral("VALOR"), QVariant::fromValue(l.valorSemEncargos())},
            {QStringLiteral("TI_VLRJUROS"), QVariant::fromValue(l.juros)},
            {QStringLiteral("TI_VLRMULTA"), QVariant::fromValue(l.multa)},
            {QStringLiteral("TI_VLRDESCONTO"), QVariant::fromValue(l.desconto)},
            {QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(l.pago)},
            {QStringLiteral("TOTAL_RECIBO"), QVariant::fromValue(l.totalRecibo)},
            {QStringLiteral("FO_RAZAO"), l.razao},
            {QStringLiteral("TEXTO"),
             PayablesReceipts::texto(l.razao, documento, l.totalRecibo, e.observacao)},
            {QStringLiteral("ASSINATURA"), assinatura(l)}};
    }
    r.source = ui::ReportDataSource::fromRows(rows);

    if (!e.logo.isNull())
        r.pageHeader << ReportBand(10, {ReportItem::image(QRectF(80, 0, 300, 160), e.logo)});

    // The receipt's head opens each supplier's page.
    ui::ReportGroup fornecedor;
    fornecedor.name = QStringLiteral("fornecedor");
    fornecedor.field = QStringLiteral("CFCODIGO");
    fornecedor.newPageAfter = true;
    const PayablesReceipts::Cabecalho vazio;
    // Both branches are const objects of the same type, so the reference binds without a copy. It
    // points into the inputs or to the local empty header, which therefore has to live as long as
    // the reference is used.
    const PayablesReceipts::Cabecalho& c = e.empresa ? *e.empresa : vazio;
    QList<ReportItem> cabeca{ReportItem::label(450, 60, c.razao).size(11).setBold(),
                             ReportItem::label(450, 105, e.empresa ? c.endereco : QString()),
                             ReportItem::label(450, 145, e.empresa ? c.cepFone : QString()),
                             ReportItem::label(450, 185, e.empresa ? c.cnpjIe : QString()),
                             ReportItem::label(80, 300, QStringLiteral("Recibo")).size(16).setBold(),
                             ReportItem::line({80, 310}, {330, 310}),
                             ReportItem::label(1800, 300, QStringLiteral("Valor R$")).size(11).setBold()};
    cabeca << ReportItem::field(2050, 300, QStringLiteral("TOTAL_RECIBO"))
                  .withMask(kMascaraRecibo)
                  .aligned(Align::Right, 400)
                  .size(11)
                  .setBold();
    // The amount columns are 240 wide and start 270 apart, which leaves a gap of 30. The last one
    // ends at 2230 + 240 = 2470, where the rule below the titles ends too.
    const struct {
        double x;
        const char* titulo;
        bool direita;
    } colunas[] = {{80, "Documento", false}, {380, "Vencimento", false}, {620, "Tipo", false},
                   {740, "Conta", false},    {900, "Cheque", false},     {1150, "Valor", true},
                   {1420, "Juros", true},    {1690, "Multa", true},      {1960, "Desconto", true},
                   {2230, "Total", true}};
    for (const auto& col : colunas) {
        ReportItem i = ReportItem::label(col.x, 400, QString::fromLatin1(col.titulo)).setBold();
        // The call changes the item itself, as its result is not used; it has to come before the
        // item is added to the list.
        if (col.direita)
            i.aligned(Align::Right, 240);
        cabeca << i;
    }
    cabeca << ReportItem::line({80, 415}, {2470, 415});
    fornecedor.header << ReportBand(430, cabeca);

    QList<ReportItem> detalhe{ReportItem::field(80, 30, QStringLiteral("TI_DUPLICATA")),
                              ReportItem::field(380, 30, QStringLiteral("TI_DTAVENCIMENTO")),
                              ReportItem::field(620, 30, QStringLiteral("TP_CODIGO")),
                              ReportItem::field(740, 30, QStringLiteral("CT_CODIGO")),
                              ReportItem::field(900, 30, QStringLiteral("TI_CHEQUE"))};
    // These x values and the width of 240 repeat those of the right-aligned titles above, so both
    // tables must be changed together.
    const struct {
        double x;
        const char* campo;
    } valores[] = {{1150, "VALOR"},
                   {1420, "TI_VLRJUROS"},
                   {1690, "TI_VLRMULTA"},
                   {1960, "TI_VLRDESCONTO"},
                   {2230, "TI_VLRTITULO"}};
    for (const auto& v : valores)
        detalhe << ReportItem::field(v.x, 30, QString::fromLatin1(v.campo))
                       .withMask(kMascaraRecibo)
                       .aligned(Align::Right, 240);
    r.detail << ReportBand(42, detalhe);

    // The text, the place and date and the signature close the receipt.
    ReportBand texto(120, {ReportItem::field(80, 60, QStringLiteral("TEXTO")).size(10)});
    // The number of text lines is known only when the band is printed, so its height of 120 cannot
    // be final.
    texto.stretch = true;
    texto.beforePrint = [](ReportBand& band, const ui::ReportContext& x) {
        // Broken into lines that fit the page.
        const QStringList palavras = x.text(QStringLiteral("TEXTO")).split(QLatin1Char(' '));
        QStringList linhas;
        QString linha;
        for (const QString& p : palavras) {
            // The 1 stands for the blank before the word. A line of 90 characters still takes a
            // word of 4 (90 + 1 + 4 = 95), but a word of 5 makes 96 and opens the next line. The
            // test for an empty line lets a word longer than 95 stand whole on its own line
            // instead of leaving a blank line before it.
            if (!linha.isEmpty() && linha.size() + 1 + p.size() > 95) {
                linhas << linha;
                linha.clear();
            }
            linha = linha.isEmpty() ? p : linha + QLatin1Char(' ') + p;
        }
        // The loop stores a line only when the next word overflows it, so the last one is still
        // pending here. An empty text gives one empty line.
        linhas << linha;
        // Item 0 is the TEXTO field, the band's sole item; it is replaced by a label with the
        // broken text at the same place and size. An item added before it would be overwritten
        // instead.
        band.items[0] = ReportItem::label(80, 60, linhas.join(QLatin1Char('\n'))).size(10);
        return true;
    };
    fornecedor.footer << texto;
    // Added after the text band, so that the place, date and signature follow the text.
    fornecedor.footer << ReportBand(
        420,
        {ReportItem::label(1200, 80, PayablesReceipts::localData(e.localidade, e.dataImpressao)).size(10),
         ReportItem::line({1200, 300}, {2300, 300}),
         ReportItem::field(1200, 340, QStringLiteral("FO_RAZAO")).size(10),
         ReportItem::field(1200, 385, QStringLiteral("ASSINATURA")).size(10)});
    r.groups << fornecedor;
    return r.render();
}

}  // namespace kv::finance::payables
