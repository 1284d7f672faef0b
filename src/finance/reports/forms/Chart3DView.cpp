/*
 * Draws one page of a ChartViewerState with Qt Data Visualization, either as a bar graph or as a
 * surface graph, chosen once in the constructor. mostrar() reads the page, gathers the series
 * names, point labels and value range, rebuilds the graph's series and axes from them, and ends
 * with the camera and the legend. posicionar() repeats just the camera step, so turning or zooming
 * needs no rebuild. barras_ or fitas_ is set, the other stays null, and the methods branch on
 * that, while grafico_ points to the same graph for what both kinds share. The helpers above the
 * class turn state values into axes, theme, mesh and camera.
 */
#include "finance/reports/forms/Chart3DView.h"

#include "platform/Decimal.h"
#include "ui/NumberMask.h"

#include <Q3DBars>
#include <Q3DCamera>
#include <Q3DScene>
#include <Q3DSurface>
#include <Q3DTheme>
#include <QBar3DSeries>
#include <QBarDataProxy>
#include <QCategory3DAxis>
#include <QGridLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuaternion>
#include <QSurface3DSeries>
#include <QSurfaceDataProxy>
#include <QValue3DAxis>
#include <QValue3DAxisFormatter>

#include <algorithm>
#include <cmath>

namespace kv::finance::reports {

namespace {

// The value axis reads as the amounts do: "2.200,00".
class FormatoBrasileiro : public QValue3DAxisFormatter {
public:
    // The graph's renderer keeps its own copy of the formatter and gets it from here; without this
    // override the copy would not be of this class and the labels would lose their format.
    QValue3DAxisFormatter* createNewInstance() const override { return new FormatoBrasileiro; }
    QString stringForValue(qreal value, const QString&) const override
    {
        return ui::formatNumber(Decimal::fromDouble(value).rounded(2), QStringLiteral("#,###,##0.00"));
    }
};

// The line chart's points along its x axis by their labels ("1/2024").
class RotulosDosPontos : public QValue3DAxisFormatter {
public:
    explicit RotulosDosPontos(const QStringList& rotulos) : rotulos_(rotulos) {}
    // The copy the renderer asks for must carry the labels too, otherwise it would have nothing to
    // look up.
    QValue3DAxisFormatter* createNewInstance() const override { return new RotulosDosPontos(rotulos_); }
    QString stringForValue(qreal value, const QString&) const override
    {
        // The axis also asks for positions between points. 2.0 gives the third label, while 2.5
        // rounds to 3, lies 0.5 away from it and gets no text. The tolerance absorbs float error,
        // and value() returns an empty string for an index past the end.
        const long i = std::lround(value);
        return std::abs(value - double(i)) < 1e-3 ? rotulos_.value(int(i)) : QString();
    }

private:
    QStringList rotulos_;
};

// "Estilo" as a mesh: the inverted pyramid is the pyramid turned upside
// down, the ellipse the sphere the bar's height stretches, the arrow (which
// the bars do not draw by themselves) a mesh of its own.
QAbstract3DSeries::Mesh malhaDoEstilo(int estilo)
{
    // Styles 1 and 2 share the pyramid; mostrar() adds the half turn for 2. Style 6 falls to the
    // plain bar and differs by the gradient that aplicarTema() sets.
    switch (estilo) {
    case 1:
    case 2:
        return QAbstract3DSeries::MeshPyramid;
    case 3:
        return QAbstract3DSeries::MeshCylinder;
    case 4:
        return QAbstract3DSeries::MeshSphere;
    case 5:
        return QAbstract3DSeries::MeshUserDefined;
    default:
        return QAbstract3DSeries::MeshBar;
    }
}

// Builds the value axis from the marks, which must not be empty because the first and last give
// the range. Five marks make four segments; a single mark still gets one segment. The axis takes
// ownership of the formatter.
QValue3DAxis* eixoDeValores(const QList<MarcaDoEixo>& marcas)
{
    auto* eixo = new QValue3DAxis;
    eixo->setFormatter(new FormatoBrasileiro);
    eixo->setRange(float(marcas.first().valor), float(marcas.last().valor));
    eixo->setSegmentCount(std::max(1, int(marcas.size()) - 1));
    eixo->setLabelAutoRotation(90);
    return eixo;
}

void aplicarTema(QAbstract3DGraph* g, const ChartViewerState& e)
{
    Q3DTheme* t = g->activeTheme();
    // The back of the chart takes the gradient's colours: the window the
    // start, the walls the end.
    t->setWindowColor(e.degrade ? e.corInicial : QColor(238, 238, 238));
    t->setBackgroundEnabled(true);
    t->setBackgroundColor(e.degrade ? e.corFinal : Qt::white);
    t->setLabelBackgroundEnabled(false);
    t->setLabelTextColor(Qt::black);
    t->setGridLineColor(QColor(160, 160, 160));
    // The gradient belongs to the theme, not to the mesh, so style 6 is handled here and the other
    // styles must set the uniform colouring back.
    t->setColorStyle(e.estilo == 6 ? Q3DTheme::ColorStyleObjectGradient : Q3DTheme::ColorStyleUniform);
}

void aplicarCamera(QAbstract3DGraph* g, const ChartViewerState& e)
{
    const ChartViewerState::Camera3D c = e.camera3D();
    g->setOrthoProjection(c.ortogonal);
    g->scene()->activeCamera()->setCameraPosition(c.horizontal, c.vertical, c.zoom);
}

}  // namespace

// Creates the graph and its widgets but leaves the grid empty: montarLegenda() places the
// container and the legend, so nothing is laid out until mostrar() has run.
Chart3DView::Chart3DView(bool barra, QWidget* parent) : QWidget(parent), barra_(barra)
{
    setObjectName(barra ? QStringLiteral("Chart1_3D") : QStringLiteral("Chart2_3D"));
    if (barra) {
        barras_ = new Q3DBars;
        barras_->setMultiSeriesUniform(true);
        // The labels turn to the camera: lying on the floor they cannot be
        // read.
        barras_->rowAxis()->setLabelAutoRotation(90);
        barras_->columnAxis()->setLabelAutoRotation(90);
        // Taller than the bars' default, filling the view.
        barras_->setAspectRatio(1.3);
        grafico_ = barras_;
    } else {
        fitas_ = new Q3DSurface;
        grafico_ = fitas_;
    }
    grafico_->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    // Bars can be picked, which is what feeds clicado; the ribbons take no selection.
    grafico_->setSelectionMode(barra ? QAbstract3DGraph::SelectionItem : QAbstract3DGraph::SelectionNone);
    // A Qt 3-D graph is a window, not a widget, so it needs this container to sit in a layout. The
    // container takes ownership of the graph, which is why the destructor has nothing to delete.
    recipiente_ = QWidget::createWindowContainer(grafico_, this);
    recipiente_->setObjectName(barra ? QStringLiteral("Recipiente3D_barra") : QStringLiteral("Recipiente3D"));
    recipiente_->setMinimumSize(200, 150);
    legenda_ = new QLabel(this);
    legenda_->setObjectName(QStringLiteral("Legenda3D"));
    legenda_->setTextFormat(Qt::RichText);
    grade_ = new QGridLayout(this);
    grade_->setContentsMargins(0, 0, 0, 0);
}

Chart3DView::~Chart3DView() = default;

bool Chart3DView::disponivel()
{
    // The lambda runs at the first call and its answer holds for the rest of the process. Creating
    // a context is not proof enough, so it must also become current on an offscreen surface.
    static const bool sim = [] {
        QOpenGLContext contexto;
        if (!contexto.create())
            return false;
        QOffscreenSurface superficie;
        superficie.create();
        const bool corrente = contexto.makeCurrent(&superficie);
        contexto.doneCurrent();
        return corrente;
    }();
    return sim;
}

void Chart3DView::mostrar(const ChartViewerState& estado)
{
    const QList<SerieGrafico> pagina = estado.paginaAtual();
    linhas_.clear();
    colunas_.clear();
    // Both limits start at zero, so zero lies within the range given to marcasDoEixo(). Points of
    // 80 and 120 give 0 to 120, and points that are all negative keep 0 as the upper limit.
    double maior = 0, menor = 0;
    for (const SerieGrafico& s : pagina) {
        linhas_ << s.nome;
        for (int i = 0; i < s.pontos.size(); ++i) {
            // A label comes from the first series that reaches its position. With series of three
            // and five points, the first names columns 0 to 2 and the second names 3 and 4.
            if (i >= colunas_.size())
                colunas_ << s.pontos[i].rotulo;
            maior = std::max(maior, s.pontos[i].valor);
            menor = std::min(menor, s.pontos[i].valor);
        }
    }
    const QList<MarcaDoEixo> marcas = marcasDoEixo(menor, maior);
    rotulos_.clear();
    for (const MarcaDoEixo& m : marcas)
        rotulos_ << m.texto;
    aplicarTema(grafico_, estado);

    if (barras_) {
        // seriesList() returns a list of its own, so removing series while walking it does not
        // disturb the loop.
        for (QBar3DSeries* s : barras_->seriesList())
            barras_->removeSeries(s);
        auto* serie = new QBar3DSeries;
        auto* dados = new QBarDataArray;
        QList<QColor> cores;
        for (const SerieGrafico& s : pagina) {
            auto* linha = new QBarDataRow;
            // Rows are filled up to the longest series with zero bars, so the data has as many
            // columns as there are column labels.
            for (int i = 0; i < colunas_.size(); ++i)
                linha->append(QBarDataItem(i < s.pontos.size() ? float(s.pontos[i].valor) : 0.0f));
            dados->append(linha);
            cores << s.cor;
        }
        // One bar series holds the whole page: each chart series is a row, and its colour comes
        // from the row colours below. The proxy takes ownership of the array.
        serie->dataProxy()->resetArray(dados, linhas_, colunas_);
        serie->setRowColors(cores);
        if (!cores.isEmpty())
            serie->setBaseColor(cores.first());
        if (estado.estilo == 5)
            serie->setUserDefinedMesh(QStringLiteral(":/finance/reports/meshes/seta.obj"));
        serie->setMesh(malhaDoEstilo(estado.estilo));
        serie->setMeshSmooth(true);
        serie->setMeshRotation(estado.estilo == 2 ? QQuaternion::fromAxisAndAngle(1, 0, 0, 180)
                                                  : QQuaternion());
        serie->setItemLabelFormat(QStringLiteral("@rowLabel, @colLabel: @valueLabel"));
        barras_->addSeries(serie);
        barras_->setValueAxis(eixoDeValores(marcas));
        // The point carries the row in x and the column in y, which are the series and point of
        // the page. Clearing the selection reports -1, -1 and is passed over. clicado is tested at
        // the moment of the click, so it may be set after the chart is drawn.
        connect(serie, &QBar3DSeries::selectedBarChanged, this, [this](const QPoint& p) {
            if (p.x() >= 0 && p.y() >= 0 && clicado)
                clicado(p.x(), p.y());
        });
    } else {
        for (QSurface3DSeries* s : fitas_->seriesList())
            fitas_->removeSeries(s);
        // One ribbon per series: its line drawn again one depth behind.
        const float fundo = std::clamp(float(estado.profundidade) / 30.0f, 0.05f, 0.9f);
        for (int k = 0; k < pagina.size(); ++k) {
            const SerieGrafico& s = pagina[k];
            auto* dados = new QSurfaceDataArray;
            for (const float z : {float(k), float(k) + fundo}) {
                auto* linha = new QSurfaceDataRow;
                for (int i = 0; i < s.pontos.size(); ++i)
                    linha->append(QSurfaceDataItem(QVector3D(float(i), float(s.pontos[i].valor), z)));
                // A surface needs at least two points in a row, so a lone point is repeated at x
                // 0.5 with the same value and shows as a short flat strip.
                if (s.pontos.size() == 1)
                    linha->append(QSurfaceDataItem(QVector3D(0.5f, float(s.pontos[0].valor), z)));
                dados->append(linha);
            }
            auto* serie = new QSurface3DSeries;
            serie->setName(s.nome);
            serie->setDrawMode(QSurface3DSeries::DrawSurfaceAndWireframe);
            serie->setFlatShadingEnabled(true);
            serie->setBaseColor(s.cor);
            serie->setWireframeColor(s.cor.darker(150));
            if (s.pontos.isEmpty())
                delete dados;
            else
                serie->dataProxy()->resetArray(dados);
            fitas_->addSeries(serie);
        }
        fitas_->setAxisY(eixoDeValores(marcas));
        auto* x = new QValue3DAxis;
        // Twelve points give the range 0 to 11 in 11 segments, so grid lines fall on whole
        // positions, the ones RotulosDosPontos has texts for. With one point the range is 0 to 1,
        // and position 1 stays without a label.
        x->setRange(0, float(std::max<qsizetype>(1, colunas_.size() - 1)));
        x->setSegmentCount(std::max<int>(1, int(colunas_.size()) - 1));
        x->setFormatter(new RotulosDosPontos(colunas_));
        x->setLabelAutoRotation(90);
        fitas_->setAxisX(x);
        auto* z = new QValue3DAxis;
        // Ribbon k starts at z = k and ends before k + 1, so a range up to the number of series
        // holds the last one entirely.
        z->setRange(0, float(std::max<qsizetype>(1, pagina.size())));
        z->setLabelFormat(QString());
        fitas_->setAxisZ(z);
    }
    posicionar(estado);
    montarLegenda(estado);
}

void Chart3DView::posicionar(const ChartViewerState& estado)
{
    aplicarCamera(grafico_, estado);
    // Thickness is a property of the bar graph. The ribbons' depth is part of their points, so a
    // new profundidade reaches them through mostrar() and not through here.
    if (barras_)
        barras_->setBarThickness(estado.camera3D().espessura);
}

void Chart3DView::montarLegenda(const ChartViewerState& estado)
{
    QString html;
    // The label shows rich text, hence the escaping of the names. Both arguments go into one arg()
    // call, so a name containing "%1" is not substituted again. Beside the chart (below 2) entries
    // stand under each other; above or below it they share a line.
    for (const SerieGrafico& s : estado.paginaAtual())
        html += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2&nbsp;&nbsp;")
                    .arg(s.cor.name(), s.nome.toHtmlEscaped()) +
                (estado.legenda < 2 ? QStringLiteral("<br>") : QString());
    legenda_->setText(html);
    // Both widgets leave the grid before they get their new cells; they stay children of this
    // view, so nothing is deleted.
    grade_->removeWidget(legenda_);
    grade_->removeWidget(recipiente_);
    // "Esquerda", "Direita", "Em Cima", "Em Baixo".
    switch (estado.legenda) {
    case 1:
        grade_->addWidget(recipiente_, 0, 0);
        grade_->addWidget(legenda_, 0, 1, Qt::AlignTop);
        break;
    case 2:
        grade_->addWidget(legenda_, 0, 0, Qt::AlignHCenter);
        grade_->addWidget(recipiente_, 1, 0);
        break;
    case 3:
        grade_->addWidget(recipiente_, 0, 0);
        grade_->addWidget(legenda_, 1, 0, Qt::AlignHCenter);
        break;
    default:
        grade_->addWidget(legenda_, 0, 0, Qt::AlignTop);
        grade_->addWidget(recipiente_, 0, 1);
        break;
    }
    // Stretch factors outlive the widgets in a cell, so those of the previous legend position are
    // reset before the chart's row or column gets its own.
    for (int i = 0; i < 2; ++i) {
        grade_->setRowStretch(i, 0);
        grade_->setColumnStretch(i, 0);
    }
    const int pos = estado.legenda == 2 ? 1 : 0;
    if (estado.legenda >= 2)
        grade_->setRowStretch(pos, 1);
    else
        grade_->setColumnStretch(estado.legenda == 1 ? 0 : 1, 1);
}

QImage Chart3DView::imagem(const QSize& tamanho) const
{
    // Renders off screen with 0 samples, that is without multisampling, at the size asked for and
    // not at the widget's size.
    return grafico_->renderToImage(0, tamanho);
}

QStringList Chart3DView::linhas() const
{
    return linhas_;
}

QStringList Chart3DView::colunas() const
{
    return colunas_;
}

int Chart3DView::malha() const
{
    // -1 stands for the line chart and for a bar chart that has not been drawn yet.
    return barras_ && !barras_->seriesList().isEmpty() ? int(barras_->seriesList().first()->mesh()) : -1;
}

QStringList Chart3DView::rotulosDoEixo() const
{
    return rotulos_;
}

QString Chart3DView::legenda() const
{
    return legenda_->text();
}

}  // namespace kv::finance::reports
