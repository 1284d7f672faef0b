/*
 * Lays out a report made of bands (headers, details, group footers, summary) onto the pages of a
 * ReportDocument, in a single pass over the rows. BandedReportRun does the work: begin() starts
 * the first page and each step() prints one row, closing and opening groups as their keys change,
 * until the summary ends the run. Bands and callbacks read fields, totals and page numbers through
 * a ReportContext taken at the moment of printing. Page counts are written as a placeholder and
 * replaced at the end. render() runs everything at once, while ReportStream advances page by page.
 */
#include "ui/BandedReport.h"

#include "ui/NumberMask.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <limits>
#include <utility>

namespace kv::ui {

// ---- items ------------------------------------------------------------------

namespace {

// Text items are placed by a point; lines, rectangles and pictures use box instead.
ReportItem textItem(ReportItem::Kind kind, double x, double y)
{
    ReportItem i;
    i.kind = kind;
    i.at = QPointF(x, y);
    return i;
}

// Used for totals that give no mask of their own.
const QString kDefaultMoneyMask = QStringLiteral("###,###,##0.00");

}  // namespace

ReportItem ReportItem::label(double x, double y, const QString& text)
{
    ReportItem i = textItem(Kind::Label, x, y);
    i.text = text;
    return i;
}

ReportItem ReportItem::field(double x, double y, const QString& field)
{
    ReportItem i = textItem(Kind::Field, x, y);
    i.name = field;
    return i;
}

ReportItem ReportItem::expr(double x, double y, std::function<QString(const ReportContext&)> expression)
{
    ReportItem i = textItem(Kind::Expression, x, y);
    i.expression = std::move(expression);
    return i;
}

// The prefix is kept in text, which textOf() puts before the value.
ReportItem ReportItem::sys(double x, double y, SystemValue value, const QString& prefix)
{
    ReportItem i = textItem(Kind::System, x, y);
    i.system = value;
    i.text = prefix;
    return i;
}

ReportItem ReportItem::total(double x, double y, const QString& total, const QString& mask)
{
    ReportItem i = textItem(Kind::Total, x, y);
    i.name = total;
    i.mask = mask;
    return i;
}

ReportItem ReportItem::count(double x, double y, const QString& prefix)
{
    ReportItem i = textItem(Kind::Count, x, y);
    i.text = prefix;
    return i;
}

// The box serves as a pair of points here: its top left is the start and its bottom right the end.
// A line that runs up or to the left gives a negative size, and drawItem() still gets both points
// back unchanged.
ReportItem ReportItem::line(const QPointF& from, const QPointF& to)
{
    ReportItem i;
    i.kind = Kind::Line;
    i.box = QRectF(from, to);
    return i;
}

ReportItem ReportItem::rect(const QRectF& box, bool filled, const QColor& color)
{
    ReportItem i;
    i.kind = Kind::Rect;
    i.box = box;
    i.filled = filled;
    i.color = color;
    return i;
}

ReportItem ReportItem::image(const QRectF& box, const QImage& picture)
{
    ReportItem i;
    i.kind = Kind::Picture;
    i.box = box;
    i.picture = picture;
    return i;
}

// ---- one pass over the rows ---------------------------------------------------

// A band's height with its children's, as the page footer needs room for all.
static double heightWithChildren(const ReportBand& band)
{
    // Takes the fixed heights alone; spaceAfter and the growth of stretched bands are not in the
    // sum.
    double h = band.height;
    for (const ReportBand& child : band.children)
        h += heightWithChildren(child);
    return h;
}

// What the page count reads while the pages are laid out: written in its
// place when the last page is done.
namespace {
// A number rather than a flag, so that an expression which prints the page count as plain digits
// can also be found and rewritten afterwards.
constexpr int kPageCountToCome = 987654321;
const QString kPageCountMark = QString::number(kPageCountToCome);
}  // namespace

// The state of one layout pass. It keeps references to the report and the document, so both must
// outlive it and stay at the same address.
class BandedReportRun {
public:
    BandedReportRun(BandedReport& report, ReportDocument& doc)
        : r_(report), doc_(doc), pageCount_(report.usesPageCount() ? kPageCountToCome : 0)
    {
        doc_.title = r_.title;
        doc_.pageSize = r_.pageSize;
        // Sums are stored by a total's position in r_.totals; this index leads from its name to
        // that position.
        for (int i = 0; i < r_.totals.size(); ++i)
            totalIndex_.insert(r_.totals.at(i).name, i);
        for (int i = 0; i < r_.groups.size(); ++i)
            if (r_.groups.at(i).enabled)
                active_ << i;
        // Group sums, counts and open flags are indexed by the position in r_.groups, disabled
        // groups included, while active_ lists the positions in use. Code that walks active_
        // therefore has to translate k into g before reading them.
        groupSums_.fill(QList<Decimal>(r_.totals.size()), r_.groups.size());
        groupCounts_.fill(0, r_.groups.size());
        groupOpen_.fill(false, r_.groups.size());
        reportSums_.fill(Decimal(), r_.totals.size());
        pageSums_.fill(Decimal(), r_.totals.size());
        // Known before the first page starts, because bodyLimit() keeps this room free on every
        // page.
        for (const ReportBand& b : r_.pageFooter)
            footerHeight_ += heightWithChildren(b);
    }

