/*
 * Builds the list of charges sent by e-mail in two stages. CarregarRelatorio turns the rows of a
 * data set into LinhaRelCobrancaEmail records tagged with a kind, appending to a list that can
 * gather several selections. Documento then sorts its copy of that list, counts the lines by kind
 * and sent state, and lays out the banded report. The count lines of the summary read shared
 * counters while the report renders, so the counters must be filled in and still alive at that
 * point.
 */
#include "finance/collection/RelBoletoFaturaEmail.h"

#include "db/DataSet.h"
#include "finance/collection/DadosDocumentoEmail.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

#include <algorithm>

namespace kv::finance_collection {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

// Trimming lets the comparison with "S" in CarregarRelatorio work on values that carry padding
// spaces.
QString texto(const db::DataSet& q, const char* campo)
{
    return q.field(QString::fromLatin1(campo)).asString().trimmed();
}

// Filled by Documento before rendering and read by the bands from linhaContagem.
struct Contagens {
    int boletosEnviados = 0, boletosNaoEnviados = 0, faturasEnviadas = 0, faturasNaoEnviadas = 0;
};

// A count line of the summary, printed only when its count is above 0.
ReportBand linhaContagem(const int& contagem, const QString& legenda)
{
    // The counter is captured by reference and read when the band prints, so the argument must be
    // a variable that outlives rendering, never a temporary. The caption is captured by value and
    // may be one.
    ReportBand b(55, {ReportItem::expr(100, 40, [&contagem, legenda](const ui::ReportContext&) {
                          return QString::number(contagem) + legenda;
                      })});
    b.beforePrint = [&contagem](ReportBand&, const ui::ReportContext&) { return contagem > 0; };
    return b;
}

}  // namespace

// Appends without clearing linhas, so one call per kind builds a combined list. The cursor is
// moved: reading starts at the first row wherever the data set stood, and ends back there.
void RelBoletoFaturaEmail::CarregarRelatorio(db::DataSet& q, const QString& tipo, QList<LinhaRelCobrancaEmail>& linhas)
{
    for (q.first(); !q.eof(); q.next()) {
        LinhaRelCobrancaEmail l;
        l.CNPJ = DocumentoCliente(texto(q, "CL_TIPO"), texto(q, "CL_CNPJ"), texto(q, "CL_CPF"));
        l.RazaoCliente = texto(q, "CL_RAZAO");
        const QDate envio = q.field(QStringLiteral("TI_DATAENVIO")).asDate();
        l.DataEnvio = envio.isValid() ? envio.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        l.NumeroBoleto = QString::number(q.field(QStringLiteral("TI_REGISTRO")).asInteger());
        // Whatever is not exactly "S", an empty field included, is stored as "N", so the later
        // counts see two states only.
        l.Enviado = texto(q, "TI_ENVIADOPOREMAIL") == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        l.BoletoOuFatura = tipo;
        l.Email = texto(q, "CC_EMAIL");
        linhas << l;
    }
    // Leaves the data set on its first row again instead of at the end; the caller's earlier
    // position is not restored.
    q.first();
}

