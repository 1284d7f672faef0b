/*
 * Lays out the e-mail log as a banded report with one line per entry, in the order of the log.
 * Entries become maps whose keys the detail fields repeat. The page setup and rows come first,
 * then the bands, and rendering is the last step.
 */
#include "finance/collection/RelLogEmail.h"

#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

namespace kv::finance_collection {

using ui::ReportBand;
using ui::ReportItem;
using Align = ui::ReportItem::Align;

ui::ReportDocument RelLogEmail::Documento(const LogEmail& log)
{
    QList<QVariantMap> rows;
    for (const LinhaLogEmail& l : log)
        rows << QVariantMap{{QStringLiteral("CECODEMP"), l.cecodemp},
                            {QStringLiteral("FU_CODIGO"), l.fu_codigo},
                            {QStringLiteral("FU_NOMECOMPLETO"), l.fu_nomecompleto},
                            {QStringLiteral("Mensagem"), l.mensagem}};
    ui::BandedReport r;
    r.title = QStringLiteral("Relação de Log - Email");
    r.family = QStringLiteral("Arial");
    r.pointSize = 8;
    // An empty log still yields a page with title and headings.
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    // The page size is left at the report's default, so positions near the right edge are derived
    // from this width.
    const double largura = r.pageSize.width();
    // The grey box is listed before the title and page number that lie over it. Subtracting 200
    // from the width leaves 100 on each side.
    ReportBand topo(150, {ReportItem::rect(QRectF(100, 10, largura - 200, 110), true, QColor(0xd0, 0xd0, 0xd0)),
                          ReportItem::label(0, 85, QStringLiteral("Relação de Log - Email")).size(14).aligned(Align::Center, largura),
                          ReportItem::sys(largura - 500, 85, ReportItem::SystemValue::PageNumber, QStringLiteral("Página: "))});
    topo.children.push_back(ReportBand(
        60, {ReportItem::label(100, 40, QStringLiteral("Empresa")).setBold().aligned(Align::Right, 160),
             ReportItem::label(300, 40, QStringLiteral("Código")).setBold().aligned(Align::Right, 160),
             ReportItem::label(520, 40, QStringLiteral("Nome")).setBold(),
             ReportItem::label(1300, 40, QStringLiteral("Mensagem")).setBold(),
             ReportItem::line(QPointF(100, 55), QPointF(largura - 100, 55))}));
    r.pageHeader << topo;
    // Both numeric columns use the same x and width as their headings, which keeps the right edges
    // together at 260 and 460.
    r.detail << ReportBand(42, {ReportItem::field(100, 32, QStringLiteral("CECODEMP")).aligned(Align::Right, 160),
                                ReportItem::field(300, 32, QStringLiteral("FU_CODIGO")).aligned(Align::Right, 160),
                                ReportItem::field(520, 32, QStringLiteral("FU_NOMECOMPLETO")),
                                ReportItem::field(1300, 32, QStringLiteral("Mensagem"))});
    return r.render();
}

}  // namespace kv::finance_collection
