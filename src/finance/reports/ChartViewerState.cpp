/*
 * Holds the state of one chart and derives from it the visible page, the axis labels and the 3-D
 * camera. Page changes go through mudarPagina, which keeps the page in range and resets the zoom,
 * and primeiroDaPagina translates page positions into positions in the whole series.
 */
#include "finance/reports/ChartViewerState.h"

#include "platform/Decimal.h"
#include "ui/NumberMask.h"

#include <algorithm>
#include <cmath>

namespace kv::finance::reports {

void ChartViewerState::setPontosPorPagina(int n)
{
    // The new size is stored before the page change, since paginas() reads it when clamping. A
    // negative size counts as 0, one page with all points.
    pontosPorPagina_ = std::max(0, n);
    mudarPagina(pagina_);
}

int ChartViewerState::paginas() const
{
    if (pontosPorPagina_ <= 0 || series.isEmpty())
        return 1;
    qsizetype maior = 0;
    for (const SerieGrafico& s : series)
        maior = std::max(maior, s.pontos.size());
    // Division rounded up: 12 points at 5 per page give (12 + 4) / 5 = 3 pages.
    return std::max<int>(1, int((maior + pontosPorPagina_ - 1) / pontosPorPagina_));
}

QString ChartViewerState::rotuloPagina() const
{
    return QStringLiteral("%1/%2").arg(pagina_).arg(paginas());
}

void ChartViewerState::mudarPagina(int pagina)
{
    pagina_ = std::clamp(pagina, 1, paginas());
    desfazerZoom();
}

void ChartViewerState::primeiro()
{
    if (pontosPorPagina_ > 0)
        mudarPagina(1);
}

void ChartViewerState::proximo()
{
    if (pontosPorPagina_ > 0 && podeProximo())
        mudarPagina(pagina_ + 1);
}

void ChartViewerState::anterior()
{
    if (pontosPorPagina_ > 0 && podeAnterior())
        mudarPagina(pagina_ - 1);
}

void ChartViewerState::ultimo()
{
    if (pontosPorPagina_ > 0)
        mudarPagina(paginas());
}

int ChartViewerState::primeiroDaPagina() const
{
    return pontosPorPagina_ > 0 ? (pagina_ - 1) * pontosPorPagina_ : 0;
}

QList<SerieGrafico> ChartViewerState::paginaAtual() const
{
    QList<SerieGrafico> r;
    const int inicio = primeiroDaPagina();
    for (const SerieGrafico& s : series) {
        SerieGrafico p = s;
        // On page 3 at 5 per page, a 12-point series yields its last 2 points and a 7-point one
        // yields none. The emptied series stays in the list, so series indexes match those
        // recolorir expects.
        p.pontos = pontosPorPagina_ > 0 ? s.pontos.mid(inicio, pontosPorPagina_) : s.pontos;
        r << p;
    }
    return r;
}

void ChartViewerState::recolorir(int serie, int ponto, const QColor& cor)
{
    // Point 1 of page 2 at 5 per page is index 6. A negative `ponto` needs its own test, as on
    // page 2 a -1 would land on index 4.
    const int indice = primeiroDaPagina() + ponto;
    if (!cor.isValid() || serie < 0 || serie >= series.size() || ponto < 0 ||
        indice >= series[serie].pontos.size())
        return;
    series[serie].pontos[indice].cor = cor;
}

QColor ChartViewerState::corDoPonto(int serie, int indice) const
{
    // `indice` counts from the start of the whole series, unlike recolorir's `ponto`, and both
    // indexes must exist.
    const PontoGrafico& p = series.at(serie).pontos.at(indice);
    return p.cor.isValid() ? p.cor : series.at(serie).cor;
}

QList<MarcaDoEixo> marcasDoEixo(double menor, double maior)
{
    // An empty or reversed range is widened to 1, because a zero step would break the logarithm
    // below.
    if (!(maior > menor))
        maior = menor + 1;
    // About five round steps: 1, 2 or 5 times a power of ten.
    const double bruto = (maior - menor) / 5;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    const double n = bruto / potencia;
    // For 0 to 2200 the raw step is 440, the power 100 and n 4.4, so the step is 500 and the
    // labels run from 0 to 2500.
    const double passo = (n < 1.5 ? 1 : n < 3 ? 2 : n < 7 ? 5 : 10) * potencia;
    const double primeiro = std::floor(menor / passo) * passo;
    const double ultimo = std::ceil(maior / passo) * passo;
    QList<MarcaDoEixo> marcas;
    // Multiplying by i avoids piling up rounding errors, and the half step of slack keeps the last
    // label from being lost to them.
    for (int i = 0; primeiro + i * passo <= ultimo + passo / 2; ++i) {
        const double v = primeiro + i * passo;
        marcas << MarcaDoEixo{
            v, ui::formatNumber(Decimal::fromDouble(v).rounded(2), QStringLiteral("#,###,##0.00"))};
    }
    return marcas;
}

void ChartViewerState::setRotacao(int graus)
{
    rotacao = std::clamp(graus, 270, 360);
    ortogonal = false;
}

void ChartViewerState::setElevacao(int graus)
{
    elevacao = std::clamp(graus, 270, 360);
    ortogonal = false;
}

void ChartViewerState::setPerspectiva(int p)
{
    perspectiva = std::clamp(p, 0, 50);
    ortogonal = false;
}

// Maps the bars' 270..360 onto camera angles: rotation 360 gives -10 degrees, 315 gives -50 and
// 270 gives -90; elevation runs from 10 up to 90 in the same way. A depth of 30 halves the
// thickness to 0.5.
ChartViewerState::Camera3D ChartViewerState::camera3D() const
{
    Camera3D c;
    if (ortogonal) {
        // The depth recedes to the right and upwards, the front face almost
        // square on.
        c.horizontal = -20;
        c.vertical = 15;
        c.ortogonal = true;
    } else {
        // 360 leaves the camera a little to the right and above, so that
        // the bars' tops and sides show; 270 brings it to the side or the
        // top.
        c.horizontal = -10.0f + float(rotacao - 360) * 80.0f / 90.0f;
        c.vertical = 10.0f + float(360 - elevacao) * 80.0f / 90.0f;
        // Perspective 0 also projects orthogonally, but from the bars' angles rather than the
        // preset ones above.
        c.ortogonal = perspectiva == 0;
    }
    c.zoom = float(100 * zoom_);
    // The depth in per cent of the default 15: deeper bars are thinner
    // across their depth.
    c.espessura = std::clamp(15.0f / float(std::max(1, profundidade)), 0.05f, 15.0f);
    return c;
}

}  // namespace kv::finance::reports