ui::ReportDocument RelBoletoFaturaEmail::Documento(QList<LinhaRelCobrancaEmail> linhas, const Cabecalho& c)
{
    // localeAwareCompare follows the language's order, where a plain comparison by character code
    // would put names starting with "Á" after "Z". The list is a by-value parameter, so the
    // caller's order stays as it was.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaRelCobrancaEmail& a, const LinhaRelCobrancaEmail& b) {
        return a.RazaoCliente.localeAwareCompare(b.RazaoCliente) < 0;
    });
    // This local pointer keeps the counters alive until Documento returns, which covers the render
    // call that reads them.
    auto contagens = std::make_shared<Contagens>();
    for (const LinhaRelCobrancaEmail& l : std::as_const(linhas)) {
        const bool enviado = l.Enviado == QLatin1String("S");
        // Any kind other than "B" is counted as a fatura. The nested conditional picks one counter
        // and the ++ raises it: lines B/S, B/N and F/S give 1, 1, 1 and 0, and the last count line
        // is then left out.
        const bool boleto = l.BoletoOuFatura == QLatin1String("B");
        (boleto ? (enviado ? contagens->boletosEnviados : contagens->boletosNaoEnviados)
                : (enviado ? contagens->faturasEnviadas : contagens->faturasNaoEnviadas))++;
    }
    QList<QVariantMap> rows;
    for (const LinhaRelCobrancaEmail& l : std::as_const(linhas))
        rows << QVariantMap{{QStringLiteral("CNPJ"), l.CNPJ},
                            {QStringLiteral("RazaoCliente"), l.RazaoCliente},
                            {QStringLiteral("DataEnvio"), l.DataEnvio},
                            {QStringLiteral("NumeroBoleto"), l.NumeroBoleto},
                            {QStringLiteral("Enviado"), l.Enviado},
                            {QStringLiteral("BoletoOuFatura"), l.BoletoOuFatura},
                            {QStringLiteral("Email"), l.Email}};

    ui::BandedReport r;
    r.title = QStringLiteral("Cobrança por e-mail");
    // 8.5 by 11 inches at 300 units per inch, upright.
    r.pageSize = QSizeF(2550, 3300);  // letter
    r.family = QStringLiteral("Arial");
    r.pointSize = 8;
    r.date = c.emissao;
    // A selection without rows still produces a page with its headings.
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    const double largura = r.pageSize.width();

    QList<ReportItem> cabecalho;
    if (!c.logo.isNull()) {
        ReportItem logo = ReportItem::image(QRectF(100, 20, 360, 150), c.logo);
        cabecalho << logo;
    }
    cabecalho << ReportItem::label(0, 70, QStringLiteral("CONTAS A RECEBER")).size(12).setBold().aligned(Align::Center, largura)
              << ReportItem::label(0, 130, QStringLiteral("Cobrança por e-mail")).size(11).setBold().aligned(Align::Center, largura)
              << ReportItem::sys(1850, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::label(1850, 95, QStringLiteral("Emissão : ") + c.emissao.toString(QStringLiteral("dd/MM/yyyy")))
              << ReportItem::label(1850, 140, QStringLiteral("Usuário   : ") + c.usuario)
              << ReportItem::label(100, 210, c.empresa).setBold()
              << ReportItem::label(1850, 185, QStringLiteral("Período : ") + c.periodo)
              << ReportItem::line(QPointF(100, 230), QPointF(largura - 100, 230));
    ReportBand topo(240, cabecalho);
    const double yc = 40;
    // The column headings form a child band of the page header, so their y values start again from
    // that band's own top. Their x positions and widths are the same as in the detail band and
    // must change together with it.
    topo.children.push_back(ReportBand(
        60, {ReportItem::label(100, yc, QStringLiteral("CNPJ")).setBold(),
             ReportItem::label(560, yc, QStringLiteral("Razão")).setBold(),
             ReportItem::label(1250, yc, QStringLiteral("Data Envio")).setBold().aligned(Align::Center, 220),
             ReportItem::label(1480, yc, QStringLiteral("Docto")).setBold().aligned(Align::Right, 180),
             ReportItem::label(1680, yc, QStringLiteral("Tp")).setBold().aligned(Align::Center, 80),
             ReportItem::label(1800, yc, QStringLiteral("E-mail")).setBold(),
             ReportItem::line(QPointF(100, 55), QPointF(largura - 100, 55))}));
    r.pageHeader << topo;

    const double y = 32;
    r.detail << ReportBand(42, {ReportItem::field(100, y, QStringLiteral("CNPJ")),
                                ReportItem::field(560, y, QStringLiteral("RazaoCliente")),
                                ReportItem::field(1250, y, QStringLiteral("DataEnvio")).aligned(Align::Center, 220),
                                ReportItem::field(1480, y, QStringLiteral("NumeroBoleto")).aligned(Align::Right, 180),
                                ReportItem::field(1680, y, QStringLiteral("BoletoOuFatura")).aligned(Align::Center, 80),
                                ReportItem::field(1800, y, QStringLiteral("Email"))});

    ReportBand resumo(30, {ReportItem::line(QPointF(100, 10), QPointF(largura - 100, 10))});
    // Each count line under the one before, all under the summary.
    ReportBand b1 = linhaContagem(contagens->boletosEnviados, QStringLiteral(" Boleto(s) enviado(s)"));
    ReportBand b2 = linhaContagem(contagens->boletosNaoEnviados, QStringLiteral(" Boleto(s) não enviado(s)"));
    ReportBand b3 = linhaContagem(contagens->faturasEnviadas, QStringLiteral(" Fatura(s) enviada(s)"));
    ReportBand b4 = linhaContagem(contagens->faturasNaoEnviadas, QStringLiteral(" Fatura(s) não enviada(s)"));
    // Nested from the inside out, so each band already holds its own child when it is added to its
    // parent.
    b3.children.push_back(b4);
    b2.children.push_back(b3);
    b1.children.push_back(b2);
    resumo.children.push_back(b1);
    r.summary << resumo;
    return r.render();
}

}  // namespace kv::finance_collection
