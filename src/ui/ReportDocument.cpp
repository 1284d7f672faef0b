/*
 * Collects drawn elements into pages and later replays them through a QPainter, or reduces them to
 * their texts for HTML and RTF. Drawing calls append to the last page, which is started on demand,
 * and elements are painted in the order they were added. Coordinates are stored as given, and
 * rendering maps the page size onto the target. The PDF writer keeps a document without pages,
 * copies the units and page size into it and borrows its rendering for each page handed over;
 * saving a whole report as PDF goes through the same writer.
 */
#include "ui/ReportDocument.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QMap>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <stdexcept>

namespace kv::ui {

namespace {

// At 300 units per inch a 10-point font becomes 10 * 300 / 72 = 41.67, rounded to 42 units. The
// floor of 1 covers an element without a size, since Qt accepts no pixel size of zero or less.
QFont fontOf(const ReportDocument::Element& e, double unitsPerInch)
{
    QFont font(e.family);
    font.setStyleHint(QFont::TypeWriter);
    // Sizes are points; the document's units are finer, so the font is set
    // in units (pixels of a device with unitsPerInch).
    font.setPixelSize(qMax(1, qRound(e.pointSize * unitsPerInch / 72.0)));
    font.setBold(e.bold);
    font.setItalic(e.italic);
    return font;
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    // A short write is treated like a failed open, so a full disk is reported as an error too.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(file, out.errorString()).toStdString());
}

QString rtfEscape(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (c.unicode() > 127)
            out += QStringLiteral("\\u%1?").arg(int(c.unicode() > 32767 ? c.unicode() - 65536 : c.unicode()));
        else
            out += c;
    }
    return out;
}

}  // namespace

ReportDocument::ReportDocument()
{
    // Gives 2481 by 3507 units at the default 300 per inch. Changing unitsPerInch afterwards does
    // not resize the page, so pageSize must then be set as well.
    pageSize = QSizeF(8.27 * unitsPerInch, 11.69 * unitsPerInch);
}

void ReportDocument::newPage()
{
    pages_.append(Page());
}

// The reference is good until a page is added or dropped, so callers use it at once and do not
// keep it.
ReportDocument::Page& ReportDocument::current()
{
    if (pages_.isEmpty())
        newPage();
    return pages_.last();
}

void ReportDocument::text(const QPointF& baseline, const QString& text, const QString& family,
                          double pointSize, bool bold, bool italic, const QColor& color)
{
    Element e;
    e.kind = Element::Kind::Text;
    e.rect = QRectF(baseline, QSizeF());
    e.text = text;
    e.family = family;
    e.pointSize = pointSize;
    e.bold = bold;
    e.italic = italic;
    e.color = color;
    current().elements.append(e);
}

void ReportDocument::rect(const QRectF& box, bool filled, const QColor& color)
{
    Element e;
    e.kind = Element::Kind::Rect;
    e.rect = box;
    e.filled = filled;
    e.color = color;
    current().elements.append(e);
}

void ReportDocument::line(const QPointF& from, const QPointF& to)
{
    Element e;
    e.kind = Element::Kind::Line;
    // The rectangle is left unnormalised: a line running left or up has a negative width or
    // height, and topLeft() and bottomRight() still give back its two ends.
    e.rect = QRectF(from, to);
    current().elements.append(e);
}

void ReportDocument::image(const QRectF& box, const QImage& picture, int pagina)
{
    addImage(box, picture, pagina, false);
}

// A negative page number means the current page, started if there is none; any other number must
// name an existing page, or nothing is drawn. On an earlier page the picture goes in last and is
// painted over what was there.
void ReportDocument::addImage(const QRectF& box, const QImage& picture, int pagina, bool stretch)
{
    if (picture.isNull() || box.isEmpty() || pagina >= pageCount())
        return;
    Element e;
    e.kind = Element::Kind::Image;
    e.rect = box;
    e.image = picture;
    e.stretch = stretch;
    (pagina < 0 ? current() : pages_[pagina]).elements.append(e);
}

void ReportDocument::stretchedImage(const QRectF& box, const QImage& picture)
{
    addImage(box, picture, -1, true);
}

double ReportDocument::charWidth(const QString& family, double pointSize, bool bold) const
{
    Element e;
    e.family = family;
    e.pointSize = pointSize;
    e.bold = bold;
    return QFontMetricsF(fontOf(e, unitsPerInch)).horizontalAdvance(QLatin1Char('M'));
}

double ReportDocument::textWidth(const QString& text, const QString& family, double pointSize, bool bold) const
{
    Element e;
    e.family = family;
    e.pointSize = pointSize;
    e.bold = bold;
    return QFontMetricsF(fontOf(e, unitsPerInch)).horizontalAdvance(text);
}