    // Starts the layout; then each step() lays out one row (the last one the
    // summary and the last page's footer), false once there is nothing left.
    void begin();
    bool step();
    bool done() const { return done_; }
    // Pages whose footer is drawn.
    int pagesFinished() const { return done_ ? page_ : std::max(0, page_ - 1); }
    // True when this run writes the placeholder, which means that its pages are not final before
    // the last one.
    bool showsPageCount() const { return pageCount_ != 0; }
    // Page `index` with the page count written in: the real one once done,
    // `placeholder` before.
    ReportDocument::Page pageWithCount(int index, const QString& placeholder) const;
    // Writes the page count into every page once done.
    void fillInPageCount();

    // What ReportContext reads.
    int totalIndex(const QString& name) const { return totalIndex_.value(name, -1); }
    QList<QList<Decimal>> groupSums_;
    QList<int> groupCounts_;
    QList<Decimal> reportSums_;
    int reportCount_ = 0;
    QList<Decimal> pageSums_;
    int pageRows_ = 0;

private:
    // The context is a snapshot of page, row and scope. It has to be taken again after newPage(),
    // or the band would print the number of the page before.
    ReportContext context(int scopeGroup = -1, bool pageScope = false) const
    {
        ReportContext c;
        c.report_ = &r_;
        c.run_ = this;
        c.source_ = sub_;
        c.row_ = row_;
        // Outside a sub-detail the sub-row is -1.
        c.subRow_ = sub_ ? subRow_ : -1;
        c.page_ = page_;
        c.pageCount_ = pageCount_;
        c.scopeGroup_ = scopeGroup;
        c.pageScope_ = pageScope;
        return c;
    }
    // Moves the source together with row_, so that field reads and the row number agree.
    void moveTo(int row)
    {
        row_ = row;
        if (r_.source && row >= 0)
            r_.source->moveTo(row);
    }
    // A key function takes precedence over a field. A group with neither has a constant key, so it
    // breaks only at the first row or when a group around it breaks.
    QVariant keyOf(const ReportGroup& g) const
    {
        if (g.key)
            return g.key(context());
        if (!g.field.isEmpty())
            return context().value(g.field);
        return {};
    }
    // The lowest position that body bands may reach: a page 1100 high with a bottom margin of 50
    // and a footer of 80 ends its body at 970.
    double bodyLimit() const { return r_.pageSize.height() - r_.bottomMargin - footerHeight_; }

    void newPage();
    void finishPage(bool last);
    // Draws a band at the current position without asking whether it fits.
    void draw(ReportBand& band, int scopeGroup, bool pageScope);
    // Prints a band of the body and then its children, moving to a new page
    // when one does not fit; whether the band itself printed.
    bool place(ReportBand& band, int scopeGroup = -1);
    bool placeOne(ReportBand& band, int scopeGroup);
    // The detail bands of the row as one cell of the line of columns;
    // whether any printed.
    bool placeCell();
    void collectCell(ReportBand& band, QList<std::pair<ReportBand*, double>>& cell);
    // Ends a line of columns started on the page: what follows prints under it.
    void endColumnLine() { column_ = 0; }
    void drawItem(const ReportItem& item, const ReportContext& c, double top);
    double lineHeight(const ReportItem& item) const;
    double growth(const ReportBand& band, const ReportContext& c) const;
    QString textOf(const ReportItem& item, const ReportContext& c) const;
    void printSubDetail(ReportSubDetail& sub);
    void openGroups(int from);
    void closeGroups(int from);
    double headerRoom(int from) const;

    // A text that shows the page count, rewritten when the count is known.
    struct CountText {
        int page;
        // Position among the page's elements, noted just before the text is added.
        int element;
        QString text;  // with kPageCountMark
        double boxLeft;
        double boxWidth;
        ReportItem::Align align;
    };
    ReportDocument::Element withCount(const CountText& t, const QString& count) const;

