#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include "db/DataSet.h"
#include "support/TestEnvironment.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>

namespace kv::ui {
namespace {

using Item = ReportItem;
using Sys = ReportItem::SystemValue;

constexpr double kLine = 40;

ReportBand line(QList<ReportItem> items)
{
    return ReportBand(kLine, std::move(items));
}

// Rows 1..count from the engine: the group letter of each row and an amount
// with cents, as NUMERIC.
void openRows(db::DataSet& ds, int count, const QString& groupOf)
{
    ds.setSql(QStringLiteral("with recursive n(i) as (select 1 from rdb$database union all "
                             "select i + 1 from n where i < %1) "
                             "select i as NUMERO, %2 as GRUPO, cast(i + 0.10 as numeric(15,2)) as VALOR "
                             "from n order by i")
                  .arg(count)
                  .arg(groupOf));
    ds.open();
}

// The letters A (1-25), B (26-50), C (51-70).
const QString kThreeGroups =
    QStringLiteral("cast(case when i <= 25 then 'A' when i <= 50 then 'B' else 'C' end as varchar(1))");

// A report of amounts grouped by letter: each group on its own page, its
// header and its footer with the group's sum and count, a summary with the
// grand total, and "Página n de N" at the foot of every page.
BandedReport amountsByGroup(db::DataSet& ds)
{
    BandedReport r;
    r.title = QStringLiteral("Valores");
    r.source = ReportDataSource::fromDataSet(ds);
    r.date = QDate(2026, 3, 15);
    r.totals << ReportTotal{QStringLiteral("valor"), QStringLiteral("VALOR"), {}};
    r.pageHeader << line({Item::label(100, 30, QStringLiteral("RELATÓRIO DE VALORES")),
                          Item::sys(1800, 30, Sys::Date, QStringLiteral("Emissão : "))});
    ReportGroup g;
    g.name = QStringLiteral("grupo");
    g.field = QStringLiteral("GRUPO");
    g.newPageBefore = true;
    g.header << line({Item::field(100, 30, QStringLiteral("GRUPO")).setBold()});
    g.header.first().items.first().text = QStringLiteral("Grupo ");
    g.footer << line({Item::expr(100, 30,
                                 [](const ReportContext& c) {
                                     return QStringLiteral("Total do grupo %1:").arg(c.text("GRUPO"));
                                 }),
                      Item::total(600, 30, QStringLiteral("valor"), QStringLiteral("###,###,##0.00")),
                      Item::count(900, 30, QStringLiteral("Qtd.: "))});
    r.groups << g;
    r.detail << line({Item::field(100, 30, QStringLiteral("NUMERO")),
                      Item::field(600, 30, QStringLiteral("VALOR")).withMask(QStringLiteral("#,0.00"))});
    r.summary << line({Item::label(100, 30, QStringLiteral("Total geral:")),
                       Item::total(600, 30, QStringLiteral("valor"), QStringLiteral("###,###,##0.00")),
                       Item::count(900, 30, QStringLiteral("Qtd.: "))});
    r.pageFooter << line({Item::sys(1800, 30, Sys::PageOfPages, QStringLiteral("Página "))});
    return r;
}

class BandedReportTest : public test::DatabaseTest {};

TEST_F(BandedReportTest, GroupsTotalsAndPageCountsOnThreePages)
{
    db::DataSet ds;
    openRows(ds, 70, kThreeGroups);
    BandedReport r = amountsByGroup(ds);
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 3);

