#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace kv::finance::reports {

// One point of a chart series: its label on the category axis, its value
// and its own colour (a point the user recoloured; invalid: the series').
struct PontoGrafico {
    QString rotulo;
    double valor = 0;  // a height on the chart, not an amount kept anywhere
    QColor cor;
};

struct SerieGrafico {
    QString nome;
    QColor cor;
    QList<PontoGrafico> pontos;
    bool marcas = true;  // each point's value shown over it
};

// The labels of a value axis from `menor` to `maior`: round steps, each
// value with its text as the amounts read ("2.200,00"); the first at or
// below `menor`, the last at or above `maior`.
struct MarcaDoEixo {
    double valor = 0;
    QString texto;
};
QList<MarcaDoEixo> marcasDoEixo(double menor, double maior);

// What one chart of the chart viewer shows, without a window: its series,
// the points per page and the current page, the zoom and the look the
// side column sets. The chart component pages nothing by itself: the view
// draws paginaAtual().
class ChartViewerState {
public:
    QList<SerieGrafico> series;

    // "Gráficos por Paginas": 0 shows every point on one page. Changing it
    // goes through the page change (the zoom is undone, the page kept within
    // the new count).
    int pontosPorPagina() const { return pontosPorPagina_; }
    void setPontosPorPagina(int n);
    int pagina() const { return pagina_; }
    // 1 with no points per page or no series; else the pages the longest
    // series fills.
    int paginas() const;
    QString rotuloPagina() const;  // "2/5"
    bool podeAnterior() const { return pagina_ > 1; }
    bool podeProximo() const { return pagina_ < paginas(); }
    bool podePrimeiro() const { return podeAnterior(); }
    bool podeUltimo() const { return podeProximo(); }
    // Navigation changes the page only when points per page are above 0 and
    // the page exists; every change of page undoes the zoom.
    void primeiro();
    void proximo();
    void anterior();
    void ultimo();
    // Each series' points of the current page, in order.
    QList<SerieGrafico> paginaAtual() const;

    // "Zoom": 120 % and 80 % of the current view; "Desfaz" back to 100 %.
    double zoom() const { return zoom_; }
    void aproximar() { zoom_ *= 1.2; }
    void afastar() { zoom_ *= 0.8; }
    void desfazerZoom() { zoom_ = 1.0; }

    // A click on point `ponto` of the page shown of series `serie`: its new
    // colour (an invalid colour, a cancelled dialog, keeps the old one).
    void recolorir(int serie, int ponto, const QColor& cor);
    // The colour a point is drawn with.
    QColor corDoPonto(int serie, int indice) const;

    // The side column: "Estilo" (0 rectangle .. 6 rectangle with gradient),
    // "Degradê" and its two colours, "Posição da Legenda" (0 left, 1 right,
    // 2 top, 3 bottom).
    int estilo = 0;
    bool degrade = true;
    QColor corInicial = QColor(238, 238, 238);
    QColor corFinal = Qt::white;
    int legenda = 0;

    // The 3-D view: "&3D", its depth in per cent (1..100), "Rotação" and
    // "Elevação" (270..360, 360 facing the chart) and "Perpesctiva"
    // (0..50). The view starts orthogonal, seen a little from the right and
    // above; moving any of the three bars leaves it for their positions.
    bool tresD = true;
    int profundidade = 15;
    int rotacao = 360;
    int elevacao = 360;
    int perspectiva = 15;
    bool ortogonal = true;
    void setRotacao(int graus);
    void setElevacao(int graus);
    void setPerspectiva(int p);

    // Where the 3-D camera stands: degrees around the chart (0 in front,
    // negative from the left) and above it, its zoom in per cent, whether it
    // projects without perspective, and the bars' width over their depth.
    struct Camera3D {
        float horizontal = 0;
        float vertical = 0;
        float zoom = 100;
        bool ortogonal = true;
        float espessura = 1;
    };
    Camera3D camera3D() const;

private:
    void mudarPagina(int pagina);
    int primeiroDaPagina() const;
    int pontosPorPagina_ = 0;
    int pagina_ = 1;
    double zoom_ = 1.0;
};

}  // namespace kv::finance::reports