    BandedReport& r_;
    ReportDocument& doc_;
    int pageCount_ = 0;
    QList<CountText> countTexts_;
    // Keys of the row laid out last, in the order of active_ and not of r_.groups.
    QList<QVariant> keys_;
    int next_ = 0;  // the row step() lays out
    bool done_ = false;
    QHash<QString, int> totalIndex_;
    QList<int> active_;  // enabled groups, outermost first
    // Tells newPage() which group headers may be repeated.
    QList<bool> groupOpen_;
    double footerHeight_ = 0;
    int page_ = 0;
    int row_ = -1;
    ReportDataSource* sub_ = nullptr;  // the sub-detail printing
    int subRow_ = -1;
    double y_ = 0;
    int column_ = 0;         // the next cell's column in the line of columns
    double lineTop_ = 0;     // where the line of columns started
    double lineHeight_ = 0;  // its tallest cell so far
    double xOffset_ = 0;     // the column being drawn
    // Guards the page breaks: without it a band taller than the page would ask for a new page
    // again and again, and forced breaks would leave blank pages.
    bool pageHasBody_ = false;
    // A break asked for by a group's end. It waits for the next band, so that a report ending
    // there gets no blank last page.
    bool pendingNewPage_ = false;
};

void BandedReportRun::newPage()
{
    // The page's own bands read the report's row, also when a sub-detail
    // moves to a new page.
    ReportDataSource* const sub = std::exchange(sub_, nullptr);
    // The old page's footer is drawn before the page number moves on and the page sums are
    // cleared, since it shows both.
    if (page_ > 0)
        finishPage(false);
    doc_.newPage();
    ++page_;
    y_ = r_.topMargin;
    column_ = 0;
    pageSums_.fill(Decimal(), r_.totals.size());
    pageRows_ = 0;
    if (page_ > 1 || r_.pageHeaderOnFirstPage)
        for (ReportBand& b : r_.pageHeader)
            draw(b, -1, true);
    if (page_ == 1)
        for (ReportBand& b : r_.titleBands)
            draw(b, -1, false);
    for (ReportBand& b : r_.columnHeader)
        draw(b, -1, false);
    // Only groups whose header has already been printed are repeated. One that is just being
    // opened prints its header itself, and would otherwise show it twice.
    for (int g : active_)
        if (groupOpen_.at(g) && r_.groups.at(g).reprintHeaderOnNewPage)
            for (ReportBand& b : r_.groups[g].header)
                draw(b, g, false);
    // The bands above were drawn without touching this flag, so the first body band is accepted
    // whatever its height.
    pageHasBody_ = false;
    pendingNewPage_ = false;
    sub_ = sub;
}

void BandedReportRun::finishPage(bool last)
{
    if (last && !r_.pageFooterOnLastPage)
        return;
    // The footer has a fixed place at the bottom, however far the body reached.
    y_ = r_.pageSize.height() - r_.bottomMargin - footerHeight_;
    for (ReportBand& b : r_.pageFooter)
        draw(b, -1, true);
}

// Used for the page's own bands, which must not start a page themselves. When beforePrint
// declines, the band takes no space, but its children are still drawn.
void BandedReportRun::draw(ReportBand& band, int scopeGroup, bool pageScope)
{
    const ReportContext c = context(scopeGroup, pageScope);
    if (!band.beforePrint || band.beforePrint(band, c)) {
        const double height = band.height + growth(band, c);
        for (const ReportItem& item : band.items)
            drawItem(item, c, y_);
        y_ += height + band.spaceAfter;
    }
    for (ReportBand& child : band.children)
        draw(child, scopeGroup, pageScope);
}

double BandedReportRun::lineHeight(const ReportItem& item) const
{
    // Points become document units, with a fifth added as line spacing: 10 points at 96 units per
    // inch give 10 / 72 * 96 * 1.2 = 16.
    return (item.pointSize > 0 ? item.pointSize : r_.pointSize) / 72.0 * doc_.unitsPerInch * 1.2;
}

// The extra height of a stretched band is that of its tallest text beyond the first line: two line
// breaks at a line height of 16 add 32. The text is built here and again when drawn, so an
// expression must give the same result both times.
double BandedReportRun::growth(const ReportBand& band, const ReportContext& c) const
{
    if (!band.stretch)
        return 0;
    double extra = 0;
    for (const ReportItem& item : band.items)
        if (item.kind != ReportItem::Kind::Line && item.kind != ReportItem::Kind::Rect &&
            item.kind != ReportItem::Kind::Picture)
            extra = std::max(extra, double(textOf(item, c).count(u'\n')) * lineHeight(item));
    return extra;
}

// Children are placed one by one after the band, even if it was declined, and may land on the next
// page. The result speaks for the band alone.
bool BandedReportRun::place(ReportBand& band, int scopeGroup)
{
    const bool printed = placeOne(band, scopeGroup);
    for (ReportBand& child : band.children)
        place(child, scopeGroup);
    return printed;
}

bool BandedReportRun::placeOne(ReportBand& band, int scopeGroup)
{
    // Asked before anything moves, so a declined band neither breaks the page nor ends a line of
    // columns.
    if (band.beforePrint && !band.beforePrint(band, context(scopeGroup)))
        return false;
    endColumnLine();
    if (pendingNewPage_ && pageHasBody_)
        newPage();
    pendingNewPage_ = false;
    // With y_ at 940, a height of 40 and a limit of 970, the band would end at 980 and goes to a
    // new page.
    const double height = band.height + growth(band, context(scopeGroup));
    // A band taller than an empty page is printed there all the same.
    if (pageHasBody_ && y_ + height > bodyLimit())
        newPage();
    // Taken after the possible page break, so the items see the page they are printed on.
    const ReportContext c = context(scopeGroup);
    for (const ReportItem& item : band.items)
        drawItem(item, c, y_);
    y_ += height + band.spaceAfter;
    pageHasBody_ = true;
    return true;
}

// Collects the bands that will print, with their measured heights, before anything is drawn, since
// the whole cell has to stay together. The pointers lead into the report's own bands, which must
// stay in place until the cell is drawn.
void BandedReportRun::collectCell(ReportBand& band, QList<std::pair<ReportBand*, double>>& cell)
{
    const ReportContext c = context();
    if (!band.beforePrint || band.beforePrint(band, c))
        cell << std::pair<ReportBand*, double>(&band, band.height + growth(band, context()));
    for (ReportBand& child : band.children)
        collectCell(child, cell);
}

bool BandedReportRun::placeCell()
{
    QList<std::pair<ReportBand*, double>> cell;
    for (ReportBand& b : r_.detail)
        collectCell(b, cell);
    // A row that prints nothing uses up no column.
    if (cell.isEmpty())
        return false;
    double height = 0;
    for (const auto& [band, h] : cell)
        height += h + band->spaceAfter;
    // The page is chosen at the first cell of a line; the cells after it stay beside it at
    // lineTop_.
    if (column_ == 0) {
        if (pendingNewPage_ && pageHasBody_)
            newPage();
        pendingNewPage_ = false;
        if (pageHasBody_ && y_ + height > bodyLimit())
            newPage();
        lineTop_ = y_;
        lineHeight_ = 0;
    }
    const ReportContext c = context();
    double y = lineTop_;
    xOffset_ = r_.columnOffset(column_);
    // The bands of a cell are stacked from the top of the line, each below the one before, shifted
    // sideways by xOffset_.
    for (const auto& [band, h] : cell) {
        for (const ReportItem& item : band->items)
            drawItem(item, c, y);
        y += h + band->spaceAfter;
    }
    // Bands outside the columns start at the left margin again.
    xOffset_ = 0;
    // Keeps y_ below the tallest cell so far, so a band that cuts the line short prints clear of
    // it: cells of 20, 35 and 25 put y_ at lineTop_ + 35. With three columns, column_ runs 0, 1, 2
    // and back to 0, where the next line starts.
    lineHeight_ = std::max(lineHeight_, height);
    y_ = lineTop_ + lineHeight_;
    column_ = (column_ + 1) % r_.columns;
    pageHasBody_ = true;
    return true;
}

// Gives the text of an item without drawing it, for both growth() and drawItem(). Kinds that have
// no text give an empty string.
QString BandedReportRun::textOf(const ReportItem& item, const ReportContext& c) const
{
    using K = ReportItem::Kind;
    using S = ReportItem::SystemValue;
    switch (item.kind) {
    case K::Label:
        return item.text;
    case K::Field: {
        // A mask makes the field a number, read through decimal(); without one, dates use
        // dateFormat and other values print as trimmed text.
        if (!item.mask.isEmpty())
            return item.text + formatNumber(c.decimal(item.name), item.mask);
        const QVariant v = c.value(item.name);
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
            const QDate d = v.toDate();
            // An invalid date leaves just the prefix.
            return item.text + (d.isValid() ? d.toString(item.dateFormat) : QString());
        }
        return item.text + v.toString().trimmed();
    }
    case K::Expression:
        return item.expression ? item.expression(c) : QString();
    case K::System:
        switch (item.system) {
        case S::PageNumber:
            return item.text + QString::number(c.pageNumber());
        case S::PageCount:
            // While pages are being laid out this prints the placeholder digits, which drawItem()
            // then looks for.
            return item.text + QString::number(c.pageCount());
        case S::PageOfPages:
            return item.text + QStringLiteral("%1 de %2").arg(c.pageNumber()).arg(c.pageCount());
        case S::Date:
            return item.text + c.date().toString(item.dateFormat);
        case S::Time:
            return item.text + c.time().toString(QStringLiteral("hh:mm:ss"));
        case S::DateTime:
            return item.text + c.date().toString(item.dateFormat) + QLatin1Char(' ') +
                   c.time().toString(QStringLiteral("hh:mm:ss"));
        case S::RowNumber:
            // Rows are counted from 0, so the first one prints as 1.
            return item.text + QString::number(c.row() + 1);
        }
        return {};
    case K::Total:
        return item.text +
               formatNumber(c.sum(item.name), item.mask.isEmpty() ? kDefaultMoneyMask : item.mask);
    case K::Count:
        return item.text + QString::number(c.count());
    case K::Line:
    case K::Rect:
    case K::Picture:
        break;
    }
    return {};
}

