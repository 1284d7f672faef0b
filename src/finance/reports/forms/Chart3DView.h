#pragma once

#include "finance/reports/ChartViewerState.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QGridLayout;

class Q3DBars;
class Q3DSurface;
class QAbstract3DGraph;

namespace kv::finance::reports {

// The 3-D view of one chart of the chart viewer, drawn by OpenGL: the bar
// chart as 3-D bars (one row of bars per series, in the shape "Estilo"
// names), the line chart as one ribbon per series. It shows the current page
// of a ChartViewerState with its colours, depth, camera, zoom, back colours
// and a legend where "Posição da Legenda" puts it.
//
// Only where an OpenGL context can be made (disponivel()): the graph needs
// one from its first frame.
class Chart3DView : public QWidget {
    Q_OBJECT
public:
    Chart3DView(bool barra, QWidget* parent = nullptr);
    ~Chart3DView() override;

    // Whether this display gives OpenGL contexts (checked once).
    static bool disponivel();

    // Draws the state's current page.
    void mostrar(const ChartViewerState& estado);
    // Moves the camera and the bars' depth only.
    void posicionar(const ChartViewerState& estado);

    // The chart as a picture of that many pixels (printing).
    QImage imagem(const QSize& tamanho) const;

    // A bar clicked: its series and point on the page shown.
    std::function<void(int serie, int ponto)> clicado;

    // What is drawn, for tests: the series and point labels, the mesh of
    // the bars (QAbstract3DSeries::Mesh), the value axis' labels.
    QStringList linhas() const;
    QStringList colunas() const;
    int malha() const;
    QStringList rotulosDoEixo() const;
    QString legenda() const;

private:
    void montarLegenda(const ChartViewerState& estado);

    bool barra_;
    Q3DBars* barras_ = nullptr;
    Q3DSurface* fitas_ = nullptr;
    QAbstract3DGraph* grafico_ = nullptr;
    QWidget* recipiente_ = nullptr;
    QLabel* legenda_ = nullptr;
    QGridLayout* grade_ = nullptr;
    QStringList linhas_, colunas_, rotulos_;
};

}  // namespace kv::finance::reports
