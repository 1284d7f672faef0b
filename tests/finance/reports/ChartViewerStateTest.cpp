#include "finance/reports/ChartViewerState.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::finance::reports {
namespace {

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
    c.proximo();
    EXPECT_EQ(c.pagina(), 3);
    c.anterior();
    EXPECT_EQ(c.rotuloPagina(), "2/3");
    c.primeiro();
    EXPECT_EQ(c.rotuloPagina(), "1/3");

    // Fewer pages keep the page within them; 0 shows every point again.
    c.ultimo();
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
    EXPECT_DOUBLE_EQ(c.zoom(), 1.44);
    c.proximo();
    EXPECT_DOUBLE_EQ(c.zoom(), 1.0) << "a page change shows the whole page";
    c.afastar();
    c.setPontosPorPagina(4);
    EXPECT_DOUBLE_EQ(c.zoom(), 1.0) << "and so does a change of points per page";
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
    EXPECT_EQ(c.paginaAtual()[1].pontos[1].cor, QColor(Qt::blue));
}

}  // namespace
}  // namespace kv::finance::reports