    struct Page {
        const char* group;
        const char* firstRow;
        const char* lastRow;
        const char* footer;  // the group's total and count
    };
    // A: 1..25 = 325 + 25 x 0,10; B: 26..50 = 950 + 2,50; C: 51..70 = 1210 + 2,00.
    const Page pages[] = {{"Grupo A", "1 1,10", "25 25,10", "Total do grupo A: 327,50 Qtd.: 25"},
                          {"Grupo B", "26 26,10", "50 50,10", "Total do grupo B: 952,50 Qtd.: 25"},
                          {"Grupo C", "51 51,10", "70 70,10", "Total do grupo C: 1.212,00 Qtd.: 20"}};
    for (int p = 0; p < 3; ++p) {
        const QStringList lines = doc.pageText(p).split('\n');
        SCOPED_TRACE(doc.pageText(p).toStdString());
        EXPECT_EQ(lines.first(), QString::fromUtf8("RELATÓRIO DE VALORES Emissão : 15/03/2026"));
        EXPECT_EQ(lines.at(1), pages[p].group);
        EXPECT_EQ(lines.at(2), pages[p].firstRow);
        EXPECT_EQ(lines.count(QString::fromLatin1(pages[p].footer)), 1);
        EXPECT_EQ(lines.last(), QString::fromUtf8("Página %1 de 3").arg(p + 1));
        const int footer = lines.indexOf(QString::fromLatin1(pages[p].footer));
        EXPECT_EQ(lines.at(footer - 1), pages[p].lastRow);
        EXPECT_EQ(doc.pageText(p).count("Grupo "), 1);
    }
    EXPECT_FALSE(doc.pageText(0).contains("Total geral"));
    EXPECT_FALSE(doc.pageText(1).contains("Total geral"));
    EXPECT_TRUE(doc.pageText(2).contains("Total geral: 2.492,00 Qtd.: 70"));

    // The same pages in the PDF.
    const QString pdf = home() + "/valores.pdf";
    doc.savePdf(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList pdfPages = QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pdfPages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pdfPages.at(i).contains(QString::fromUtf8("Página %1 de 3").arg(i + 1)));
        EXPECT_TRUE(pdfPages.at(i).contains(pages[i].group));
    }
    EXPECT_TRUE(pdfPages.at(2).contains(QRegularExpression("Total geral:\\s+2.492,00")));

    // A second rendering of the same report gives the same pages.
    const ReportDocument again = r.render();
    ASSERT_EQ(again.pageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again.pageText(i), doc.pageText(i));
}

// Rows that overflow the page: the page header and footer on every page, a
// group header kept with its first row and printed again on each page its
// group spans, page sums, and a page count of pages made by overflow.
TEST_F(BandedReportTest, OverflowingRowsBreakThePagesAndKeepHeadersWithTheirRows)
{
    db::DataSet ds;
    openRows(ds, 70, kThreeGroups);
    BandedReport r = amountsByGroup(ds);
    // Room for 20 body lines a page: 150 + header 40 + 20 x 40 + footer 40 + 150.
    r.pageSize = QSizeF(2480, 150 + 40 + 20 * kLine + 40 + 150);
    r.groups[0].newPageBefore = false;
    r.groups[0].keepWithDetail = true;
    r.groups[0].reprintHeaderOnNewPage = true;
    r.pageFooter.first().items << Item::total(2100, 30, QStringLiteral("valor"), QStringLiteral("#,0.00"));
    const ReportDocument doc = r.render();

    QStringList body;  // every page's lines between header and footer, marked by page
    int rows = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList lines = doc.pageText(p).split('\n');
        SCOPED_TRACE(doc.pageText(p).toStdString());
        EXPECT_EQ(lines.first(), QString::fromUtf8("RELATÓRIO DE VALORES Emissão : 15/03/2026"));
        EXPECT_TRUE(
            lines.last().startsWith(QString::fromUtf8("Página %1 de %2").arg(p + 1).arg(doc.pageCount())))
            << lines.last().toStdString();
        EXPECT_LE(lines.size() - 2, 20);
        // Every page opens with the header of the group it continues or starts.
        EXPECT_TRUE(lines.at(1).startsWith("Grupo ")) << p;
        // The page's sum is the sum of the amounts printed on it.
        Decimal onPage;
        for (const QString& l : lines.mid(1, lines.size() - 2)) {
            const QStringList parts = l.split(' ');
            if (parts.size() == 2 && !l.startsWith("Grupo")) {
                onPage += Decimal::fromString(QString(parts.at(1)).replace('.', "").replace(',', '.'));
                ++rows;
            }
        }
        EXPECT_TRUE(lines.last().endsWith(' ' + formatNumber(onPage, "#,0.00")))
            << lines.last().toStdString();
        body << lines.mid(1, lines.size() - 2);
    }
    EXPECT_EQ(rows, 70);
    // 70 rows, 3 headers, 3 footers, the summary and the headers printed
    // again on the pages a group continues on.
    EXPECT_EQ(doc.pageCount(), 4);
    EXPECT_EQ(body.count("Grupo A"), 2);  // pages 1 and 2
    EXPECT_EQ(body.last(), "Total geral: 2.492,00 Qtd.: 70");
    // No header is the last line of a page.
    for (int p = 0; p + 1 < doc.pageCount(); ++p) {
        const QStringList lines = doc.pageText(p).split('\n');
        EXPECT_FALSE(lines.at(lines.size() - 2).startsWith("Grupo ")) << p;
    }
}

