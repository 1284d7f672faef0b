#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDataSource.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace kv::ui {

class ReportContext;
class BandedReportRun;

// One thing drawn in a band. Positions are in the document's units (300 per
// inch) from the band's top-left corner; the y of a text is its baseline.
struct ReportItem {
    enum class Kind {
        Label,       // fixed text
        Field,       // a field of the row being printed
        Expression,  // text computed from the context
        System,      // page number, page count, date, time
        Total,       // a running total of the band's scope
        Count,       // the rows printed in the band's scope
        Line,
        Rect,
        Picture,
    };
    enum class SystemValue { PageNumber, PageCount, PageOfPages, Date, Time, DateTime, RowNumber };
    enum class Align { Left, Right, Center };

    Kind kind = Kind::Label;
    QPointF at;  // texts: left end of the baseline (with Right/Center: of the box `width` wide)
    double width = 0;
    QRectF box;    // Line: from top-left to bottom-right; Rect: the box; Picture: the box it
                   // is scaled into, keeping its proportions
    QString text;  // Label: the text; System, Total, Count, Field: written in front of the value
    QString name;  // Field: the field; Total: the total
    SystemValue system = SystemValue::PageNumber;
    std::function<QString(const ReportContext&)> expression;
    QString mask;  // numbers (Field, Total): a display mask, see formatNumber; a Field that
                   // is not a number throws kv::ConversionError
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    Align align = Align::Left;
    QString family;        // empty: the report's font
    double pointSize = 0;  // 0: the report's size
    bool bold = false;
    bool italic = false;
    bool filled = false;
    QColor color = Qt::black;  // of a text, a line or a box
    QImage picture;

    static ReportItem label(double x, double y, const QString& text);
    static ReportItem field(double x, double y, const QString& field);
    static ReportItem expr(double x, double y, std::function<QString(const ReportContext&)> expression);
    static ReportItem sys(double x, double y, SystemValue value, const QString& prefix = {});
    static ReportItem total(double x, double y, const QString& total, const QString& mask);
    static ReportItem count(double x, double y, const QString& prefix = {});
    static ReportItem line(const QPointF& from, const QPointF& to);
    static ReportItem rect(const QRectF& box, bool filled = false, const QColor& color = Qt::black);
    static ReportItem image(const QRectF& box, const QImage& picture);

    ReportItem& font(const QString& family, double pointSize)
    {
        this->family = family;
        this->pointSize = pointSize;
        return *this;
    }
    ReportItem& size(double pointSize)
    {
        this->pointSize = pointSize;
        return *this;
    }
    ReportItem& setBold(bool on = true)
    {
        bold = on;
        return *this;
    }
    ReportItem& setItalic(bool on = true)
    {
        italic = on;
        return *this;
    }
    ReportItem& aligned(Align a, double boxWidth)
    {
        align = a;
        width = boxWidth;
        return *this;
    }
    ReportItem& withMask(const QString& m)
    {
        mask = m;
        return *this;
    }
};

// A horizontal strip of the page, printed whole: it moves to the next page
// when it does not fit in the room left above the page footer.
struct ReportBand {
    double height = 0;
    // Extra room left under the band once it is printed. It does not count
    // when deciding whether the band fits, so the next band may start a page.
    double spaceAfter = 0;
    // A text of several lines ('\n') is written one line under the other,
    // 1.2 times its size apart. With stretch the band grows by the extra
    // lines of its tallest text, and moves to the next page whole.
    bool stretch = false;
    QList<ReportItem> items;
    // Asked just before the band prints, with the context of the row it
    // prints; false leaves the band out (a detail left out is not counted in
    // the totals). It may change the band's items and height.
    std::function<bool(ReportBand& band, const ReportContext& context)> beforePrint;
    // Bands printed right under this one, each asked on its own: they are
    // processed also when this band's beforePrint leaves it out (a receipt's
    // closing text under a line that is not printed), and may have children
    // of their own.
    std::vector<ReportBand> children;

    ReportBand() = default;
    explicit ReportBand(double h, QList<ReportItem> i = {}) : height(h), items(std::move(i)) {}
};

// A break on a value of the rows: its header bands print before the first
// row of each run of equal values, its footer bands after the last. Groups
// nest in the order the report lists them, the outermost first; a break of
// an outer group is a break of every inner one.
struct ReportGroup {
    QString name;
    QString field;                                      // breaks when this field's value changes
    std::function<QVariant(const ReportContext&)> key;  // or when this value does
    // Without a field and a key: one group over every row (header once at
    // the start, footer once at the end).
    bool enabled = true;  // a disabled group prints nothing and never breaks
    QList<ReportBand> header;
    QList<ReportBand> footer;
    bool newPageBefore = false;  // each run of the group starts on a new page
    bool newPageAfter = false;   // the page ends after the group's footer (but not after the last)
    // The header moves to the next page with the group's first row when that
    // row's detail bands would not fit under it.
    bool keepWithDetail = false;
    bool reprintHeaderOnNewPage = false;  // the header again at the top of each page the group spans
};