QString ReportDocument::pageText(int index) const
{
    QMap<qint64, QMap<qint64, QString>> rows;
    for (const Element& e : pages_.at(index).elements)
        if (e.kind == Element::Kind::Text)
            rows[qRound64(e.rect.top())][qRound64(e.rect.left())] += e.text;
    QStringList lines;
    for (const auto& row : rows) {
        QString line;
        for (const QString& piece : row)
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + piece;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportDocument::render(int index, QPainter& painter, const QRectF& target) const
{
    render(pages_.at(index), painter, target);
}

void ReportDocument::render(const Page& page, QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.translate(target.topLeft());
    // Scaling comes after the translation so that the target's offset is not scaled with the page.
    // Each axis has its own factor, so a target of other proportions stretches the page.
    painter.scale(target.width() / pageSize.width(), target.height() / pageSize.height());
    painter.fillRect(QRectF(QPointF(0, 0), pageSize), Qt::white);
    // A page's texts share a font or two: the painter resolves a font set
    // again as a new one, so it is set only when it changes.
    const Element* lastFont = nullptr;
    // True while the painter's pen is the one set for text. Lines and outlined boxes replace the
    // pen and clear it, so that the next text sets its colour again; a filled box leaves the pen
    // alone.
    bool textPen = false;
    QColor penColor;
    for (const Element& e : page.elements) {
        switch (e.kind) {
        case Element::Kind::Text:
            if (!textPen || penColor != e.color) {
                painter.setPen(e.color);
                penColor = e.color;
                textPen = true;
            }
            if (!lastFont || lastFont->family != e.family || lastFont->pointSize != e.pointSize ||
                lastFont->bold != e.bold || lastFont->italic != e.italic) {
                painter.setFont(fontOf(e, unitsPerInch));
                lastFont = &e;
            }
            painter.drawText(e.rect.topLeft(), e.text);
            break;
        case Element::Kind::Rect:
            if (e.filled)
                painter.fillRect(e.rect, e.color);
            else {
                painter.setPen(e.color);
                textPen = false;
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(e.rect);
            }
            break;
        case Element::Kind::Line:
            // The width is one document unit, so the line thickens and thins with the scale of the
            // page.
            painter.setPen(QPen(e.color, 1));
            textPen = false;
            painter.drawLine(e.rect.topLeft(), e.rect.bottomRight());
            break;
        case Element::Kind::Image: {
            // A 200 by 100 picture in a 600 by 600 box is drawn 600 by 300 from the box's top-left
            // corner, leaving the lower half empty.
            const QSizeF tamanho =
                e.stretch ? e.rect.size() : QSizeF(e.image.size()).scaled(e.rect.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(e.rect.topLeft(), tamanho), e.image);
            break;
        }
        }
    }
    painter.restore();
}

void ReportDocument::savePdf(const QString& file) const
{
    ReportPdfWriter writer(file, *this);
    for (const Page& p : pages_)
        writer.add(p);
    writer.close();
}

// The painter is declared after the writer so that it is destroyed first; it must not outlive the
// device it paints on.
struct ReportPdfWriter::State {
    QString file;
    ReportDocument shape;  // title, units and page size; no pages
    QPdfWriter writer;
    QPainter painter;
    QRectF target;
    int pages = 0;
    explicit State(const QString& f) : file(f), writer(f) {}
};

ReportPdfWriter::ReportPdfWriter(const QString& file, const ReportDocument& shape)
{
    {
        // The painter's begin() reports no more than success or failure, so the file is opened
        // here first to get its error text. This empties an existing file, and the inner scope
        // closes it before the PDF writer opens it.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(QStringLiteral("%1: %2").arg(file, probe.errorString()).toStdString());
    }
    d_ = std::make_unique<State>(file);
    d_->shape.title = shape.title;
    d_->shape.unitsPerInch = shape.unitsPerInch;
    d_->shape.pageSize = shape.pageSize;
    d_->shape.landscape = shape.landscape;
    QPdfWriter& w = d_->writer;
    w.setTitle(shape.title);
    w.setCreator(QStringLiteral("Korvane"));
    // With the resolution equal to the document's units, one device pixel is one unit and pages
    // render at a scale of about 1.
    w.setResolution(int(shape.unitsPerInch));
    w.setPageSize(QPageSize(
        QSizeF(shape.pageSize.width() / shape.unitsPerInch, shape.pageSize.height() / shape.unitsPerInch),
        QPageSize::Inch));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!d_->painter.begin(&w))
        throw std::runtime_error(QStringLiteral("%1: cannot write the PDF").arg(file).toStdString());
    // The writer's width and height depend on the resolution, page size and margins, so they are
    // read after all three are set.
    d_->target = QRectF(QPointF(0, 0), QSizeF(w.width(), w.height()));
}

// Finishes the file when close() was not reached, as when an exception leaves savePdf() half way.
ReportPdfWriter::~ReportPdfWriter()
{
    if (d_ && d_->painter.isActive())
        d_->painter.end();
}

void ReportPdfWriter::add(const ReportDocument::Page& page)
{
    if (!d_->painter.isActive())
        throw std::runtime_error(QStringLiteral("%1: the PDF is closed").arg(d_->file).toStdString());
    // begin() has already opened the first page, so a new one is asked for from the second call
    // on; otherwise the file would start with a blank page.
    if (d_->pages++ > 0)
        d_->writer.newPage();
    d_->shape.render(page, d_->painter, d_->target);
}

// A second call does nothing, but add() throws once the file is closed.
void ReportPdfWriter::close()
{
    if (d_->painter.isActive())
        d_->painter.end();
}

void ReportDocument::saveHtml(const QString& file) const
{
    QString html = QStringLiteral("<html><head><meta charset=\"UTF-8\"><title>") + title.toHtmlEscaped() +
                   QStringLiteral("</title></head><body>");
    for (int i = 0; i < pageCount(); ++i)
        html += QStringLiteral("<pre style=\"page-break-after: always\">") + pageText(i).toHtmlEscaped() +
                QStringLiteral("</pre>");
    html += QStringLiteral("</body></html>");
    writeFile(file, html.toUtf8());
}

void ReportDocument::saveRtf(const QString& file) const
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs16 ");
    for (int i = 0; i < pageCount(); ++i) {
        // The break goes between pages, not after the last, which would add an empty page at the
        // end.
        if (i > 0)
            rtf += QStringLiteral("\\page ");
        for (const QString& line : pageText(i).split(QLatin1Char('\n')))
            rtf += rtfEscape(line) + QStringLiteral("\\par ");
    }
    rtf += QLatin1Char('}');
    // Latin-1 loses nothing here because rtfEscape() has turned every character above 127 into an
    // ASCII escape.
    writeFile(file, rtf.toLatin1());
}

}  // namespace kv::ui