TEST_F(BandedReportTest, CallbacksDisabledGroupsAndEmptyReports)
{
    db::DataSet ds;
    openRows(ds, 10, QStringLiteral("cast(case when i <= 5 then 'A' else 'B' end as varchar(1))"));

    // A detail band left out by its callback is neither printed nor summed.
    {
        BandedReport r = amountsByGroup(ds);
        r.groups[0].newPageBefore = false;
        r.detail.first().beforePrint = [](ReportBand&, const ReportContext& c) {
            return c.value("NUMERO").toInt() % 2 == 1;
        };
        const QString text = r.render().pageText(0);
        EXPECT_TRUE(text.contains("Total do grupo A: 9,30 Qtd.: 3")) << text.toStdString();  // 1, 3, 5
        EXPECT_TRUE(text.contains("Total do grupo B: 16,20 Qtd.: 2"));                       // 7, 9
        EXPECT_TRUE(text.contains("Total geral: 25,50 Qtd.: 5"));
        EXPECT_FALSE(text.contains("\n2 2,10"));
    }
    // A callback may change its band before it prints; false on a footer
    // leaves it out.
    {
        BandedReport r = amountsByGroup(ds);
        r.groups[0].newPageBefore = false;
        r.groups[0].footer.first().beforePrint = [](ReportBand& b, const ReportContext& c) {
            b.items[2].text = QStringLiteral("Quantidade: ");
            return c.text("GRUPO") != "A";
        };
        const QString text = r.render().pageText(0);
        EXPECT_FALSE(text.contains("Total do grupo A"));
        EXPECT_TRUE(text.contains("Total do grupo B: 40,50 Quantidade: 5")) << text.toStdString();
    }
    // A disabled group prints nothing and never breaks; a group without a
    // key prints its header once and its footer once.
    {
        BandedReport r = amountsByGroup(ds);
        r.groups[0].enabled = false;
        ReportGroup all;
        all.name = QStringLiteral("todos");
        all.header << line({Item::label(100, 30, QStringLiteral("Início"))});
        all.footer << line({Item::total(100, 30, QStringLiteral("valor"), QStringLiteral("0.00"))});
        r.groups << all;
        const ReportDocument doc = r.render();
        ASSERT_EQ(doc.pageCount(), 1);
        const QStringList lines = doc.pageText(0).split('\n');
        EXPECT_EQ(lines.at(1), QString::fromUtf8("Início"));
        EXPECT_EQ(lines.count(QString::fromUtf8("Início")), 1);
        EXPECT_FALSE(doc.pageText(0).contains("Grupo"));
        EXPECT_EQ(lines.at(lines.size() - 3), "56,00");
        EXPECT_EQ(lines.at(lines.size() - 2), "Total geral: 56,00 Qtd.: 10");
        EXPECT_EQ(lines.last(), QString::fromUtf8("Página 1 de 1"));
    }
    // No rows: no pages, or with printIfEmpty one page with its headers and
    // summary; the page footer left off the last page when asked.
    {
        db::DataSet none;
        none.setSql(QStringLiteral("select 1 as NUMERO, 'A' as GRUPO, cast(1 as numeric(15,2)) as VALOR "
                                   "from rdb$database where 1 = 0"));
        none.open();
        ASSERT_TRUE(none.isEmpty());
        BandedReport r = amountsByGroup(none);
        EXPECT_EQ(r.render().pageCount(), 0);
        r.printIfEmpty = true;
        r.pageFooterOnLastPage = false;
        const ReportDocument doc = r.render();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(doc.pageText(0), QString::fromUtf8("RELATÓRIO DE VALORES Emissão : 15/03/2026\n"
                                                     "Total geral: 0,00 Qtd.: 0"));
    }
}

