#include "finance/reports/ChartViewerState.h"

#include <algorithm>

namespace kv::finance::reports {

void ChartViewerState::setPontosPorPagina(int n)
{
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
        p.pontos = pontosPorPagina_ > 0 ? s.pontos.mid(inicio, pontosPorPagina_) : s.pontos;
        r << p;
    }
    return r;
}

void ChartViewerState::recolorir(int serie, int ponto, const QColor& cor)
{
    const int indice = primeiroDaPagina() + ponto;
    if (!cor.isValid() || serie < 0 || serie >= series.size() || ponto < 0 ||
        indice >= series[serie].pontos.size())
        return;
    series[serie].pontos[indice].cor = cor;
}

QColor ChartViewerState::corDoPonto(int serie, int indice) const
{
    const PontoGrafico& p = series.at(serie).pontos.at(indice);
    return p.cor.isValid() ? p.cor : series.at(serie).cor;
}

}  // namespace kv::finance::reports
