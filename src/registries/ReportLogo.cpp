/*
 * Loads the company logo and draws it on the pages a report already has, so desenhar() belongs
 * after the last page is started.
 */
#include "registries/ReportLogo.h"

#include "common/StoredPictures.h"

#include <exception>

namespace kv::registries {

QImage ReportLogo::carregar()
{
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        return QImage();
    }
    return logo;
}

QRectF ReportLogo::caixaDireita(const ui::ReportDocument& documento, double topo, double altura)
{
    const double u = documento.unitsPerInch;
    const double largura = 1.3 * u;
    // At 100 units per inch and a width of 800, the left edge is 800 - 30 - 130 = 640.
    return QRectF(documento.pageSize.width() - 0.3 * u - largura, topo * u, largura, altura * u);
}

void ReportLogo::desenhar(ui::ReportDocument& documento, const QImage& logo, const QRectF& caixa)
{
    if (logo.isNull())
        return;
    for (int i = 0; i < documento.pageCount(); ++i)
        documento.image(caixa, logo, i);
}

}  // namespace kv::registries