TEST_F(BandedReportTest, NewPageAfterGroupsTitleOnTheFirstPageAndDrawnShapes)
{
    QList<QVariantMap> rows;
    for (int i = 1; i <= 6; ++i)
        rows << QVariantMap{{"grupo", i <= 3 ? "X" : "Y"}, {"valor", QString::number(i) + ".005"}};
    BandedReport r;
    r.source = ReportDataSource::fromRows(rows);
    r.totals << ReportTotal{"t", {}, [](const ReportContext& c) { return c.decimal("VALOR"); }};
    r.pageHeaderOnFirstPage = false;
    r.pageHeader << line({Item::sys(100, 30, Sys::PageNumber, "Folha : ")});
    r.titleBands << line({Item::label(100, 30, "TÍTULO")});
    ReportGroup g;
    g.name = "g";
    g.field = "GRUPO";
    g.newPageAfter = true;
    g.footer << line({Item::total(100, 30, "t", "#,0.00").aligned(ReportItem::Align::Right, 400)});
    r.groups << g;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    r.detail << line({Item::field(100, 30, "valor").withMask("0.00"), Item::rect(QRectF(90, 0, 600, 38)),
                      Item::line(QPointF(90, 39), QPointF(690, 39)),
                      Item::image(QRectF(700, 0, 38, 38), picture)});
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageText(0), QString::fromUtf8("TÍTULO\n1,01\n2,01\n3,01\n6,02"));  // half away from zero
    EXPECT_EQ(doc.pageText(1), "Folha : 2\n4,01\n5,01\n6,01\n15,02");
    int images = 0;
    int rects = 0;
    qreal rightEdge = 0;
    for (const auto& e : doc.page(0).elements) {
        images += e.kind == ReportDocument::Element::Kind::Image;
        rects += e.kind == ReportDocument::Element::Kind::Rect;
        if (e.kind == ReportDocument::Element::Kind::Text && e.text == "6,02")
            rightEdge = e.rect.left() + doc.textWidth(e.text, r.family, r.pointSize);
    }
    EXPECT_EQ(images, 3);
    EXPECT_EQ(rects, 3);
    EXPECT_NEAR(rightEdge, 500, 0.5);
}

