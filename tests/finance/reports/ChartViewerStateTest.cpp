/*
 * Checks the state behind a chart viewer: paging, zoom, the colour of single points, the marks of
 * the value axis and the 3D camera. Each test on ChartViewerState builds its own object, drives it
 * through its methods and reads the result back. The steps within a test build on each other,
 * because page, zoom and points per page carry over from one call to the next, so moving a line
 * changes what later checks should expect. marcasDoEixo is tested apart, as a free function of a
 * lowest and a highest value.
 */
#include "finance/reports/ChartViewerState.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::finance::reports {
namespace {

// Point i is labelled P<i> and worth i + 1, so a label tells the index in the whole series: with
// 12 points in pages of 5, the third page starts at P10. The points get no colour of their own,
// which is why the series' red is read back until recolorir changes one.
ChartViewerState comPontos(int n, int series = 1)
{
    ChartViewerState c;
    for (int s = 0; s < series; ++s) {
        SerieGrafico serie{QStringLiteral("S%1").arg(s), QColor(Qt::red), {}};
        for (int i = 0; i < n; ++i)
            serie.pontos << PontoGrafico{QStringLiteral("P%1").arg(i), double(i + 1), {}};
        c.series << serie;
    }
    return c;
}

struct Botoes {
    bool primeiro, anterior, proximo, ultimo;
};

// A failed EXPECT reports a line of this helper, the same for each caller, so caso is what tells
// which state was wrong.
void conferirBotoes(const ChartViewerState& c, Botoes b, const char* caso)
{
    EXPECT_EQ(c.podePrimeiro(), b.primeiro) << caso;
    EXPECT_EQ(c.podeAnterior(), b.anterior) << caso;
    EXPECT_EQ(c.podeProximo(), b.proximo) << caso;
    EXPECT_EQ(c.podeUltimo(), b.ultimo) << caso;
}

TEST(ChartViewerStateTest, PagesLabelAndButtonsFollowThePointsPerPage)
{
    ChartViewerState vazio;
    EXPECT_EQ(vazio.rotuloPagina(), "1/1") << "no series: one page";
    conferirBotoes(vazio, {false, false, false, false}, "no series");

    ChartViewerState c = comPontos(12);
    EXPECT_EQ(c.rotuloPagina(), "1/1");
    conferirBotoes(c, {false, false, false, false}, "0 per page");
    c.proximo();
    EXPECT_EQ(c.pagina(), 1) << "no paging with 0 per page";

    c.setPontosPorPagina(5);
    EXPECT_EQ(c.rotuloPagina(), "1/3");
    conferirBotoes(c, {false, false, true, true}, "first of three");
    ASSERT_EQ(c.paginaAtual()[0].pontos.size(), 5);
    c.ultimo();
    EXPECT_EQ(c.rotuloPagina(), "3/3");
    conferirBotoes(c, {true, true, false, false}, "last of three");
    EXPECT_EQ(c.paginaAtual()[0].pontos.size(), 2);
    EXPECT_EQ(c.paginaAtual()[0].pontos[0].rotulo, "P10");
    // Already on page 3 of 3, so proximo must leave the page where it is.
    c.proximo();
    EXPECT_EQ(c.pagina(), 3);
    c.anterior();
    EXPECT_EQ(c.rotuloPagina(), "2/3");
    c.primeiro();
    EXPECT_EQ(c.rotuloPagina(), "1/3");

    // Fewer pages keep the page within them; 0 shows every point again.
    c.ultimo();
    // The page was 3, and 12 points in sixes make 2 pages, so the page has to drop to 2.
    c.setPontosPorPagina(6);
    EXPECT_EQ(c.rotuloPagina(), "2/2");
    c.setPontosPorPagina(0);
    EXPECT_EQ(c.rotuloPagina(), "1/1");
    EXPECT_EQ(c.paginaAtual()[0].pontos.size(), 12);
}

TEST(ChartViewerStateTest, AChangeOfPageUndoesTheZoomAndColoursStayWithTheirPoints)
{
    ChartViewerState c = comPontos(12, 2);
    c.setPontosPorPagina(5);
    c.aproximar();
    c.aproximar();
    // Each step multiplies by 1.2, and 1.2 * 1.2 = 1.44.
    EXPECT_DOUBLE_EQ(c.zoom(), 1.44);
    c.proximo();
    EXPECT_DOUBLE_EQ(c.zoom(), 1.0) << "a page change shows the whole page";
    c.afastar();
    c.setPontosPorPagina(4);
    EXPECT_DOUBLE_EQ(c.zoom(), 1.0) << "and so does a change of points per page";
    // Moves the zoom off 1.0 so that desfazerZoom has something to undo.
    c.aproximar();
    c.desfazerZoom();
    EXPECT_DOUBLE_EQ(c.zoom(), 1.0);

    // Page 2 of 4 per page: the second point shown is point 5 of the series.
    c.recolorir(1, 1, QColor(Qt::blue));
    EXPECT_EQ(c.corDoPonto(1, 5), QColor(Qt::blue));
    EXPECT_EQ(c.corDoPonto(1, 1), QColor(Qt::red)) << "the series' own colour elsewhere";
    EXPECT_EQ(c.corDoPonto(0, 5), QColor(Qt::red)) << "the other series keeps its colour";
    c.recolorir(1, 1, QColor());  // a cancelled dialog
    EXPECT_EQ(c.corDoPonto(1, 5), QColor(Qt::blue));
    c.recolorir(1, 9, QColor(Qt::green));  // no such point on the page
    c.recolorir(7, 0, QColor(Qt::green));
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(c.corDoPonto(1, i), QColor(Qt::green));
    // The page handed out for drawing must carry the new colour too, at the index within the page.
    EXPECT_EQ(c.paginaAtual()[1].pontos[1].cor, QColor(Qt::blue));
}

TEST(ChartViewerStateTest, TheValueAxisReadsAsTheAmountsInRoundSteps)
{
    struct Caso {
        double menor, maior;
        QStringList textos;
    } casos[] = {
        {0, 2200, {"0,00", "500,00", "1.000,00", "1.500,00", "2.000,00", "2.500,00"}},
        {-1234.5, 800, {"-1.500,00", "-1.000,00", "-500,00", "0,00", "500,00", "1.000,00"}},
        {0, 0.38, {"0,00", "0,10", "0,20", "0,30", "0,40"}},
        {0, 1900000, {"0,00", "500.000,00", "1.000.000,00", "1.500.000,00", "2.000.000,00"}},
        // Nothing to show: one unit above.
        {0, 0, {"0,00", "0,20", "0,40", "0,60", "0,80", "1,00"}},
    };
    for (const Caso& c : casos) {
        // For -1234.5 to 800 the step is 500, and the marks run outwards to the round values
        // -1.500,00 and 1.000,00.
        const QList<MarcaDoEixo> m = marcasDoEixo(c.menor, c.maior);
        QStringList textos;
        for (const MarcaDoEixo& x : m)
            textos << x.texto;
        EXPECT_EQ(textos, c.textos) << c.menor << ".." << c.maior;
        // first() and last() need a list with elements, so an empty one ends the test here.
        ASSERT_FALSE(m.isEmpty());
        EXPECT_LE(m.first().valor, c.menor);
        EXPECT_GE(m.last().valor, c.maior);
    }
}

TEST(ChartViewerStateTest, TheBarsMoveThe3DCameraOutOfItsOrthogonalStart)
{
    ChartViewerState c = comPontos(3);
    ChartViewerState::Camera3D cam = c.camera3D();
    EXPECT_TRUE(cam.ortogonal);
    EXPECT_LT(cam.horizontal, 0) << "seen a little from the side, the depth showing";
    EXPECT_GT(cam.vertical, 0);
    EXPECT_FLOAT_EQ(cam.espessura, 1);

    c.setRotacao(300);
    // cam is a copy, so it has to be read again after a change of the state.
    cam = c.camera3D();
    EXPECT_FALSE(cam.ortogonal) << "Perpesctiva 15 now applies";
    EXPECT_NEAR(cam.horizontal, -63.33, 0.01);
    EXPECT_FLOAT_EQ(cam.vertical, 10) << "Elevação 360: almost facing the chart";
    c.setElevacao(270);
    EXPECT_FLOAT_EQ(c.camera3D().vertical, 90) << "seen from straight above";
    c.setElevacao(200);
    EXPECT_EQ(c.elevacao, 270) << "the bar's range";
    c.setPerspectiva(0);
    EXPECT_TRUE(c.camera3D().ortogonal);

    c.profundidade = 100;
    EXPECT_LT(c.camera3D().espessura, 0.2f) << "deep bars";
    // One zoom step of 1.2 reaches the camera as a percentage, 120.
    c.aproximar();
    EXPECT_FLOAT_EQ(c.camera3D().zoom, 120);
}

}  // namespace
}  // namespace kv::finance::reports
