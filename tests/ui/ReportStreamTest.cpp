#include "ui/BandedReport.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include "db/RowCursor.h"
#include "support/PdfText.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

namespace kv::ui {
namespace {

using Item = ReportItem;

constexpr int kPages = 1793;

// Rows 1..count from the engine, NUMERO in order and VALOR with cents;
// `extra` adds a column of its own.
QString rows(int count, const QString& extra = {})
{
    return QStringLiteral("with recursive n(i) as (select 0 from rdb$database union all "
                          "select i + 1 from n where i < 99) "
                          "select a.i * 100 + b.i + 1 as NUMERO, cast(a.i * 100 + b.i + 1.25 as numeric(15,2)) "
                          "as VALOR%1 from n a cross join n b where a.i * 100 + b.i < %2")
        .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
        .arg(count);
}

// One row a page (its detail fills the page), "Página n de N" at every foot
// and the rows' sum after the last.
BandedReport onePerPage(const QString& sql)
{
    BandedReport r;
    r.title = QStringLiteral("Linhas");
    r.source = ReportDataSource::fromCursor(std::make_shared<db::RowCursor>(sql, QVariantMap()));
    r.totals << ReportTotal{QStringLiteral("valor"), QStringLiteral("VALOR"), {}};
    ReportBand detalhe(3000, {Item::field(100, 40, QStringLiteral("NUMERO"))});
    detalhe.items.first().text = QStringLiteral("Linha ");
    r.detail << detalhe;
    r.summary << ReportBand(40, {Item::label(100, 30, QStringLiteral("Total:")),
                                 Item::total(1000, 30, QStringLiteral("valor"), QStringLiteral("#,##0.00"))});
    r.pageFooter << ReportBand(
        40, {Item::sys(1800, 30, ReportItem::SystemValue::PageOfPages, QStringLiteral("Página "))
                 .aligned(Item::Align::Right, 300)});
    return r;
}

// Rows in lines of 50 units, "Folha n" at every foot: no page count, so a
// PDF can be written as the pages come.
BandedReport listing(const QString& sql)
{
    BandedReport r;
    r.title = QStringLiteral("Listagem");
    r.source = ReportDataSource::fromCursor(std::make_shared<db::RowCursor>(sql, QVariantMap()));
    r.totals << ReportTotal{QStringLiteral("valor"), QStringLiteral("VALOR"), {}};
    r.pageHeader << ReportBand(60, {Item::label(100, 40, QStringLiteral("LISTAGEM DE LINHAS"))});
    r.detail << ReportBand(50, {Item::field(100, 40, QStringLiteral("NUMERO")),
                                Item::field(800, 40, QStringLiteral("VALOR")).withMask(QStringLiteral("#,##0.00"))});
    r.summary << ReportBand(40, {Item::label(100, 30, QStringLiteral("Total:")),
                                 Item::total(800, 30, QStringLiteral("valor"), QStringLiteral("#,##0.00"))});
    r.pageFooter << ReportBand(40, {Item::sys(1800, 30, ReportItem::SystemValue::PageNumber,
                                              QStringLiteral("Folha "))});
    return r;
}

class ReportStreamTest : public test::DatabaseTest {};

TEST_F(ReportStreamTest, ThePreviewShowsTheFirstPageAndPagesOnWhileTheRestIsLaidOut)
{
    auto paginas = std::make_shared<ReportStream>(onePerPage(rows(kPages) + QStringLiteral(" order by 1")));
    TFrmQckrptPreview previa(paginas);
    previa.show();
    auto* total = test::control<QLabel>(previa, "lbTotalPaginas");

    // Page 1 is there, the last one is not: its count is still to come.
    ASSERT_GE(previa.documento().pageCount(), 1);
    EXPECT_FALSE(previa.completo());
    EXPECT_LT(paginas->pagesReady(), kPages);
    const QString primeira = previa.documento().pageText(0);
    EXPECT_TRUE(primeira.contains(QStringLiteral("Linha 1\n"))) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("Página 1 de ?"))) << primeira.toStdString();

    // The clerk moves on as pages come.
    while (previa.documento().pageCount() < 3)
        QCoreApplication::processEvents();
    previa.proximaPagina();
    previa.proximaPagina();
    EXPECT_EQ(previa.paginaAtual(), 3);
    EXPECT_TRUE(previa.documento().pageText(2).contains(QStringLiteral("Linha 3\n")));
    EXPECT_FALSE(previa.completo());
    EXPECT_NE(total->text(), QStringLiteral("Total Página(s): %1").arg(kPages));

    while (!previa.completo())
        QCoreApplication::processEvents();
    EXPECT_EQ(previa.paginaAtual(), 3);
    EXPECT_EQ(total->text(), QStringLiteral("Total Página(s): %1").arg(kPages));
    ASSERT_EQ(previa.documento().pageCount(), kPages);
    // The count written into the pages shown before it was known.
    EXPECT_TRUE(previa.documento().pageText(0).contains(QStringLiteral("Página 1 de 1793")));
    EXPECT_TRUE(previa.documento().pageText(2).contains(QStringLiteral("Página 3 de 1793")));
    const QString ultima = previa.documento().pageText(kPages - 1);
    EXPECT_TRUE(ultima.contains(QStringLiteral("Linha 1793\n")));
    // 1 + 2 + ... + 1793 and 1793 times 0.25.
    EXPECT_TRUE(ultima.contains(QStringLiteral("Total: 1.608.769,25"))) << ultima.toStdString();

