#pragma once

#include "finance/payables/PayablesReportFilter.h"
#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QString>

#include <functional>

namespace kv::finance::payables {

// What the payables reports' layouts share: formats and the common header.
namespace PayablesReportBands {

inline const QString kMascara = QStringLiteral("###,###,###,##0.00");

// Page sizes of the portrait layouts, in dots (300 dpi).
inline constexpr double kLarguraA4 = 2480;
inline constexpr double kAlturaA4 = 3508;
inline constexpr double kLarguraCarta = 2550;

QString formatar(const Decimal& valor, const QString& mascara = kMascara);
QString data(const QVariant& valor, const QString& formato = QStringLiteral("dd/MM/yyyy"));
// Keeps what a text shows from its third character on (the document's
// company prefix is not printed).
QString aPartirDoTerceiro(const QString& texto);

// The page header of the portrait reports: logo, company title, the
// report's two titles, page, date, user, period and ordering.
ui::ReportBand cabecalhoRetrato(const QString& titulo, const QString& subtitulo,
                                const PayablesReportFilter& f, const PayablesReportHeader& c,
                                const QString& rotuloPeriodo, double largura);

// A label and its amount right-aligned in a box ending at `fim`.
QList<ui::ReportItem> rotuloValor(double x, double fim, double y, const QString& rotulo, const QString& valor,
                                  bool negrito = false);

using Soma = std::function<Decimal(const ui::ReportContext&)>;
using Texto = std::function<QString(const ui::ReportContext&)>;
// A running total of the whole report.
Soma somaDoRelatorio(const QString& total);
// An amount written through the mask.
Texto formatado(Soma soma, const QString& mascara = kMascara);

struct LinhaDeTotal {
    QString rotulo;
    Texto valor;
};
// The "Totais Gerais" block: two columns of captions with their amounts
// right-aligned `distancia` after the caption's start.
ui::ReportBand totaisGerais(const QList<LinhaDeTotal>& esquerda, const QList<LinhaDeTotal>& direita,
                            double xDireita, double distancia, double largura);

}  // namespace PayablesReportBands

}  // namespace kv::finance::payables
