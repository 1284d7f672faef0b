#pragma once

#include "ui/BandedReport.h"

#include <QList>
#include <QString>

namespace kv::finance::reports {

// A detail band printed only for the rows whose TIPO is `tipo`: the
// analyses lay out their headers, lines and totals as rows of one source,
// each kind with a band of its own.
inline ui::ReportBand bandaDoTipo(const QString& tipo, double altura, QList<ui::ReportItem> itens)
{
    ui::ReportBand b(altura, std::move(itens));
    b.beforePrint = [tipo](ui::ReportBand&, const ui::ReportContext& c) {
        return c.text(QStringLiteral("TIPO")) == tipo;
    };
    return b;
}

}  // namespace kv::finance::reports