    // The same pages, element for element, as the report laid out at once.
    const ReportDocument inteiro = onePerPage(rows(kPages) + QStringLiteral(" order by 1")).render();
    ASSERT_EQ(inteiro.pageCount(), kPages);
    for (int p : {0, 2, 900, kPages - 1}) {
        const auto& a = inteiro.page(p).elements;
        const auto& b = previa.documento().page(p).elements;
        ASSERT_EQ(a.size(), b.size()) << p;
        for (int i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a.at(i).text, b.at(i).text) << p;
            EXPECT_EQ(a.at(i).rect, b.at(i).rect) << p << ' ' << a.at(i).text.toStdString();
        }
    }
}

TEST_F(ReportStreamTest, AReportThatFailsHalfWaySaysSoAndDropsItsPages)
{
    // The engine fails on row 900, long after the preview opened.
    auto paginas =
        std::make_shared<ReportStream>(onePerPage(rows(kPages, QStringLiteral("1000 / (a.i * 100 + b.i + 1 - 900)"))));
    TFrmQckrptPreview previa(paginas);
    previa.show();
    ASSERT_GE(previa.documento().pageCount(), 1);
    EXPECT_TRUE(previa.documento().pageText(0).contains(QStringLiteral("Linha 1\n")));
    EXPECT_EQ(boxes_->count(), 0);

    while (previa.isVisible())
        QCoreApplication::processEvents();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(boxes_->last().text.startsWith(QStringLiteral("Ocorreu o seguinte erro.\n")))
        << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.contains(QStringLiteral("divide by zero"), Qt::CaseInsensitive))
        << boxes_->last().text.toStdString();
    EXPECT_EQ(previa.documento().pageCount(), 0);
    EXPECT_EQ(paginas->pagesReady(), 0);
    EXPECT_TRUE(paginas->finished());
    EXPECT_EQ(test::control<QLabel>(previa, "lbTotalPaginas")->text(), QStringLiteral("Total Página(s): 0"));

    // A report that fails before its first page opens no preview at all.
    auto cedo = std::make_shared<ReportStream>(onePerPage(rows(10, QStringLiteral("1 / (b.i - 1)"))));
    EXPECT_FALSE(TFrmQckrptPreview::MostrarRelatorio(cedo));
    EXPECT_EQ(TFrmQckrptPreview::instancia(), nullptr);
    EXPECT_EQ(boxes_->count(), 2);
}

TEST_F(ReportStreamTest, APdfWrittenAsThePagesComeHasTheWholeReportsPages)
{
    const QString sql = rows(3000) + QStringLiteral(" order by 1");
    const ReportDocument inteiro = listing(sql).render();
    ASSERT_GT(inteiro.pageCount(), 40);
    const QString antes = home() + "/inteiro.pdf";
    inteiro.savePdf(antes);

    ReportStream paginas(listing(sql));
    const QString arquivo = home() + "/fluxo.pdf";
    EXPECT_EQ(paginas.savePdf(arquivo), inteiro.pageCount());
    // Written as they came, the pages are not kept.
    EXPECT_TRUE(paginas.finished());
    EXPECT_EQ(paginas.pagesReady(), 0);

    const QStringList esperadas = test::pdfPages(antes);
    const QStringList escritas = test::pdfPages(arquivo);
    ASSERT_EQ(esperadas.size(), inteiro.pageCount());
    ASSERT_EQ(escritas.size(), inteiro.pageCount());
    EXPECT_EQ(escritas, esperadas);
    EXPECT_TRUE(escritas.first().contains(QStringLiteral("LISTAGEM DE LINHAS")));
    EXPECT_TRUE(escritas.last().contains(QStringLiteral("Folha %1").arg(inteiro.pageCount())));
    // 1 + 2 + ... + 3000 and 3000 times 0.25.
    EXPECT_TRUE(escritas.last().contains(QStringLiteral("4.502.250,00"))) << escritas.last().toStdString();
}

TEST_F(ReportStreamTest, APdfOfAPageCountOrOfPagesShownTakesTheFinishedDocument)
{
    // "n de N" is known only at the end: the pages are laid out first, and kept.
    ReportStream contadas(onePerPage(rows(12) + QStringLiteral(" order by 1")));
    const QString arquivo = home() + "/contadas.pdf";
    EXPECT_EQ(contadas.savePdf(arquivo), 12);
    EXPECT_EQ(contadas.pagesReady(), 12);
    const QStringList paginas = test::pdfPages(arquivo);
    ASSERT_EQ(paginas.size(), 12);
    EXPECT_TRUE(paginas.at(2).contains(QStringLiteral("Página 3 de 12"))) << paginas.at(2).toStdString();

    // Pages a preview already took stay with the stream.
    ReportStream mostradas(listing(rows(300) + QStringLiteral(" order by 1")));
    ASSERT_GE(mostradas.layOutUpTo(1), 1);
    const int total = mostradas.savePdf(home() + "/mostradas.pdf");
    EXPECT_EQ(mostradas.pagesReady(), total);
    EXPECT_TRUE(mostradas.page(0).elements.size() > 0);
}

TEST_F(ReportStreamTest, APdfWhoseLayoutFailsHalfWayLeavesNoFile)
{
    ReportStream paginas(listing(rows(3000, QStringLiteral("1000 / (a.i * 100 + b.i + 1 - 2500)"))));
    const QString arquivo = home() + "/falha.pdf";
    EXPECT_THROW(paginas.savePdf(arquivo), std::exception);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(paginas.finished());
    EXPECT_EQ(paginas.pagesReady(), 0);
}

}  // namespace
}  // namespace kv::ui