// Rows printed under each row of the report (the lines of a title, the items
// of an invoice): its header, one detail a row of its own source, and its
// footer. Its bands read the sub-row's fields (ReportContext::masterValue
// reads the report's row); the report's totals do not see them.
struct ReportSubDetail {
    std::function<std::shared_ptr<ReportDataSource>(const ReportContext&)> rows;
    QList<ReportBand> header;  // printed only when there are rows
    QList<ReportBand> detail;
    QList<ReportSubDetail> subDetails;  // after the detail of each row printed
    QList<ReportBand> footer;           // printed only when there are rows
};

// A running sum of money over the rows printed: kept per group, per page and
// for the whole report, each reset where its scope starts.
struct ReportTotal {
    QString name;
    QString field;                                       // the field summed
    std::function<Decimal(const ReportContext&)> value;  // or this value of each row
};

// What a band sees while it prints.
class ReportContext {
public:
    // The row being printed (for a group footer: the last row of the group;
    // for the summary and page bands: the last row printed; in a sub-detail:
    // the sub-row).
    QVariant value(const QString& field) const;
    // The report's row, also from a sub-detail band.
    QVariant masterValue(const QString& field) const;
    QString text(const QString& field) const;  // the value as text, blanks cut
    Decimal decimal(const QString& field) const;
    int row() const { return row_; }        // 0-based; -1 before the first row
    int subRow() const { return subRow_; }  // in a sub-detail: 0-based; -1 elsewhere
    int pageNumber() const { return page_; }
    // The number of pages, when the report uses it (a PageCount or
    // PageOfPages item, or BandedReport::twoPass); 0 otherwise. The pages are
    // laid out once: a text that writes it (QString::number(pageCount())) is
    // filled in when the last page is laid out, and reads "?" on a page
    // shown before that. Only its text: no decision may hang on it.
    int pageCount() const { return pageCount_; }
    QDate date() const;
    QTime time() const;
    // The total `name` over the rows of the band's scope printed so far: the
    // group of a group header or footer, the page of a page header or footer,
    // the report elsewhere.
    Decimal sum(const QString& name) const;
    int count() const;  // the rows of the band's scope printed so far
    Decimal groupSum(const QString& group, const QString& name) const;
    int groupCount(const QString& group) const;
    Decimal reportSum(const QString& name) const;
    int reportCount() const;
    Decimal pageSum(const QString& name) const;
    int pageCountOfRows() const;

private:
    friend class BandedReport;
    friend class BandedReportRun;
    const class BandedReport* report_ = nullptr;
    const class BandedReportRun* run_ = nullptr;
    ReportDataSource* source_ = nullptr;  // the sub-detail's rows; null: the report's
    int row_ = -1;
    int subRow_ = -1;
    int page_ = 0;
    int pageCount_ = 0;
    int scopeGroup_ = -1;  // the group of the band printing; -1 none
    bool pageScope_ = false;
};

// A report made of bands, the way the suite's printed reports are laid out:
// page header, title, column header, group headers, detail, sub-details,
// group footers, summary and page footer, over the rows of a data source.
// render() lays the bands out on pages of a ReportDocument, which the preview
// shows, prints and writes to PDF.
//
//     BandedReport r;
//     r.source = ReportDataSource::fromDataSet(quRel);
//     r.totals << ReportTotal{"valor", "TI_VLRTITULO", {}};
//     r.pageHeader << ReportBand(60, {ReportItem::label(100, 40, empresa).size(10),
//                                     ReportItem::sys(2000, 40, ReportItem::SystemValue::PageNumber,
//                                                     "Folha : ")});
//     ReportGroup cliente;
//     cliente.name = "cliente";
//     cliente.field = "CFCODIGO";
//     cliente.footer << ReportBand(40, {ReportItem::label(100, 30, "Total Cliente:").setBold(),
//                                       ReportItem::total(1800, 30, "valor", "###,###,##0.00")});
//     r.groups << cliente;
//     r.detail << ReportBand(40, {ReportItem::field(100, 30, "TI_DUPLICATA"),
//                                 ReportItem::field(1800, 30, "TI_VLRTITULO").withMask("#,0.00")});
//     r.pageFooter << ReportBand(40, {ReportItem::sys(2000, 30, ReportItem::SystemValue::PageOfPages,
//                                                     "Página ")});
//     ui::ReportDocument doc = r.render();
//
// A band's handler (beforePrint) runs as the rows print; sums of its own are
// reset in onStart. Amounts are summed as Decimal, never as binary floats.
//
// A report of many rows is handed on as a ReportStream (its rows a cursor,
// ReportDataSource::fromCursor, its totals summed as the rows go by), so
// that the preview shows its first page as soon as it is laid out:
//
//     auto paginas = std::make_shared<ui::ReportStream>(std::move(r));
//     ui::TFrmQckrptPreview::MostrarRelatorio(paginas);
//
// render() lays the whole report out at once, for what needs every page.
class BandedReport {
public:
    BandedReport();

