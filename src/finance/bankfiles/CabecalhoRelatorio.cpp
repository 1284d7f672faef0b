#include "finance/bankfiles/CabecalhoRelatorio.h"

#include <algorithm>

namespace kv::finance::bankfiles {

using ui::ReportItem;

ui::ReportBand CabecalhoRelatorio::banda(double largura) const
{
    const double margem = 60, caixa = 700;
    const double altura = 70 + 50 * std::max<qsizetype>(2, linhas.size() + 1);
    QList<ReportItem> itens;
    itens << ReportItem::rect(QRectF(margem, 10, largura - 2 * margem, altura));
    double x = margem + 30;
    if (!logo.isNull()) {
        itens << ReportItem::image(QRectF(x, 20, 300, altura - 20), logo);
        x += 330;
    }
    itens << ReportItem::label(x, 75, titulo).font(QStringLiteral("Arial"), 12).setBold();
    double y = 135;
    for (const QString& l : linhas) {
        itens << ReportItem::label(x, y, l);
        y += 50;
    }
    const double xc = largura - margem - caixa;
    itens << ReportItem::rect(QRectF(xc, 10, caixa, altura))
          << ReportItem::label(xc + 30, 70, rotuloData + data.toString(QStringLiteral("dd/MM/yyyy")))
          << ReportItem::label(xc + 30, 120, rotuloUsuario + usuario)
          << ReportItem::expr(xc + 30, 170, [p = rotuloPagina, s = separador](const ui::ReportContext& c) {
                 return p + QString::number(c.pageNumber()) + s + QString::number(c.pageCount());
             });
    ui::ReportBand b(altura + 30, itens);
    return b;
}

ui::ReportBand TitulosColunas(const QList<std::pair<double, QString>>& colunas, double largura)
{
    QList<ReportItem> itens;
    for (const auto& [x, t] : colunas)
        itens << ReportItem::label(x, 40, t).setBold();
    itens << ReportItem::line(QPointF(60, 5), QPointF(largura - 60, 5))
          << ReportItem::line(QPointF(60, 60), QPointF(largura - 60, 60));
    return ui::ReportBand(75, itens);
}

}  // namespace kv::finance::bankfiles
