#include "finance/payables/PayablesReportBands.h"

#include "ui/NumberMask.h"

#include <QDate>

namespace kv::finance::payables::PayablesReportBands {

using ui::ReportItem;

QString formatar(const Decimal& valor, const QString& mascara)
{
    return ui::formatNumber(valor, mascara);
}

QString data(const QVariant& valor, const QString& formato)
{
    const QDate d = valor.toDate();
    return d.isValid() ? d.toString(formato) : QString();
}

QString aPartirDoTerceiro(const QString& texto)
{
    return texto.mid(2);
}

ui::ReportBand cabecalhoRetrato(const QString& titulo, const QString& subtitulo,
                                const PayablesReportFilter& f, const PayablesReportHeader& c,
                                const QString& rotuloPeriodo, double largura)
{
    const double direita = largura - 150;
    // The right column ends above the ordering line, which is the longest text.
    QList<ReportItem> itens{
        ReportItem::label(450, 60, c.empresa).size(10).setBold(),
        ReportItem::label(direita - 550, 60, titulo).size(10).setBold(),
        ReportItem::sys(direita - 550, 100, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
        ReportItem::label(450, 110, subtitulo).size(10).setBold(),
        ReportItem::sys(direita - 550, 140, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
        ReportItem::label(direita - 550, 180, QStringLiteral("Usuário   : ") + c.usuario),
        ReportItem::label(450, 165, rotuloPeriodo + QLatin1Char(' ') + f.textoPeriodo()),
        ReportItem::label(450, 215, QStringLiteral("Ordem  : ") + f.textoOrdem()),
        ReportItem::line({100, 235}, {direita, 235})};
    if (!c.logo.isNull())
        itens << ReportItem::image(QRectF(100, 20, 300, 180), c.logo);
    return ui::ReportBand(245, itens);
}

QList<ReportItem> rotuloValor(double x, double fim, double y, const QString& rotulo, const QString& valor,
                              bool negrito)
{
    return {ReportItem::label(x, y, rotulo).setBold(negrito),
            ReportItem::label(fim - 350, y, valor).aligned(ReportItem::Align::Right, 350).setBold(negrito)};
}

Soma somaDoRelatorio(const QString& total)
{
    return [total](const ui::ReportContext& x) { return x.reportSum(total); };
}

Texto formatado(Soma soma, const QString& mascara)
{
    return
        [soma = std::move(soma), mascara](const ui::ReportContext& x) { return formatar(soma(x), mascara); };
}

ui::ReportBand totaisGerais(const QList<LinhaDeTotal>& esquerda, const QList<LinhaDeTotal>& direita,
                            double xDireita, double distancia, double largura)
{
    QList<ReportItem> itens{ReportItem::label(100, 40, QStringLiteral("Totais Gerais")).setBold().size(10),
                            ReportItem::line({100, 55}, {largura - 150, 55})};
    auto coluna = [&](double x, const QList<LinhaDeTotal>& linhas) {
        double y = 95;
        for (const LinhaDeTotal& l : linhas) {
            itens << ReportItem::label(x, y, l.rotulo)
                  << ReportItem::expr(x + distancia - 400, y, l.valor).aligned(ReportItem::Align::Right, 400);
            y += 40;
        }
    };
    coluna(100, esquerda);
    coluna(xDireita, direita);
    return ui::ReportBand(240, itens);
}

}  // namespace kv::finance::payables::PayablesReportBands