void BandedReportRun::drawItem(const ReportItem& item, const ReportContext& c, double top)
{
    using K = ReportItem::Kind;
    // Item positions are relative to the band; the margin and the current column move them across
    // the page.
    const double left = r_.leftMargin + xOffset_;
    switch (item.kind) {
    case K::Line:
        doc_.line(item.box.topLeft() + QPointF(left, top), item.box.bottomRight() + QPointF(left, top));
        return;
    case K::Rect:
        doc_.rect(item.box.translated(left, top), item.filled, item.color);
        return;
    case K::Picture:
        if (!item.picture.isNull())
            doc_.image(item.box.translated(left, top), item.picture);
        return;
    default:
        break;
    }
    const QString text = textOf(item, c);
    if (text.isEmpty())
        return;
    const QString family = item.family.isEmpty() ? r_.family : item.family;
    const double size = item.pointSize > 0 ? item.pointSize : r_.pointSize;
    const QStringList lines = text.split(u'\n');
    // A blank line draws nothing but still counts in i, so the lines below it keep their place.
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        if (l.isEmpty())
            continue;
        double x = left + item.at.x();
        // Has to come before the text is added: the current number of elements is then the index
        // the new one will get. The unaligned left edge is kept, because the final count has
        // another width.
        if (pageCount_ == kPageCountToCome && l.contains(kPageCountMark))
            countTexts_ << CountText{doc_.pageCount() - 1, int(doc_.page(doc_.pageCount() - 1).elements.size()), l,
                                     x, item.width, item.align};
        // In a box 100 wide, a text of 30 moves by 70 when aligned right and by 35 when centred.
        if (item.align != ReportItem::Align::Left) {
            const double w = doc_.textWidth(l, family, size, item.bold);
            x += item.align == ReportItem::Align::Right ? item.width - w : (item.width - w) / 2;
        }
        doc_.text(QPointF(x, top + item.at.y() + i * lineHeight(item)), l, family, size, item.bold, item.italic,
                  item.color);
    }
}

