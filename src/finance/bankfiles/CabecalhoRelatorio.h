#pragma once

#include "ui/BandedReport.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace kv::finance::bankfiles {

// The framed page header the bank-file reports share: an optional logo, the
// title in bold, lines under it, and at the right a box with the date, the
// user and "Página" + page + separator + page count. `rotuloUsuario` and
// `separador` are the report's own wording.
struct CabecalhoRelatorio {
    QString titulo;
    QStringList linhas;
    QString rotuloData = QStringLiteral("Data : ");
    QString rotuloUsuario = QStringLiteral("Usuário : ");
    QString rotuloPagina = QStringLiteral("Página : ");
    QString separador = QStringLiteral(" / ");
    QString usuario;
    QDate data;
    QImage logo;

    // The band, `largura` wide (the page's width in report units).
    ui::ReportBand banda(double largura) const;
};

// Column titles in bold at their x positions, ruled under.
ui::ReportBand TitulosColunas(const QList<std::pair<double, QString>>& colunas, double largura);

}  // namespace kv::finance::bankfiles
