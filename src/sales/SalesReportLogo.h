#pragma once

#include <QImage>

namespace kv::ui {
struct ReportBand;
}

namespace kv::sales {

// The current company's logo for the sales reports' page headers: a null
// picture when it has none or it cannot be read (the report prints without).
QImage logoDaEmpresa();

// Draws the logo in a square box at the band's top-left corner and moves the
// band's texts that start over that box to its right. Without a logo the band
// is left as it was.
void colocarLogo(ui::ReportBand& band, const QImage& logo, double lado = 150);

}  // namespace kv::sales