    QString title;
    QSizeF pageSize;  // in units (300 per inch); A4 portrait by default
    double topMargin = 150;
    double bottomMargin = 150;
    QString family = QStringLiteral("Helvetica");
    double pointSize = 8;
    QDate date = QDate::currentDate();  // the report's date and time (System items)
    QTime time = QTime::currentTime();

    std::shared_ptr<ReportDataSource> source;  // none: no rows

    QList<ReportBand> pageHeader;    // every page
    QList<ReportBand> titleBands;    // first page, under the page header
    QList<ReportBand> columnHeader;  // every page, under the page header (and title)
    QList<ReportGroup> groups;
    QList<ReportBand> detail;           // once a row
    QList<ReportSubDetail> subDetails;  // after the detail of each row printed
    QList<ReportBand> summary;          // after the last row
    QList<ReportBand> pageFooter;       // at the foot of every page
    QList<ReportTotal> totals;

    bool pageHeaderOnFirstPage = true;
    bool pageFooterOnLastPage = true;
    // With no rows, one page with the page, title, column and summary bands;
    // otherwise no rows give no pages.
    bool printIfEmpty = false;
    // Every page shows the page count (see ReportContext::pageCount); set by
    // itself when an item shows the count.
    bool twoPass = false;
    // Run at the start of every pass, before the first band; a handler that
    // keeps sums of its own resets them here.
    std::function<void()> onStart;
    // Where the bands' x = 0 stands on the page (the items of the earlier
    // reports place their own margin and keep 0).
    double leftMargin = 0;
    // Columns across: the detail bands of each row (with their children)
    // make one cell, and the cells fill a line of `columns` left to right
    // before the next line starts under the line's tallest cell (labels on
    // a sheet). A line that does not fit moves to the next page; any other
    // band ends the line and prints under it, across the whole page. The
    // cells stand `columnWidth` apart plus `columnGap`; a width of 0 shares
    // the page between the margins (leftMargin on both sides) among the
    // columns.
    int columns = 1;
    double columnWidth = 0;
    double columnGap = 0;
    // Where column `index` starts, from the bands' x = 0.
    double columnOffset(int index) const;

    // The pages. Throws kv::ConversionError when a summed field, or a field
    // written through a mask, holds something that is not a number.
    ReportDocument render();

    // Every group's index by name; -1 when there is none.
    int groupIndex(const QString& name) const;

private:
    friend class BandedReportRun;
    bool usesPageCount() const;
};

// The pages of a banded report as its layout produces them, one row at a
// time: what the preview takes while the rest is still being laid out.
// Printing, PDF and the other exports take the finished document.
//
// A layout that fails (a row the cursor cannot read, a field that is no
// number) throws from the call that was laying out; the stream is then
// finished with no pages.
class ReportStream {
public:
    // Owns the report and lays it out.
    explicit ReportStream(BandedReport report);
    // A document already laid out (the reports that build one themselves).
    explicit ReportStream(ReportDocument finished);
    ~ReportStream();
    ReportStream(const ReportStream&) = delete;
    ReportStream& operator=(const ReportStream&) = delete;

    // Lays out rows until `pages` pages are finished or the report ends;
    // the pages finished.
    int layOutUpTo(int pages);
    // Lays out what is left; the finished document.
    const ReportDocument& finish();
    bool finished() const { return finished_; }
    // Writes the report as a PDF file. A report not yet started whose pages
    // show no page count is written a page at a time as the layout finishes
    // each, and keeps none of them: the stream is then finished with no
    // pages. Otherwise the finished document is written, and kept. A layout
    // that fails leaves no file. Throws std::runtime_error when the file
    // cannot be written. The pages written.
    int savePdf(const QString& file);
    int pagesReady() const;
    // A finished page (index < pagesReady()). A page count it shows reads
    // "?" until the last page is laid out.
    ReportDocument::Page page(int index) const;
    // The document's title, page size and orientation, with the pages
    // finished so far (their page counts filled in once finished).
    const ReportDocument& document() const { return doc_; }

private:
    std::unique_ptr<BandedReport> report_;
    std::unique_ptr<BandedReportRun> run_;
    ReportDocument doc_;
    bool finished_ = false;
};

}  // namespace kv::ui
