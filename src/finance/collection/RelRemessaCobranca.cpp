/*
 * Lists the titles of a remittance in a banded report, in two steps that the caller joins. Linhas
 * reads a data set into maps of ready-to-print values, and Documento lays such maps out without
 * touching the database. The map keys are the contract between the two: the detail fields ask for
 * them by name. Who prints the boleto is not part of a row but an option for the whole report.
 */
#include "finance/collection/RelRemessaCobranca.h"

#include "db/DataSet.h"
#include "finance/collection/PrintTexts.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

namespace kv::finance_collection {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

// A number padded with zeros on the left to `tamanho` when shorter and not empty.
QString zerosAte(const QString& texto, int tamanho)
{
    // Trimming comes first so that spaces neither count towards the length nor end up after the
    // zeros. With a size of 6, "123" becomes "000123" and "1234567" stays whole, as nothing is
    // ever cut. An empty value stays empty, so a missing number is not shown as a row of zeros.
    const QString t = texto.trimmed();
    return t.isEmpty() || t.size() >= tamanho ? t : t.rightJustified(tamanho, u'0');
}

}  // namespace

// Goes through the data set from its first row and leaves it at the end, so a caller that needs a
// current row afterwards must reposition it.
QList<QVariantMap> RelRemessaCobranca::Linhas(db::DataSet& q)
{
    QList<QVariantMap> linhas;
    for (q.first(); !q.eof(); q.next()) {
        const auto texto = [&](const char* campo) { return q.field(QString::fromLatin1(campo)).asString().trimmed(); };
        // The date and the amount keep their own types instead of becoming text, which leaves the
        // formatting to the report: the amount gets its mask in the detail band. Document numbers
        // are padded to 6 digits and TI_AVISO to 12.
        linhas << QVariantMap{{QStringLiteral("Documento"), zerosAte(texto("TI_DUPLICATA"), 6)},
                              {QStringLiteral("Vencimento"), q.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate()},
                              {QStringLiteral("Valor"), QVariant::fromValue(q.field(QStringLiteral("TI_VLRTITULO")).asDecimal())},
                              {QStringLiteral("Carteira"), texto("CT_CARTEIRA")},
                              {QStringLiteral("Agencia"), texto("CT_AGENCIA")},
                              {QStringLiteral("Conta"), texto("CT_CONTA")},
                              {QStringLiteral("Cliente"), texto("CL_RAZAO")},
                              {QStringLiteral("NossoNumero"), zerosAte(texto("TI_AVISO"), 12)}};
    }
    return linhas;
}

// Expects maps with the keys that Linhas writes. The rows are passed on in the order given.
ui::ReportDocument RelRemessaCobranca::Documento(const QList<QVariantMap>& linhas, const Opcoes& o)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório Remessa Cobrança");
    r.pageSize = QSizeF(3300, 2550);  // Letter, landscape, 300 units per inch
    r.family = kArial;
    r.pointSize = 8;
    r.date = o.emissao;
    r.source = ui::ReportDataSource::fromRows(linhas);
    const double largura = r.pageSize.width();
    // Used for both "Data Arquivo" and "Emissão", since Opcoes carries a single date.
    const QString data = o.emissao.toString(QStringLiteral("dd/MM/yyyy"));

    QList<ReportItem> cabecalho;
    if (!o.logo.isNull())
        cabecalho << ReportItem::image(QRectF(60, 20, 400, 120), o.logo);
    cabecalho << ReportItem::label(0, 60, o.empresa).size(12).setBold().aligned(Align::Center, largura)
              << ReportItem::label(0, 120, QStringLiteral("Arquivo Remessa")).size(11).setBold().aligned(Align::Center, largura)
              << ReportItem::label(60, 170, QStringLiteral("Remessa: ") + o.arquivo)
              << ReportItem::sys(2650, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::label(2650, 90, QStringLiteral("Data Arquivo: ") + data)
              << ReportItem::label(2650, 130, QStringLiteral("Emissão: ") + data)
              << ReportItem::label(2650, 170, QStringLiteral("Usuário: ") + o.usuario)
              << ReportItem::line(QPointF(60, 200), QPointF(largura - 60, 200));
    // The headings share their x positions with the detail fields below. The amount's box runs
    // from 560 to 840, short of the next column at 900, and the width of 280 must be equal in both
    // places.
    const double yc = 235;
    cabecalho << ReportItem::label(60, yc, QStringLiteral("Nº. Doc.")).setBold()
              << ReportItem::label(330, yc, QStringLiteral("DT. Vencto.")).setBold()
              << ReportItem::label(560, yc, QStringLiteral("VL. Documento")).setBold().aligned(Align::Right, 280)
              << ReportItem::label(900, yc, QStringLiteral("Cart.")).setBold()
              << ReportItem::label(1040, yc, QStringLiteral("Agência")).setBold()
              << ReportItem::label(1250, yc, QStringLiteral("C. Corrente")).setBold()
              << ReportItem::label(1520, yc, QStringLiteral("Cliente")).setBold()
              << ReportItem::label(2550, yc, QStringLiteral("Nosso Número")).setBold()
              << ReportItem::label(2900, yc, QStringLiteral("Emissão Papeleta")).setBold()
              << ReportItem::line(QPointF(60, 250), QPointF(largura - 60, 250));
    r.pageHeader << ReportBand(260, cabecalho);

    const double y = 30;
    // Chosen once from the option, so every line shows the same word; that is why the detail band
    // prints it with a label rather than a field.
    const QString papeleta = o.clienteEmite ? QStringLiteral("Cliente") : QStringLiteral("Banco");
    r.detail << ReportBand(40, {ReportItem::field(60, y, QStringLiteral("Documento")),
                                ReportItem::field(330, y, QStringLiteral("Vencimento")),
                                ReportItem::field(560, y, QStringLiteral("Valor"))
                                    .withMask(QStringLiteral("###,###,##0.00"))
                                    .aligned(Align::Right, 280),
                                ReportItem::field(900, y, QStringLiteral("Carteira")),
                                ReportItem::field(1040, y, QStringLiteral("Agencia")),
                                ReportItem::field(1250, y, QStringLiteral("Conta")),
                                ReportItem::field(1520, y, QStringLiteral("Cliente")),
                                ReportItem::field(2550, y, QStringLiteral("NossoNumero")),
                                ReportItem::label(2900, y, papeleta)});
    // The summary gives the number of lines only; amounts are not added up, so no totals are
    // declared on the report.
    r.summary << ReportBand(80, {ReportItem::line(QPointF(60, 5), QPointF(largura - 60, 5)),
                                 ReportItem::count(60, 40, QStringLiteral("Total de registros: ")).setBold()});
    return r.render();
}

}  // namespace kv::finance_collection