// Room for the headers still to be printed from this group inwards and for one detail row. With
// headers of 30 and 20 and a detail of 15, the outer group asks for 65 and the inner one for 35.
double BandedReportRun::headerRoom(int from) const
{
    double room = 0;
    for (int k = from; k < active_.size(); ++k)
        for (const ReportBand& b : r_.groups.at(active_.at(k)).header)
            room += b.height;
    for (const ReportBand& b : r_.detail)
        room += b.height;
    return room;
}

// Opens from the outermost group to the innermost, so the headers print in nesting order.
void BandedReportRun::openGroups(int from)
{
    for (int k = from; k < active_.size(); ++k) {
        const int g = active_.at(k);
        ReportGroup& group = r_.groups[g];
        if (pageHasBody_ && (group.newPageBefore || pendingNewPage_))
            newPage();
        // Moves the header along when the headers and the first detail do not fit together, so it
        // is not left alone at the foot of a page.
        if (group.keepWithDetail && pageHasBody_ && y_ + headerRoom(k) > bodyLimit())
            newPage();
        // Sums are cleared on opening and not on closing, so the group's footer can still read
        // them.
        groupSums_[g].fill(Decimal(), r_.totals.size());
        groupCounts_[g] = 0;
        for (ReportBand& b : group.header)
            place(b, g);
        // Set after the header is placed: a page break during placing would otherwise repeat the
        // header.
        groupOpen_[g] = true;
    }
}

// Closes from the innermost group outwards, the reverse of opening. A group still counts as open
// while its footer prints, so a page break there repeats its header if the group asks for that.
void BandedReportRun::closeGroups(int from)
{
    for (int k = int(active_.size()) - 1; k >= from; --k) {
        const int g = active_.at(k);
        ReportGroup& group = r_.groups[g];
        for (ReportBand& b : group.footer)
            place(b, g);
        groupOpen_[g] = false;
        if (group.newPageAfter)
            pendingNewPage_ = true;
    }
}

