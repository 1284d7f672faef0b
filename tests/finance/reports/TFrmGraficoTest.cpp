/*
 * Drives the chart window with made-up series and checks its paging, zoom, value marks, colours,
 * value axis, printed page and 3-D view. The tests put points into the states returned by linhas()
 * and barras(), then call redesenhar, which builds the shown charts from them: Chart2 for the
 * lines and Chart1 for the bars. Each state keeps its own page and points per page, so a change on
 * one tab must leave the other alone. The 3-D test skips itself where the display has no OpenGL.
 */
#include "finance/reports/forms/TFrmGrafico.h"
#include "finance/reports/forms/Chart3DView.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QAbstractBarSeries>
#include <QBar3DSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>

namespace kv::finance::reports {
namespace {

class TFrmGraficoTest : public kv::test::IsolatedTest {
protected:
    // Adds one series per colour, where point i of series s is worth 10 * (i + 1) + s: the third
    // point of the second series is 31. The offset by series lets a value tell which series it
    // came from. It appends, so the counts the tests expect need a state that is still empty.
    static void encher(ChartViewerState& c, int pontos, const QList<QColor>& cores)
    {
        for (int s = 0; s < cores.size(); ++s) {
            SerieGrafico serie{QStringLiteral("Serie %1").arg(s + 1), cores[s], {}};
            for (int i = 0; i < pontos; ++i)
                serie.pontos << PontoGrafico{
                    QStringLiteral("%1/2024").arg(i + 1), double(10 * (i + 1) + s), {}};
            c.series << serie;
        }
    }
    // What the shown bar chart holds: per series, its sets' colours and values.
    static QStringList barrasMostradas(QChart* c)
    {
        QStringList r;
        for (QAbstractSeries* s : c->series())
            if (auto* b = qobject_cast<QAbstractBarSeries*>(s))
                for (QBarSet* set : b->barSets()) {
                    QStringList v;
                    for (int i = 0; i < set->count(); ++i)
                        v << QString::number(set->at(i));
                    // Three blue points of the first series read "Serie 1:#0000ff:10,20,30".
                    r << b->name() + ":" + set->color().name() + ":" + v.join(',');
                }
        return r;
    }
};

TEST_F(TFrmGraficoTest, EachTabPagesItsOwnChartAndAPageChangeUndoesTheZoom)
{
    TFrmGrafico f;
    EXPECT_EQ(f.PageControl1->tabText(0), "Linha");
    // Before any data the line tab already counts one page, while the bar tab below reads 0/0.
    EXPECT_EQ(f.Label_pag->text(), "1/1");
    for (QPushButton* b : {f.BFirstPage2, f.ButtonNext2, f.ButtonPrevious2, f.BLastPage2})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(f.Label_pag2->text(), "0/0");
    // "&3D" works where the display gives OpenGL.
    EXPECT_EQ(f.CheckBox2->isEnabled(), Chart3DView::disponivel());
    EXPECT_TRUE(f.CheckBox2->isChecked());

    encher(f.linhas(), 12, {Qt::red});
    encher(f.barras(), 12, {Qt::blue, Qt::darkGreen});
    f.redesenhar();
    // The numbers in the names cross over: SpinEdit2 sets the line chart, whose page label is
    // Label_pag, while Label_pag2 belongs to the bars. Twelve points at 5 per page make three
    // pages of 5, 5 and 2.
    f.SpinEdit2->setValue(5);
    EXPECT_EQ(f.Label_pag->text(), "1/3");
    EXPECT_EQ(f.Label_pag2->text(), "1/1") << "the bar chart keeps its own points per page";
    EXPECT_TRUE(f.ButtonNext2->isEnabled());
    EXPECT_FALSE(f.ButtonPrevious2->isEnabled());
    // One click gives a zoom of 1.2, and the move to the last page below must bring it back to
    // 1.0.
    f.BitBtn7->click();
    EXPECT_DOUBLE_EQ(f.linhas().zoom(), 1.2);
    f.BLastPage2->click();
    EXPECT_EQ(f.Label_pag->text(), "3/3");
    EXPECT_FALSE(f.ButtonNext2->isEnabled());
    EXPECT_FALSE(f.BLastPage2->isEnabled());
    EXPECT_TRUE(f.BFirstPage2->isEnabled());
    EXPECT_DOUBLE_EQ(f.linhas().zoom(), 1.0);
    // The result is null both when the chart has no series and when the first is not a line, so
    // the ASSERT has to come before linha is used.
    auto* linha = qobject_cast<QLineSeries*>(f.Chart2->series().value(0));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->count(), 2) << "the last page's two points";
    // Each point of the page shown carries its value mark.
    EXPECT_EQ(f.marcas(false), (QStringList{"110,00", "120,00"}));
    // The bar chart still shows all 12 points of its two series on one page. The marks run series
    // by series: index 0 is the first point of the first series, 10, and index 12 that of the
    // second, 11.
    ASSERT_EQ(f.marcas(true).size(), 24);
    EXPECT_EQ(f.marcas(true)[0], "10,00");
    EXPECT_EQ(f.marcas(true)[12], "11,00");