TEST_F(BandedReportTest, SubDetailRowsUnderEachRow)
{
    // Three titles with 2, 0 and 25 lines; the 25 lines overflow the page.
    QList<QVariantMap> titles;
    for (int t = 1; t <= 3; ++t)
        titles << QVariantMap{{"TITULO", t}, {"LINHAS", t == 1 ? 2 : t == 2 ? 0 : 25}, {"VALOR", "10.00"}};
    BandedReport r;
    r.pageSize = QSizeF(2480, 150 + 20 * kLine + 150);
    r.source = ReportDataSource::fromRows(titles);
    r.totals << ReportTotal{"valor", "VALOR", {}};
    r.pageHeader << line({Item::expr(100, 30, [](const ReportContext& c) {
        return QStringLiteral("Página %1 título %2").arg(c.pageNumber()).arg(c.value("TITULO").toInt());
    })});
    r.detail << line({Item::field(100, 30, "TITULO"), Item::field(600, 30, "VALOR").withMask("#,0.00")});
    r.detail.first().items.first().text = QStringLiteral("Título ");
    ReportSubDetail lines;
    lines.rows = [](const ReportContext& c) {
        QList<QVariantMap> rows;
        for (int i = 1; i <= c.value("LINHAS").toInt(); ++i)
            rows << QVariantMap{{"ITEM", i}, {"VALOR", "1.50"}};
        return ReportDataSource::fromRows(rows);
    };
    lines.header << line({Item::label(150, 30, "Itens:")});
    lines.detail << line({Item::expr(150, 30,
                                     [](const ReportContext& c) {
                                         return QStringLiteral("%1.%2 %3")
                                             .arg(c.masterValue("TITULO").toInt())
                                             .arg(c.subRow() + 1)
                                             .arg(c.value("ITEM").toInt());
                                     }),
                          Item::field(600, 30, "VALOR").withMask("#,0.00")});
    lines.footer << line({Item::label(150, 30, "Fim dos itens")});
    r.subDetails << lines;
    r.summary << line({Item::total(600, 30, "valor", "#,0.00")});
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList first = doc.pageText(0).split('\n');
    EXPECT_EQ(first.mid(0, 7),
              (QStringList{QString::fromUtf8("Página 1 título 1"), QString::fromUtf8("Título 1 10,00"),
                           "Itens:", "1.1 1 1,50", "1.2 2 1,50", "Fim dos itens",
                           QString::fromUtf8("Título 2 10,00")}));
    EXPECT_EQ(first.at(7), QString::fromUtf8("Título 3 10,00"));
    EXPECT_EQ(first.last(), "3.11 11 1,50");  // 20 lines a page
    const QStringList second = doc.pageText(1).split('\n');
    // The page header reads the title's row, not the line's.
    EXPECT_EQ(second.first(), QString::fromUtf8("Página 2 título 3"));
    EXPECT_EQ(second.at(1), "3.12 12 1,50");
    EXPECT_EQ(second.at(second.size() - 2), "Fim dos itens");
    EXPECT_EQ(second.last(), "30,00");  // the lines' amounts are not the report's
}

TEST_F(BandedReportTest, ChildBandsPrintUnderTheirParentAlsoWhenItIsLeftOut)
{
    db::DataSet ds;
    openRows(ds, 6, QStringLiteral("cast(case when i <= 3 then 'A' else 'B' end as varchar(1))"));
    BandedReport r;
    r.source = ReportDataSource::fromDataSet(ds);
    r.totals << ReportTotal{QStringLiteral("valor"), QStringLiteral("VALOR"), {}};
    ReportGroup g;
    g.name = QStringLiteral("grupo");
    g.key = [](const ReportContext& c) { return c.value(QStringLiteral("GRUPO")); };
    g.newPageBefore = true;
    g.footer << line({Item::total(100, 30, QStringLiteral("valor"), QStringLiteral("#,0.00")),
                      Item::count(600, 30, QStringLiteral("Qtd.: "))});
    r.groups << g;
    // The row's line prints for odd numbers only; its child for every row,
    // and the child's own child under the last row of each group.
    ReportBand pai = line({Item::field(100, 30, QStringLiteral("NUMERO"))});
    pai.items.first().text = QStringLiteral("linha ");
    pai.beforePrint = [](ReportBand&, const ReportContext& c) { return c.value("NUMERO").toInt() % 2 == 1; };
    ReportBand filho = line({Item::expr(100, 30, [](const ReportContext& c) {
        return QStringLiteral("filho %1").arg(c.text("NUMERO"));
    })});
    ReportBand neto = line({Item::label(100, 30, QStringLiteral("fim do grupo"))});
    neto.beforePrint = [](ReportBand&, const ReportContext& c) { return c.value("NUMERO").toInt() % 3 == 0; };
    filho.children.push_back(neto);
    pai.children.push_back(filho);
    r.detail << pai;
    ReportBand rodape = line({Item::sys(100, 30, Sys::PageNumber, QStringLiteral("Folha "))});
    rodape.children.push_back(line({Item::label(100, 30, QStringLiteral("assinatura"))}));
    r.pageFooter << rodape;
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 2);
    // Only the printed lines count: the sums restart after each footer.
    EXPECT_EQ(doc.pageText(0).split('\n'),
              (QStringList{"linha 1", "filho 1", "filho 2", "linha 3", "filho 3", "fim do grupo", "4,20 Qtd.: 2",
                           "Folha 1", "assinatura"}));
    EXPECT_EQ(doc.pageText(1).split('\n'),
              (QStringList{"filho 4", "linha 5", "filho 5", "filho 6", "fim do grupo", "5,10 Qtd.: 1", "Folha 2",
                           "assinatura"}));
}

