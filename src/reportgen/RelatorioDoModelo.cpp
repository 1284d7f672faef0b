/*
 * Builds a banded report from a stored template and its rows. Millimetres become report units,
 * each band goes to the report's list for its type, and group bands are gathered by the field that
 * breaks. The rows are first turned into maps keyed by column name, which is how field items can
 * refer to them.
 */
#include "reportgen/RelatorioDoModelo.h"

#include "ui/ReportDataSource.h"

#include <QImage>

#include <algorithm>

namespace kv::reportgen {

namespace {

// 300 units per inch, about 11.81 per millimetre: a 210 mm page is about 2480 units wide.
constexpr double kUnidadesPorMm = 300.0 / 25.4;

double emUnidades(double mm)
{
    return mm * kUnidadesPorMm;
}

// The baseline is measured from the top of the box by font size, not by box height: 0.3528 turns
// points into millimetres, so a 10 point text sits about 3 mm below the top edge.
ui::ReportItem itemDoModelo(const ItemDoDesenho& it)
{
    const QRectF caixa(emUnidades(it.area.x()), emUnidades(it.area.y()), emUnidades(it.area.width()),
                       emUnidades(it.area.height()));
    // A text stands on a baseline near the foot of its box.
    const double linhaDeBase = caixa.y() + emUnidades(it.tamanho * 0.3528 * 0.85);
    ui::ReportItem r;
    switch (it.tipo) {
    case ItemDoDesenho::Tipo::Rotulo:
        r = ui::ReportItem::label(caixa.x(), linhaDeBase, it.texto);
        break;
    case ItemDoDesenho::Tipo::Campo:
        r = ui::ReportItem::field(caixa.x(), linhaDeBase, it.campo);
        r.text = it.texto;
        r.mask = it.mascara;
        break;
    case ItemDoDesenho::Tipo::Pagina:
        r = ui::ReportItem::sys(caixa.x(), linhaDeBase, ui::ReportItem::SystemValue::PageNumber, it.texto);
        break;
    case ItemDoDesenho::Tipo::Data:
        r = ui::ReportItem::sys(caixa.x(), linhaDeBase, ui::ReportItem::SystemValue::Date, it.texto);
        break;
    // Lines, boxes and pictures return at once, skipping the font and alignment settings after the
    // switch.
    case ItemDoDesenho::Tipo::Linha:
        return ui::ReportItem::line(caixa.topLeft(), caixa.bottomRight());
    case ItemDoDesenho::Tipo::Caixa:
        return ui::ReportItem::rect(caixa);
    case ItemDoDesenho::Tipo::Figura:
        return ui::ReportItem::image(caixa, QImage::fromData(it.figura));
    }
    r.family = it.fonte;
    r.pointSize = it.tamanho;
    r.bold = it.negrito;
    r.italic = it.italico;
    // Centre and right need the box width to align within; left needs nothing beyond the starting
    // x.
    if (it.alinhamento != ItemDoDesenho::Alinhamento::Esquerda)
        r.aligned(it.alinhamento == ItemDoDesenho::Alinhamento::Direita ? ui::ReportItem::Align::Right
                                                                        : ui::ReportItem::Align::Center,
                  caixa.width());
    return r;
}

ui::ReportBand bandaDoModelo(const BandaDoDesenho& b)
{
    ui::ReportBand banda(emUnidades(b.altura));
    for (const ItemDoDesenho& it : b.itens)
        banda.items << itemDoModelo(it);
    return banda;
}

// Finds the group that breaks on this field or appends one, so a header and a footer naming the
// same field share a group. Groups stand in the order their fields first appear among the bands.
// The reference is good only until the next append to r.groups.
ui::ReportGroup& grupoDoCampo(ui::BandedReport& r, const QString& campo)
{
    for (ui::ReportGroup& g : r.groups)
        if (g.field == campo)
            return g;
    ui::ReportGroup g;
    g.name = campo;
    g.field = campo;
    r.groups << g;
    return r.groups.last();
}

}  // namespace

std::shared_ptr<ui::ReportDataSource> fonteDasLinhas(const LinhasDoModelo& l)
{
    QList<QVariantMap> linhas;
    linhas.reserve(l.linhas.size());
    for (const QVariantList& linha : l.linhas) {
        QVariantMap r;
        // A row shorter than the column list gives invalid values for the rest, and surplus values
        // are ignored. If a column name repeats, the last one wins.
        for (int i = 0; i < l.colunas.size(); ++i)
            r.insert(l.colunas[i], linha.value(i));
        linhas << r;
    }
    return ui::ReportDataSource::fromRows(linhas);
}

ui::BandedReport relatorioDoModelo(const ModeloDeDesenho& m, std::shared_ptr<ui::ReportDataSource> linhas,
                                   const QString& titulo)
{
    ui::BandedReport r;
    r.title = titulo;
    r.pageSize = QSizeF(emUnidades(m.larguraPagina), emUnidades(m.alturaPagina));
    r.topMargin = emUnidades(m.margemSuperior);
    r.bottomMargin = emUnidades(m.margemInferior);
    // The right margin has no counterpart here; it takes effect through larguraDaColuna, which
    // subtracts it.
    r.leftMargin = emUnidades(m.margemEsquerda);
    r.source = std::move(linhas);
    // Same lower limit as in larguraDaColuna, so count and width agree when the template says 0.
    r.columns = std::max(1, m.colunas);
    r.columnWidth = emUnidades(m.larguraDaColuna());
    r.columnGap = emUnidades(m.espacoEntreColunas);
    // Bands of one type keep their template order; between types, the position in the template
    // does not matter.
    for (const BandaDoDesenho& b : m.bandas) {
        switch (b.tipo) {
        case BandaDoDesenho::Tipo::Titulo:
            r.titleBands << bandaDoModelo(b);
            break;
        case BandaDoDesenho::Tipo::CabecalhoPagina:
            r.pageHeader << bandaDoModelo(b);
            break;
        case BandaDoDesenho::Tipo::CabecalhoColuna:
            r.columnHeader << bandaDoModelo(b);
            break;
        case BandaDoDesenho::Tipo::CabecalhoGrupo:
            grupoDoCampo(r, b.campoDoGrupo).header << bandaDoModelo(b);
            break;
        case BandaDoDesenho::Tipo::RodapeGrupo:
            grupoDoCampo(r, b.campoDoGrupo).footer << bandaDoModelo(b);
            break;
        case BandaDoDesenho::Tipo::Detalhe:
            r.detail << bandaDoModelo(b);
            break;
        case BandaDoDesenho::Tipo::Resumo:
            r.summary << bandaDoModelo(b);
            break;
        case BandaDoDesenho::Tipo::RodapePagina:
            r.pageFooter << bandaDoModelo(b);
            break;
        }
    }
    return r;
}

}  // namespace kv::reportgen