    // "Barra" first in a descendant: its widgets still act on the bar chart.
    f.colocarBarraPrimeiro();
    EXPECT_EQ(f.PageControl1->tabText(0), "Barra");
    EXPECT_TRUE(f.barraAtiva());
    // Twelve points at 4 per page give the bars three pages, while the line chart stays on its own
    // last page.
    f.SpinEdit1->setValue(4);
    EXPECT_EQ(f.Label_pag2->text(), "1/3");
    EXPECT_EQ(f.Label_pag->text(), "3/3");
    kv::test::takeShot(f, "TFrmGrafico");
}

TEST_F(TFrmGraficoTest, AClickedBarTakesTheChosenColourAndPrintingKeepsTheShownChart)
{
    TFrmGrafico f;
    f.colocarBarraPrimeiro();
    encher(f.barras(), 3, {Qt::blue});
    f.redesenhar();
    const QStringList antes = barrasMostradas(f.Chart1);
    // A picker that returns the colour it was given counts as no choice, so the bars must stay as
    // they were.
    f.escolherCor = [](const QColor& c) { return c; };  // cancelled
    f.SerieClick(true, 0, 1);
    EXPECT_EQ(barrasMostradas(f.Chart1), antes);
    f.escolherCor = [](const QColor&) { return QColor(Qt::yellow); };
    // The arguments mean the bar chart, its first series and its second point, the one worth 20.
    f.SerieClick(true, 0, 1);
    // The series becomes two sets of the same length, each with 0 where the other has the value:
    // 10,0,30 in blue and 0,20,0 in yellow. The equal length keeps each bar in its own category.
    const QStringList depois = barrasMostradas(f.Chart1);
    EXPECT_EQ(depois, (QStringList{"Serie 1:#0000ff:10,0,30", "Serie 1:#ffff00:0,20,0"}))
        << "the recoloured bar in a set of its own, in its category only";

    TFrmGrafico::Impressao i;
    i.inicial = QStringLiteral("01/01/2024");
    i.final = QStringLiteral("31/12/2024");
    i.descricao = QStringLiteral("Todas as empresas");
    const ui::ReportDocument doc = f.paginaImpressa(i);
    EXPECT_EQ(barrasMostradas(f.Chart1), depois) << "series, order and colours as shown";
    ASSERT_EQ(doc.pageCount(), 1);
    bool imagem = false;
    // At 300 dpi, 2000 pixels are about 17 cm, so a small picture on the page does not pass for
    // the chart.
    for (const auto& e : doc.page(0).elements)
        imagem = imagem || (e.kind == ui::ReportDocument::Element::Kind::Image && e.image.width() > 2000);
    EXPECT_TRUE(imagem) << "the chart drawn in at 300 dpi";
    const QString pdf = QDir(home()).filePath("grafico.pdf");
    doc.savePdf(pdf);
    const QString texto = kv::test::pdfPages(pdf).value(0);
    // The test sets no such heading, so it comes from the window; the period line is put together
    // from inicial and final.
    EXPECT_TRUE(texto.contains(QString::fromUtf8("COMPARATIVO MENSAL - DÉFICIT/SUPERÁVIT")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Período : 01/01/2024 à 31/12/2024")));
}

TEST_F(TFrmGraficoTest, TheValueAxisOfTheFlatChartsReadsAsTheAmounts)
{
    TFrmGrafico f;
    // The extremes 2200 and -300 are widened to the next multiples of 500, which gives an axis
    // from -500 to 2500 with seven labels.
    SerieGrafico s{QStringLiteral("Receitas"), QColor(Qt::blue), {}};
    s.pontos << PontoGrafico{QStringLiteral("01/2024"), 2200, {}}
             << PontoGrafico{QStringLiteral("02/2024"), -300, {}};
    f.barras().series << s;
    f.linhas().series << s;
    f.redesenhar();
    for (QChart* c : {f.Chart1, f.Chart2}) {
        auto* eixo = qobject_cast<QCategoryAxis*>(c->axes(Qt::Vertical).value(0));
        ASSERT_NE(eixo, nullptr);
        EXPECT_EQ(eixo->categoriesLabels(),
                  (QStringList{"-500,00", "0,00", "500,00", "1.000,00", "1.500,00", "2.000,00", "2.500,00"}));
        // A category axis centres its labels between two limits by default; an amount has to stand
        // at its own height instead.
        EXPECT_EQ(eixo->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
        EXPECT_DOUBLE_EQ(eixo->min(), -500);
        EXPECT_DOUBLE_EQ(eixo->max(), 2500);
    }
}

// Needs OpenGL: run under Xvfb with QT_QPA_PLATFORM=xcb (offscreen gives none).
TEST_F(TFrmGraficoTest, The3DViewDrawsEveryStyleAndFollowsItsBars)
{
    if (!Chart3DView::disponivel())
        GTEST_SKIP() << "no OpenGL on this display";
    TFrmGrafico f;
    f.colocarBarraPrimeiro();
    encher(f.barras(), 6, {Qt::blue, Qt::darkGreen});
    encher(f.linhas(), 6, {Qt::red, Qt::darkYellow});
    // Raises the highest bar from 61 to 6100, which is why the axis is expected to end at
    // 7.000,00. It must come before the redraw to be seen.
    for (SerieGrafico& s : f.barras().series)
        for (PontoGrafico& p : s.pontos)
            p.valor *= 100;
    f.redesenhar();
    EXPECT_TRUE(f.CheckBox_barra->isEnabled());
    for (QScrollBar* b : {f.ScrollBar_barra, f.ScrollBar8_barra, f.ScrollBar7_barra, f.ScrollBar6_barra})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The combo box itself does not tell whether an entry is enabled, so the entries are read from
    // its model.
    auto* itens = qobject_cast<QStandardItemModel*>(f.ComboBox2->model());
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(itens->item(i)->isEnabled()) << i;

    // The argument true asks for the bar chart's view. The result is null while that chart is
    // flat, as the end of this test shows, so it is checked before use.
    Chart3DView* v = f.vista3D(true);
    ASSERT_NE(v, nullptr) << "\"&3D\" starts checked";
    EXPECT_EQ(v->linhas(), (QStringList{"Serie 1", "Serie 2"}));
    EXPECT_EQ(v->colunas().value(5), "6/2024");
    EXPECT_EQ(v->rotulosDoEixo().last(), "7.000,00");
    EXPECT_TRUE(v->legenda().contains("Serie 2"));
    // Indexed by the position in ComboBox2. Positions 0 and 6 share the bar mesh and 1 and 2 the
    // pyramid, so this check does not tell those pairs apart.
    const int malhas[] = {QAbstract3DSeries::MeshBar,     QAbstract3DSeries::MeshPyramid,
                          QAbstract3DSeries::MeshPyramid, QAbstract3DSeries::MeshCylinder,
                          QAbstract3DSeries::MeshSphere,  QAbstract3DSeries::MeshUserDefined,
                          QAbstract3DSeries::MeshBar};
    ASSERT_TRUE(QFile::exists(":/finance/reports/meshes/seta.obj")) << "the arrow's mesh";
    // Counting down leaves the combo on style 0, the plain bar, for the picture taken next.
    for (int i = 6; i >= 0; --i) {
        f.ComboBox2->setCurrentIndex(i);
        EXPECT_EQ(f.vista3D(true)->malha(), malhas[i]) << f.ComboBox2->itemText(i).toStdString();
    }

    // KV_SHOTS names a folder for pictures. When it is unset or empty none are saved, and the
    // checks stay the same.
    const QString pasta = qEnvironmentVariable("KV_SHOTS");
    const auto fotografar = [&f, &pasta](const QString& nome) {
        if (pasta.isEmpty())
            return;
        f.show();
        // Gives the window time to appear and draw before the screen's pixels are read, in twenty
        // rounds of at most 20 ms each.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QDir().mkpath(pasta);
        // The screen's pixels: a widget's grab leaves the OpenGL window out.
        QGuiApplication::primaryScreen()->grabWindow(f.winId()).save(pasta + "/" + nome + ".png");
    };
    fotografar("TFrmGrafico-3D-barra");
    f.ComboBox2->setCurrentIndex(5);
    fotografar("TFrmGrafico-3D-seta");

    // The page's points in the 3-D view too.
    f.SpinEdit1->setValue(4);
    EXPECT_EQ(f.vista3D(true)->colunas(), (QStringList{"1/2024", "2/2024", "3/2024", "4/2024"}));
    // Moving this scroll bar sets the rotation and also ends the orthogonal view.
    f.ScrollBar8_barra->setValue(300);
    EXPECT_FALSE(f.barras().ortogonal);
    EXPECT_EQ(f.barras().rotacao, 300);

    // Needed even after the pictures above, because fotografar shows the window only when KV_SHOTS
    // is set.
    f.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QImage imagem = f.imagemDoGrafico(QSize(900, 560));
    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(imagem.size(), QSize(900, 560));
    // Samples every fourth pixel both ways, 225 by 140 or 31,500 in all, and counts those that are
    // clearly blue. The limits leave room for the shading of the bars.
    int azuis = 0;
    for (int y = 0; y < imagem.height(); y += 4)
        for (int x = 0; x < imagem.width(); x += 4) {
            const QColor c = imagem.pixelColor(x, y);
            azuis += c.blue() > 120 && c.red() < 90 && c.green() < 90;
        }
    EXPECT_GT(azuis, 200) << "the blue series' bars drawn";

    if (!pasta.isEmpty())
        imagem.save(pasta + "/TFrmGrafico-3D-impressao.png");
    f.ComboBox2->setCurrentIndex(3);
    fotografar("TFrmGrafico-3D-cilindro-girado");
    f.RadioGroup1->findChildren<QRadioButton*>().value(3)->click();
    f.PageControl1->setCurrentIndex(1);
    fotografar("TFrmGrafico-3D-linha");

    // Unchecked: the flat chart again, and the print follows it.
    f.CheckBox_barra->setChecked(false);
    EXPECT_EQ(f.vista3D(true), nullptr);
    EXPECT_FALSE(f.barras().tresD);
}

}  // namespace
}  // namespace kv::finance::reports