void BandedReportRun::printSubDetail(ReportSubDetail& sub)
{
    if (!sub.rows)
        return;
    // The rows are asked for while the context still reads the report's own row. The local shared
    // pointer keeps them alive as long as sub_ points to them.
    const std::shared_ptr<ReportDataSource> rows = sub.rows(context());
    const int count = rows ? rows->rowCount() : 0;
    if (count == 0)
        return;
    sub_ = rows.get();
    for (int i = 0; i < count; ++i) {
        subRow_ = i;
        rows->moveTo(i);
        // The header is placed once the first sub-row is current and can show its fields; the
        // footer sees the last one.
        if (i == 0)
            for (ReportBand& b : sub.header)
                place(b);
        for (ReportBand& b : sub.detail)
            place(b);
    }
    for (ReportBand& b : sub.footer)
        place(b);
    // From here on bands read the report's own row again.
    sub_ = nullptr;
    subRow_ = -1;
}

void BandedReportRun::begin()
{
    if (r_.onStart)
        r_.onStart();
    const bool rows = r_.source && r_.source->fetch(0);
    // Without rows and without printIfEmpty the run ends with no pages at all. With printIfEmpty,
    // the first step() finds no row and goes straight to the summary.
    if (!rows && !r_.printIfEmpty) {
        done_ = true;
        return;
    }
    // The first page's header sees the first row, as the later pages see the
    // row that starts them.
    if (rows)
        moveTo(0);
    newPage();
    keys_ = QList<QVariant>(active_.size());
}

bool BandedReportRun::step()
{
    if (done_)
        return false;
    const int row = next_;
    if (!r_.source || !r_.source->fetch(row)) {
        // With no row laid out, no group was opened and no footer is due.
        if (row > 0)
            closeGroups(0);
        // Drops a break left by the last group, so the summary follows on the same page if it
        // fits.
        pendingNewPage_ = false;
        for (ReportBand& b : r_.summary)
            place(b);
        finishPage(true);
        done_ = true;
        fillInPageCount();
        return false;
    }
    ++next_;
    moveTo(row);
    // The first row opens all active groups; later rows start from "no break".
    int breakAt = row == 0 ? 0 : int(active_.size());
    // Finds the outermost group whose key changed; those inside it break as well. From keys (A, 1)
    // to (A, 2) breakAt is 1, and from (A, 2) to (B, 2) it is 0. The loop runs on after a break,
    // because every key must be stored for the next row.
    for (int k = 0; k < active_.size(); ++k) {
        const QVariant key = keyOf(r_.groups.at(active_.at(k)));
        if (k < breakAt && key != keys_.at(k))
            breakAt = k;
        keys_[k] = key;
    }
    // Footers belong to the row before, so the source steps back while they print. It must
    // therefore be able to return to the previous row after the next has been fetched.
    if (row > 0 && breakAt < active_.size()) {
        moveTo(row - 1);
        closeGroups(breakAt);
        moveTo(row);
    }
    openGroups(breakAt);
    // A report without detail bands counts its rows all the same.
    bool printed = r_.detail.isEmpty();
    if (r_.columns > 1 && !printed)
        printed = placeCell();
    else
        for (ReportBand& b : r_.detail)
            printed = place(b) || printed;
    // A row whose detail bands were all declined has no sub-details and enters no total or count.
    if (!printed)
        return true;
    for (ReportSubDetail& sub : r_.subDetails)
        printSubDetail(sub);
    // Added after the row and its sub-details are printed: bands of the row see the sums up to the
    // row before, and the page sum goes to the page where the row ended.
    const ReportContext c = context();
    for (int t = 0; t < r_.totals.size(); ++t) {
        const ReportTotal& total = r_.totals.at(t);
        const Decimal v = total.value ? total.value(c) : c.decimal(total.field);
        reportSums_[t] += v;
        pageSums_[t] += v;
        for (int g : active_)
            groupSums_[g][t] += v;
    }
    ++reportCount_;
    ++pageRows_;
    for (int g : active_)
        ++groupCounts_[g];
    return true;
}

