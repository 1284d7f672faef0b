#include "finance/reports/forms/TFrmGrafico.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace kv::finance::reports {
namespace {

class TFrmGraficoTest : public kv::test::IsolatedTest {
protected:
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
                    r << b->name() + ":" + set->color().name() + ":" + v.join(',');
                }
        return r;
    }
};

TEST_F(TFrmGraficoTest, EachTabPagesItsOwnChartAndAPageChangeUndoesTheZoom)
{
    TFrmGrafico f;
    EXPECT_EQ(f.PageControl1->tabText(0), "Linha");
    EXPECT_EQ(f.Label_pag->text(), "1/1");
    for (QPushButton* b : {f.BFirstPage2, f.ButtonNext2, f.ButtonPrevious2, f.BLastPage2})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(f.Label_pag2->text(), "0/0");
    EXPECT_FALSE(f.CheckBox2->isEnabled());
    EXPECT_TRUE(f.CheckBox2->isChecked());

    encher(f.linhas(), 12, {Qt::red});
    encher(f.barras(), 12, {Qt::blue, Qt::darkGreen});
    f.redesenhar();
    f.SpinEdit2->setValue(5);
    EXPECT_EQ(f.Label_pag->text(), "1/3");
    EXPECT_EQ(f.Label_pag2->text(), "1/1") << "the bar chart keeps its own points per page";
    EXPECT_TRUE(f.ButtonNext2->isEnabled());
    EXPECT_FALSE(f.ButtonPrevious2->isEnabled());
    f.BitBtn7->click();
    EXPECT_DOUBLE_EQ(f.linhas().zoom(), 1.2);
    f.BLastPage2->click();
    EXPECT_EQ(f.Label_pag->text(), "3/3");
    EXPECT_FALSE(f.ButtonNext2->isEnabled());
    EXPECT_FALSE(f.BLastPage2->isEnabled());
    EXPECT_TRUE(f.BFirstPage2->isEnabled());
    EXPECT_DOUBLE_EQ(f.linhas().zoom(), 1.0);
    auto* linha = qobject_cast<QLineSeries*>(f.Chart2->series().value(0));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->count(), 2) << "the last page's two points";
    // Each point of the page shown carries its value mark.
    EXPECT_EQ(f.marcas(false), (QStringList{"110,00", "120,00"}));
    ASSERT_EQ(f.marcas(true).size(), 24);
    EXPECT_EQ(f.marcas(true)[0], "10,00");
    EXPECT_EQ(f.marcas(true)[12], "11,00");

    // "Barra" first in a descendant: its widgets still act on the bar chart.
    f.colocarBarraPrimeiro();
    EXPECT_EQ(f.PageControl1->tabText(0), "Barra");
    EXPECT_TRUE(f.barraAtiva());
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
    f.escolherCor = [](const QColor& c) { return c; };  // cancelled
    f.SerieClick(true, 0, 1);
    EXPECT_EQ(barrasMostradas(f.Chart1), antes);
    f.escolherCor = [](const QColor&) { return QColor(Qt::yellow); };
    f.SerieClick(true, 0, 1);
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
    for (const auto& e : doc.page(0).elements)
        imagem = imagem || (e.kind == ui::ReportDocument::Element::Kind::Image && e.image.width() > 2000);
    EXPECT_TRUE(imagem) << "the chart drawn in at 300 dpi";
    const QString pdf = QDir(home()).filePath("grafico.pdf");
    doc.savePdf(pdf);
    const QString texto = kv::test::pdfPages(pdf).value(0);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("COMPARATIVO MENSAL - DÉFICIT/SUPERÁVIT")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Período : 01/01/2024 à 31/12/2024")));
}

}  // namespace
}  // namespace kv::finance::reports
