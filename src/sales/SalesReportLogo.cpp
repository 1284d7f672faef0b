/*
 * Fetches the current company's logo and fits it into a report band, shifting the texts it would
 * cover; a null image passes through without effect.
 */
#include "sales/SalesReportLogo.h"

#include "common/StoredPictures.h"
#include "ui/BandedReport.h"

#include <exception>

namespace kv::sales {

namespace {
constexpr double kMargem = 100;
constexpr double kEspaco = 40;
}  // namespace

QImage logoDaEmpresa()
{
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        return {};  // a logo that cannot be read leaves the header without it
    }
    return logo;
}

void colocarLogo(ui::ReportBand& band, const QImage& logo, double lado)
{
    if (logo.isNull())
        return;
    // With lado 150 this is 290; texts starting left of it, down to y 170, all move right by 190
    // and keep their spacing.
    const double direita = kMargem + lado + kEspaco;
    for (ui::ReportItem& i : band.items) {
        const bool texto = i.kind != ui::ReportItem::Kind::Line && i.kind != ui::ReportItem::Kind::Rect &&
                           i.kind != ui::ReportItem::Kind::Picture;
        if (texto && i.at.x() < direita && i.at.y() <= lado + 20)
            i.at.rx() += direita - kMargem;
    }
    band.items.prepend(ui::ReportItem::image(QRectF(kMargem, 10, lado, lado), logo));
}

}  // namespace kv::sales