TEST_F(BandedReportTest, ATextOfSeveralLinesStretchesItsBandOntoOnePage)
{
    QList<QVariantMap> rows;
    for (int i = 1; i <= 3; ++i)
        rows << QVariantMap{{"LINHA", i}, {"LINHAS", i == 2 ? 12 : 2}};
    BandedReport r;
    r.pageSize = QSizeF(2480, 150 + 10 * kLine + 150);  // room for 10 lines
    r.pointSize = 8;                                    // lines 8 / 72 x 300 x 1.2 = 40 units apart
    r.source = ReportDataSource::fromRows(rows);
    ReportBand b(kLine,
                 {Item::expr(100, 30,
                             [](const ReportContext& c) {
                                 QStringList l;
                                 for (int i = 1; i <= c.value("LINHAS").toInt(); ++i)
                                     l << QStringLiteral("linha %1.%2").arg(c.value("LINHA").toInt()).arg(i);
                                 return l.join('\n');
                             }),
                  Item::label(1000, 30, "fim").aligned(ReportItem::Align::Right, 200)});
    b.stretch = true;
    r.detail << b;
    const ReportDocument doc = r.render();
    // Row 1 takes 2 lines; row 2's 12 lines do not fit under it, nor on an
    // empty page, and print whole on a page of their own; row 3 follows.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.pageText(0), "linha 1.1 fim\nlinha 1.2");
    const QStringList second = doc.pageText(1).split('\n');
    ASSERT_EQ(second.size(), 12);
    EXPECT_EQ(second.first(), "linha 2.1 fim");
    EXPECT_EQ(second.last(), "linha 2.12");
    EXPECT_EQ(doc.pageText(2), "linha 3.1 fim\nlinha 3.2");
}

