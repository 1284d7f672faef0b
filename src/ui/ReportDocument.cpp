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
    pageSize = QSizeF(8.27 * unitsPerInch, 11.69 * unitsPerInch);
}

void ReportDocument::newPage()
{
    pages_.append(Page());
}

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
    e.rect = QRectF(from, to);
    current().elements.append(e);
}

void ReportDocument::image(const QRectF& box, const QImage& picture, int pagina)
{
    addImage(box, picture, pagina, false);
}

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
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / pageSize.width(), target.height() / pageSize.height());
    painter.fillRect(QRectF(QPointF(0, 0), pageSize), Qt::white);
    for (const Element& e : pages_.at(index).elements) {
        switch (e.kind) {
        case Element::Kind::Text:
            painter.setPen(e.color);
            painter.setFont(fontOf(e, unitsPerInch));
            painter.drawText(e.rect.topLeft(), e.text);
            break;
        case Element::Kind::Rect:
            if (e.filled)
                painter.fillRect(e.rect, e.color);
            else {
                painter.setPen(e.color);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(e.rect);
            }
            break;
        case Element::Kind::Line:
            painter.setPen(QPen(e.color, 1));
            painter.drawLine(e.rect.topLeft(), e.rect.bottomRight());
            break;
        case Element::Kind::Image: {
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
    {
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(QStringLiteral("%1: %2").arg(file, probe.errorString()).toStdString());
    }
    QPdfWriter writer(file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Korvane"));
    writer.setResolution(int(unitsPerInch));
    writer.setPageSize(QPageSize(QSizeF(pageSize.width() / unitsPerInch, pageSize.height() / unitsPerInch),
                                 QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error(QStringLiteral("%1: cannot write the PDF").arg(file).toStdString());
    const QRectF target(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        render(i, painter, target);
    }
    painter.end();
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
        if (i > 0)
            rtf += QStringLiteral("\\page ");
        for (const QString& line : pageText(i).split(QLatin1Char('\n')))
            rtf += rtfEscape(line) + QStringLiteral("\\par ");
    }
    rtf += QLatin1Char('}');
    writeFile(file, rtf.toLatin1());
}

}  // namespace kv::ui