// Starts from the kept text with the placeholder, so it can be used with "?" first and with the
// number later. The shorter text is aligned afresh: in a box at 50 with width 100, a right-aligned
// text of 14 starts at 136.
ReportDocument::Element BandedReportRun::withCount(const CountText& t, const QString& count) const
{
    ReportDocument::Element e = doc_.page(t.page).elements.at(t.element);
    e.text = QString(t.text).replace(kPageCountMark, count);
    double x = t.boxLeft;
    if (t.align != ReportItem::Align::Left) {
        const double w = doc_.textWidth(e.text, e.family, e.pointSize, e.bold);
        x += t.align == ReportItem::Align::Right ? t.boxWidth - w : (t.boxWidth - w) / 2;
    }
    e.rect.moveLeft(x);
    return e;
}

ReportDocument::Page BandedReportRun::pageWithCount(int index, const QString& placeholder) const
{
    ReportDocument::Page p = doc_.page(index);
    // After the last step the pages already contain the real count.
    if (done_)
        return p;
    for (const CountText& t : countTexts_)
        if (t.page == index)
            p.elements[t.element] = withCount(t, placeholder);
    return p;
}

void BandedReportRun::fillInPageCount()
{
    if (countTexts_.isEmpty())
        return;
    const QString count = QString::number(page_);
    int at = -1;
    ReportDocument::Page p;
    // The texts were noted in page order, so those of one page follow each other. Each page is
    // copied once, changed in the copy, and put back when the next page begins; the last one is
    // put back after the loop.
    for (const CountText& t : countTexts_) {
        if (t.page != at) {
            if (at >= 0)
                doc_.replacePage(at, p);
            at = t.page;
            p = doc_.page(at);
        }
        p.elements[t.element] = withCount(t, count);
    }
    doc_.replacePage(at, p);
    countTexts_.clear();
}

// ---- context -------------------------------------------------------------------

QVariant ReportContext::value(const QString& field) const
{
    // Inside a sub-detail the name is looked up in the sub-detail's rows; masterValue() reaches
    // the report's row from there.
    if (source_)
        return source_->value(field);
    return masterValue(field);
}

QVariant ReportContext::masterValue(const QString& field) const
{
    // Before the first row, or without a source, the value is empty.
    if (!report_ || !report_->source || row_ < 0)
        return {};
    return report_->source->value(field);
}

QString ReportContext::text(const QString& field) const
{
    return value(field).toString().trimmed();
}

Decimal ReportContext::decimal(const QString& field) const
{
    if (source_)
        return source_->decimal(field);
    if (!report_ || !report_->source || row_ < 0)
        return {};
    return report_->source->decimal(field);
}

QDate ReportContext::date() const
{
    return report_ ? report_->date : QDate();
}

QTime ReportContext::time() const
{
    return report_ ? report_->time : QTime();
}

Decimal ReportContext::sum(const QString& name) const
{
    // A group's own bands read that group's sum, page bands the page's, and other bands the
    // report's.
    if (scopeGroup_ >= 0)
        return run_->groupSums_.at(scopeGroup_).value(run_->totalIndex(name));
    if (pageScope_)
        return pageSum(name);
    return reportSum(name);
}

int ReportContext::count() const
{
    if (scopeGroup_ >= 0)
        return run_->groupCounts_.at(scopeGroup_);
    if (pageScope_)
        return pageCountOfRows();
    return reportCount();
}

Decimal ReportContext::groupSum(const QString& group, const QString& name) const
{
    const int g = report_ ? report_->groupIndex(group) : -1;
    // An unknown group gives a default value, and so does an unknown total: its index of -1 is out
    // of range, for which QList::value() returns a default.
    return g < 0 ? Decimal() : run_->groupSums_.at(g).value(run_->totalIndex(name));
}

int ReportContext::groupCount(const QString& group) const
{
    const int g = report_ ? report_->groupIndex(group) : -1;
    return g < 0 ? 0 : run_->groupCounts_.at(g);
}

Decimal ReportContext::reportSum(const QString& name) const
{
    return run_ ? run_->reportSums_.value(run_->totalIndex(name)) : Decimal();
}

int ReportContext::reportCount() const
{
    return run_ ? run_->reportCount_ : 0;
}

Decimal ReportContext::pageSum(const QString& name) const
{
    return run_ ? run_->pageSums_.value(run_->totalIndex(name)) : Decimal();
}

int ReportContext::pageCountOfRows() const
{
    return run_ ? run_->pageRows_ : 0;
}

// ---- the report -------------------------------------------------------------------

BandedReport::BandedReport()
{
    pageSize = ReportDocument().pageSize;
}

// Without a set width, the columns share the page less the left margin on both sides and the gaps.
// A page 800 wide with margin 50 and three columns 20 apart gives (800 - 100 - 40) / 3 = 220, so
// the third column starts at 480.
double BandedReport::columnOffset(int index) const
{
    if (columns <= 1 || index <= 0)
        return 0;
    const double width = columnWidth > 0 ? columnWidth
                                         : (pageSize.width() - 2 * leftMargin - (columns - 1) * columnGap) / columns;
    return index * (width + columnGap);
}