// Labels on a sheet: each row's detail band and its child make one cell,
// the cells fill lines of three columns left to right, a line that does not
// fit starts the next page, and a group footer or the summary ends the line
// and prints under it from the left margin.
TEST(BandedReportColumnsTest, CellsFillLinesLeftToRightAndOtherBandsEndTheLine)
{
    QList<QVariantMap> rows;
    for (int i = 1; i <= 11; ++i)
        rows << QVariantMap{{"nome", "N" + QString::number(i)}, {"cidade", "C" + QString::number(i)},
                            {"grupo", i <= 2 ? "X" : "Y"}};
    BandedReport r;
    r.source = ReportDataSource::fromRows(rows);
    r.pageSize = QSizeF(1000, 600);
    r.topMargin = 150;
    r.bottomMargin = 150;  // room for three lines of 80
    r.leftMargin = 100;
    r.columns = 3;
    r.columnWidth = 250;
    r.columnGap = 50;
    ReportBand nome = line({Item::field(10, 30, "NOME")});
    nome.children.push_back(line({Item::field(10, 30, "CIDADE")}));
    r.detail << nome;
    ReportGroup g;
    g.name = "g";
    g.field = "GRUPO";
    g.footer << line({Item::count(0, 30, "fim ")});
    r.groups << g;
    r.summary << line({Item::label(0, 30, "total")});
    const ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 2);

    QHash<QString, std::pair<int, QPointF>> at;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const auto& e : doc.page(p).elements)
            at.insert(e.text, {p, e.rect.topLeft()});
    struct Case {
        const char* text;
        int page;
        double x;
        double y;
    };
    // Group X: rows 1-2 on the first line, its footer under it; group Y
    // starts a new line at the first column.
    const Case cases[] = {
        {"N1", 0, 110, 180},   {"C1", 0, 110, 220},   {"N2", 0, 410, 180}, {"fim 2", 0, 100, 260},
        {"N3", 0, 110, 300},   {"N4", 0, 410, 300},   {"N5", 0, 710, 300}, {"C5", 0, 710, 340},
        {"N6", 0, 110, 380},   {"N8", 0, 710, 380},
        // The fourth line does not fit under the footer and the three lines.
        {"N9", 1, 110, 180},   {"N11", 1, 710, 180},  {"C11", 1, 710, 220},
        {"fim 9", 1, 100, 260}, {"total", 1, 100, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(at.contains(c.text));
        EXPECT_EQ(at.value(c.text).first, c.page);
        EXPECT_DOUBLE_EQ(at.value(c.text).second.x(), c.x);
        EXPECT_DOUBLE_EQ(at.value(c.text).second.y(), c.y);
    }

    // Without a width the page between the margins is shared: (1000 - 200 -
    // 2 x 50) / 3 = 233,33 a column.
    r.columnWidth = 0;
    EXPECT_NEAR(r.columnOffset(2), 2 * (700.0 / 3 + 50), 1e-9);
    EXPECT_EQ(r.columnOffset(0), 0);
}

TEST(BandedReportColourTest, ATextKeepsItsColourOnThePage)
{
    BandedReport r;
    r.printIfEmpty = true;
    Item vermelho = Item::label(100, 40, QStringLiteral("-10,00"));
    vermelho.color = Qt::red;
    r.summary << ReportBand(60, {vermelho, Item::label(600, 40, QStringLiteral("preto"))});
    const ReportDocument d = r.render();
    ASSERT_EQ(d.pageCount(), 1);
    QHash<QString, QColor> cores;
    for (const auto& e : d.page(0).elements)
        cores.insert(e.text, e.color);
    EXPECT_EQ(cores.value(QStringLiteral("-10,00")), QColor(Qt::red));
    EXPECT_EQ(cores.value(QStringLiteral("preto")), QColor(Qt::black));
}

TEST(NumberMaskTest, FormatsAmountsTheBrazilianWay)
{
    struct Case {
        const char* value;
        const char* mask;
        const char* expected;
    };
    const Case cases[] = {
        {"1234567.891", "###,###,##0.00", "1.234.567,89"},
        {"0", "###,###,##0.00", "0,00"},
        {"0.005", "#,0.00", "0,01"},
        {"-1234.5", "#,0.00", "-1.234,50"},
        {"-0.004", "#,0.00", "0,00"},
        {"1234.5", "0.00", "1234,50"},
        {"7", "000", "007"},
        {"1.5", "#,0.##", "1,5"},
        {"2", "#,0.##", "2"},
        {"999.995", "#,0.00", "1.000,00"},
        {"12.3", "R$ #,0.00", "R$ 12,30"},
        {"-12.3", "#,0.00;(#,0.00)", "(12,30)"},
        {"0.5", "#.##", ",5"},
        {"123456789012.34", "###,###,###,##0.00", "123.456.789.012,34"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(Decimal::fromString(c.value), c.mask), c.expected) << c.value << " " << c.mask;
}

}  // namespace
}  // namespace kv::ui
