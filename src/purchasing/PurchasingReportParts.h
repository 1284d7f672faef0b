#pragma once

#include "ui/BandedReport.h"

#include <QString>
#include <QVariantMap>

namespace kv::purchasing {

// What the purchasing analyses share.

// A condition that `coluna` is one of the companies the logged-in user may
// use, bound into `params`; "1 = 1" when he may use every company.
QString condicaoEmpresasDoUsuario(const QString& coluna, QVariantMap& params);

// Puts the current company's logo at the band's left, when it has one that
// can be read.
void logoDasCompras(ui::ReportBand& band, const QRectF& box);

// A sum as the analyses print it ("R$ ###,##0.00"), blank when zero.
QString somaOuBranco(const Decimal& valor, const QString& mascara);

}  // namespace kv::purchasing