// Disabled groups are found too; the result indexes the same lists as groupSums_.
int BandedReport::groupIndex(const QString& name) const
{
    for (int i = 0; i < groups.size(); ++i)
        if (groups.at(i).name == name)
            return i;
    return -1;
}

bool BandedReport::usesPageCount() const
{
    // An expression that reads the page count cannot be recognised from its item, so twoPass is
    // the way to announce it.
    if (twoPass)
        return true;
    auto inBands = [](const QList<ReportBand>& bands) {
        for (const ReportBand& b : bands)
            for (const ReportItem& i : b.items)
                if (i.kind == ReportItem::Kind::System && (i.system == ReportItem::SystemValue::PageCount ||
                                                           i.system == ReportItem::SystemValue::PageOfPages))
                    return true;
        return false;
    };
    if (inBands(pageHeader) || inBands(titleBands) || inBands(columnHeader) || inBands(detail) ||
        inBands(summary) || inBands(pageFooter))
        return true;
    for (const ReportGroup& g : groups)
        if (inBands(g.header) || inBands(g.footer))
            return true;
    for (const ReportSubDetail& s : subDetails)
        if (inBands(s.header) || inBands(s.detail) || inBands(s.footer))
            return true;
    return false;
}

ReportDocument BandedReport::render()
{
    ReportDocument doc;
    BandedReportRun run(*this, doc);
    run.begin();
    // The work is done by step() itself, which returns false after the summary and last footer.
    while (run.step()) {
    }
    return doc;
}

// ---- the stream -------------------------------------------------------------------

ReportStream::ReportStream(BandedReport report) : report_(std::make_unique<BandedReport>(std::move(report)))
{
    // The report was moved to the heap and doc_ is a member, so the references held by the run
    // stay valid.
    run_ = std::make_unique<BandedReportRun>(*report_, doc_);
    // If the start fails, the half-made first page is thrown away with the run before the error
    // goes on.
    try {
        run_->begin();
    } catch (...) {
        run_.reset();
        doc_.clearPages();
        finished_ = true;
        throw;
    }
    finished_ = run_->done();
}

ReportStream::ReportStream(ReportDocument finished) : doc_(std::move(finished)), finished_(true) {}

ReportStream::~ReportStream() = default;

int ReportStream::pagesReady() const
{
    // While a run exists, the page being filled is not counted. Without one, the document's own
    // pages are what there is.
    return run_ ? run_->pagesFinished() : doc_.pageCount();
}

// A page is finished when the next one starts or the report ends, so the rows are laid out a
// little beyond the page asked for. One step may finish several pages, and the result can exceed
// the request. When the report is finished no step is taken, which also covers streams without a
// run.
int ReportStream::layOutUpTo(int pages)
{
    try {
        while (!finished_ && run_->pagesFinished() < pages)
            finished_ = !run_->step();
    } catch (...) {
        // Pages of a report that failed are none of its pages.
        run_.reset();
        doc_.clearPages();
        finished_ = true;
        throw;
    }
    return pagesReady();
}

const ReportDocument& ReportStream::finish()
{
    // No report reaches this many pages, so the loop stops at the end of the rows.
    layOutUpTo(std::numeric_limits<int>::max());
    return doc_;
}

int ReportStream::savePdf(const QString& file)
{
    // A page count is known only once the last page is done, and pages
    // already handed out may be on a screen: those take the whole document.
    if (finished_ || !run_ || run_->showsPageCount() || pagesReady() > 0) {
        const ReportDocument& d = finish();
        d.savePdf(file);
        return d.pageCount();
    }
    // Here pages go to the file as they are finished and are then released, so a long report does
    // not have to be held in memory whole.
    ReportPdfWriter writer(file, doc_);
    int written = 0;
    try {
        while (!finished_) {
            // Asks for one page more than is written; the inner loop then takes all that this
            // completed, including the last page once the report ends.
            layOutUpTo(written + 1);
            for (; written < pagesReady(); ++written) {
                writer.add(doc_.page(written));
                doc_.releasePage(written);
            }
        }
    } catch (...) {
        // The writer is closed before its incomplete file is removed, and the error then reaches
        // the caller.
        writer.close();
        QFile::remove(file);
        throw;
    }
    writer.close();
    run_.reset();
    doc_.clearPages();
    return written;
}

ReportDocument::Page ReportStream::page(int index) const
{
    // A page shown before the report is finished has "?" where the page count will stand.
    return run_ ? run_->pageWithCount(index, QStringLiteral("?")) : doc_.page(index);
}

}  // namespace kv::ui
