#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace kv::ui {

// The pages of a drawn report: what a banded report or the line report
// engine's graphic output produces, and what the report preview shows,
// prints and exports. Coordinates are in the document's own units (by
// default 300 per inch on an A4 page), so the same pages render on the
// screen at any zoom, on a printer and in a PDF file.
class ReportDocument {
public:
    struct Element {
        enum class Kind { Text, Rect, Line, Image } kind = Kind::Text;
        QRectF rect;  // text: top-left is the baseline start; rect/line/image: the box or the two ends
        QString text;
        QString family;
        double pointSize = 0;
        bool bold = false;
        bool italic = false;
        QColor color = Qt::black;
        bool filled = false;
        QImage image;
        bool stretch = false;  // image: fills the whole box instead of keeping its proportions
    };
    struct Page {
        QList<Element> elements;
    };

    ReportDocument();

    QString title;
    double unitsPerInch = 300;
    QSizeF pageSize;  // in units; A4 portrait by default
    bool landscape = false;

    int pageCount() const { return int(pages_.size()); }
    const Page& page(int index) const { return pages_.at(index); }
    // Starts a new, empty page and makes it the one drawn on.
    void newPage();
    // Adds a page laid out elsewhere (a preview taking pages as a layout
    // finishes them), or puts one in place of page `index`.
    void appendPage(const Page& page) { pages_.append(page); }
    void replacePage(int index, const Page& page) { pages_[index] = page; }
    // Drops every page.
    void clearPages() { pages_.clear(); }
    // Draws on the current page (a page is started when there is none).
    void text(const QPointF& baseline, const QString& text, const QString& family, double pointSize,
              bool bold = false, bool italic = false, const QColor& color = Qt::black);
    void rect(const QRectF& box, bool filled = false, const QColor& color = Qt::black);
    void line(const QPointF& from, const QPointF& to);
    // A picture scaled into the box, keeping its proportions, on the current
    // page or on page `pagina` (a null picture draws nothing).
    void image(const QRectF& box, const QImage& picture, int pagina = -1);
    // A picture stretched over the whole box (a logo box of a fixed size).
    void stretchedImage(const QRectF& box, const QImage& picture);

    // Width of `count` characters of a fixed-pitch font, in units.
    double charWidth(const QString& family, double pointSize, bool bold = false) const;

    // Width of `text` as drawn, in units.
    double textWidth(const QString& text, const QString& family, double pointSize, bool bold = false) const;

    // The texts of a page, top to bottom, left to right, one line per baseline.
    QString pageText(int index) const;

    // Paints page `index` scaled into `target` (device coordinates).
    void render(int index, QPainter& painter, const QRectF& target) const;
    // Paints a page of this document's size (one not kept in it).
    void render(const Page& page, QPainter& painter, const QRectF& target) const;

    // Writes the whole report. Each throws std::runtime_error with the
    // file's error when it cannot be written.
    void savePdf(const QString& file) const;
    void saveHtml(const QString& file) const;  // the texts of each page, escaped
    void saveRtf(const QString& file) const;   // the texts of each page, one page per section

    // Drops the elements of page `index`, keeping its place (a page already
    // written out that nothing will read again).
    void releasePage(int index) { pages_[index] = Page(); }

private:
    Page& current();
    void addImage(const QRectF& box, const QImage& picture, int pagina, bool stretch);
    QList<Page> pages_;
};

// A PDF file written a page at a time, so that a long report need not keep
// its pages once they are written. The file's title and page size are the
// document's. Each call throws std::runtime_error with the file's error.
class ReportPdfWriter {
public:
    ReportPdfWriter(const QString& file, const ReportDocument& shape);
    ~ReportPdfWriter();
    ReportPdfWriter(const ReportPdfWriter&) = delete;
    ReportPdfWriter& operator=(const ReportPdfWriter&) = delete;

    void add(const ReportDocument::Page& page);
    // Ends the file.
    void close();

private:
    struct State;
    std::unique_ptr<State> d_;
};

}  // namespace kv::ui
