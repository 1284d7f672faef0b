#pragma once

#include "ui/ReportDocument.h"

#include <QImage>
#include <QRectF>

namespace kv::registries {

// The company logo of the list reports: loaded once when the report form
// opens, drawn in the same box of every page's header.
class ReportLogo {
public:
    // The logo of the workstation's company; a null picture when it has none
    // or it cannot be read (the report prints without it).
    static QImage carregar();
    // A box at the page's right margin, `topo` and `altura` in inches.
    static QRectF caixaDireita(const ui::ReportDocument& documento, double topo, double altura);
    // Draws the picture into `caixa` (document units) on every page.
    static void desenhar(ui::ReportDocument& documento, const QImage& logo, const QRectF& caixa);
};

}  // namespace kv::registries
