/*
 * Measures the texts a window shows against the pixels they have and returns a message for those
 * that fall short. One look walks the labels, check and radio buttons, tables and trees visible at
 * that moment; the look is then repeated after turning each tab widget to its other enabled pages.
 * The measuring functions share a map of messages and a counter: the map is keyed by widget and
 * text or cell, so a text met again on a later page replaces its message, while the counter goes
 * up at every measurement. Events are processed before each look, since sizes are read from the
 * laid-out widgets.
 */
#include "SweepElided.h"

#include "platform/gui/GridTitleWidths.h"
#include "ui/EscapedErrors.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace kv::tools {

namespace {

// A pixel of rounding is no clerk's loss.
constexpr int kSlack = 1;

// An unnamed widget is told by its class and its nearest named ancestor, as in "QLabel in
// grpDados". The result is also the start of the map keys, so two unnamed labels under the same
// ancestor with the same text share one entry.
QString nameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget* p = w->parentWidget();
    while (p && p->objectName().isEmpty())
        p = p->parentWidget();
    return QString::fromLatin1(w->metaObject()->className()) +
           (p ? QStringLiteral(" in ") + p->objectName() : QString());
}

QString entry(const QString& where, const QString& text, int needs, int has)
{
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where, text.simplified()).arg(needs).arg(has);
}

// The part of the widget its parents let show, in its own coordinates. A
// scroll area's viewport cuts nothing: the clerk scrolls to what lies
// beyond it.
QRect shownPart(const QWidget* w)
{
    // The offset grows by each child's position, so a parent's rectangle moved back by it lands in
    // the widget's own coordinates. A label 200 wide at x 50 in a parent 100 wide: 0..99 becomes
    // -50..49, and 0..49 is left, 50 px. A widget wholly cut off ends with an empty rectangle.
    QRect r = w->rect();
    const QWidget* child = w;
    QPoint offset;
    while (!child->isWindow() && child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        offset += child->pos();
        // The test comes before the intersection, so neither the viewport nor anything above it
        // narrows the result.
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) &&
            static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent)
            break;
        r = r.intersected(parent->rect().translated(-offset));
        child = parent;
    }
    return r;
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

void measureLabel(QLabel* l, QMap<QString, QString>& found, int& tried)
{
    QString text = l->text();
    // Blank labels and pictures leave before the counter moves, so they are not among the texts
    // tried.
    if (text.trimmed().isEmpty() || !l->pixmap().isNull())
        return;
    ++tried;
    const bool rich =
        l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // With a buddy the ampersand marks a shortcut and is not drawn: "&Nome" is measured as "Nome"
    // and "A && B" as "A & B". Without a buddy it is drawn, and stays.
    if (!rich && l->buddy())
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    const QRect contents = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QRect shown = shownPart(l).intersected(contents);
    if (l->wordWrap()) {
        const int needs = l->heightForWidth(l->width());
        // Two ways to lose lines: the label is too low for its wrapped text, or its parents cut
        // into it. The smaller of needed and own height keeps cut-off blank space from counting:
        // text of 30 in a label of 60 passes with 40 shown, and is reported with 20.
        if (needs > l->height() + kSlack || shown.height() + kSlack < std::min(needs, contents.height()))
            found.insert(nameOf(l) + text,
                         entry(nameOf(l), rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text,
                               needs, std::min(l->height(), shown.height())) +
                             QStringLiteral(" high"));
        return;
    }
    int needs = 0;
    QString plain = text;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        // A document's default margin would be added to the ideal width and report labels that
        // fit.
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        needs = int(std::ceil(doc.idealWidth()));
        plain = doc.toPlainText();
    } else {
        needs = widest(l->fontMetrics(), text);
    }
    // The text is placed where the alignment draws it, because a cut matters only where there is
    // text: a right-aligned text too long for its label runs out on the left.
    const QRect drawn = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                            QSize(needs, l->fontMetrics().height()), contents);
    // The overlap of text and shown part. QRect's right() is the last pixel inside, hence the 1:
    // text on 10..59 with 0..39 shown has 39 - 10 + 1 = 30 of its 50 px. With no overlap the
    // difference is negative and becomes 0.
    const int has =
        std::max(0, std::min(drawn.right(), shown.right()) - std::max(drawn.left(), shown.left()) + 1);
    if (needs > has + kSlack)
        found.insert(nameOf(l) + text, entry(nameOf(l), plain, needs, has));
}

void measureCheck(QAbstractButton* b, QMap<QString, QString>& found, int& tried)
{
    if (b->text().trimmed().isEmpty())
        return;
    ++tried;
    // The size hint takes in the indicator and its spacing, so it is compared with the whole
    // button's width, not with the text's room.
    const int needs = b->sizeHint().width();
    // Pixels from the button's left edge to the last one shown; a button wholly cut off has
    // right() at -1, which gives 0.
    const int has = std::min(b->width(), shownPart(b).right() + 1);
    if (needs > has + kSlack)
        found.insert(nameOf(b) + b->text(),
                     entry(nameOf(b), QString(b->text()).remove(QLatin1Char('&')), needs, has));
}

void measureTitles(QAbstractItemView* v, QHeaderView* h, QMap<QString, QString>& found, int& tried)
{
    QAbstractItemModel* m = v->model();
    if (!m || !h || h->isHidden())
        return;
    // The index is the logical section, the same for the model's title and the header's size, so
    // columns the user has moved still match.
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i))
            continue;
        const QString text = m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty())
            continue;
        ++tried;
        const int needs = titleWidth(*h, i);
        const int has = h->sectionSize(i);
        if (needs > has + kSlack)
            found.insert(nameOf(v) + QStringLiteral("#title") + text,
                         entry(nameOf(v) + QStringLiteral(" column title"), text, needs, has));
    }
}

// The room a cell's text needs: the delegate's margins, its picture and its
// check box beside the text.
int cellNeeds(const QAbstractItemView* v, const QModelIndex& idx, const QString& text, int width, int height)
{
    // The model's own font for the cell, bold for instance, goes before the view's, since it
    // changes the width.
    const QVariant f = idx.data(Qt::FontRole);
    const QFont font = f.isValid() ? f.value<QFont>() : v->font();
    const QFontMetrics fm(font);
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    int extra = 2 * margin;
    if (!idx.data(Qt::DecorationRole).isNull())
        extra += v->iconSize().isValid() ? v->iconSize().width() + 4 : 20;
    if (idx.data(Qt::CheckStateRole).isValid())
        extra += v->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + 4;
    const int single = fm.horizontalAdvance(text) + extra;
    // A wrapping table gives a cell's words the lines its row holds.
    const auto* table = qobject_cast<const QTableView*>(v);
    if (single > width && table && table->wordWrap() && text.contains(QLatin1Char(' '))) {
        // The huge height lets the words wrap freely, so the rectangle tells the full height they
        // take. The width is held at 1 or more because the extras alone may exceed a narrow
        // column.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width - extra), 100000),
                                        Qt::TextWordWrap | Qt::AlignLeft, text);
        // A single word wider than the column makes the rectangle wider too, so the width is
        // checked as well as the height. Returning the cell's own width tells the caller that
        // nothing is lost.
        if (r.height() <= height && r.width() <= width - extra)
            return width;
    }
    return single;
}

// A styled delegate may paint something other than the raw value, such as a number in the view's
// locale, so the text is asked of it.
QString cellText(const QAbstractItemView* v, const QModelIndex& idx)
{
    const QVariant value = idx.data(Qt::DisplayRole);
    if (const auto* d = qobject_cast<const QStyledItemDelegate*>(v->itemDelegateForIndex(idx)))
        return d->displayText(value, v->locale());
    return value.toString();
}

void measureCell(QAbstractItemView* v, const QModelIndex& idx, int row, QMap<QString, QString>& found,
                 int& tried)
{
    // A widget set on the cell covers its text.
    if (v->indexWidget(idx))
        return;
    const QString text = cellText(v, idx);
    if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')))
        return;
    ++tried;
    const QRect r = v->visualRect(idx);
    const int needs = cellNeeds(v, idx, text, r.width(), r.height());
    if (needs > r.width() + kSlack) {
        const QString title = v->model()->headerData(idx.column(), Qt::Horizontal).toString();
        // Keyed by place, not text, so equal texts in two rows are both reported. The key counts
        // rows from 0, the message from 1.
        found.insert(nameOf(v) + QStringLiteral("#cell%1.%2").arg(row).arg(idx.column()),
                     entry(nameOf(v) + QStringLiteral(" row %1 column \"%2\"").arg(row + 1).arg(title), text,
                           needs, r.width()));
    }
}

void measureTable(QTableView* v, QMap<QString, QString>& found, int& tried)
{
    QAbstractItemModel* m = v->model();
    if (!m)
        return;
    measureTitles(v, v->horizontalHeader(), found, tried);
    const int first = v->rowAt(0);
    // No row at the top of the viewport means an empty table.
    if (first < 0)
        return;
    int last = v->rowAt(v->viewport()->height() - 1);
    // The rows end above the bottom of the viewport, so the model's last row is the last in view.
    if (last < 0)
        last = m->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        if (v->isRowHidden(row))
            continue;
        for (int col = 0; col < m->columnCount(); ++col)
            if (!v->isColumnHidden(col) && v->columnWidth(col) > 0)
                measureCell(v, m->index(row, col), row, found, tried);
    }
}

void measureTree(QTreeView* v, QMap<QString, QString>& found, int& tried)
{
    QAbstractItemModel* m = v->model();
    if (!m)
        return;
    if (!v->isHeaderHidden())
        measureTitles(v, v->header(), found, tried);
    int row = 0;
    // Starts at the item in the top corner and goes down through the items as displayed, expanded
    // children included, until one begins below the viewport. The row number therefore counts from
    // the top of the view, not within the item's parent.
    for (QModelIndex idx = v->indexAt(QPoint(1, 1));
         idx.isValid() && v->visualRect(idx).top() < v->viewport()->height(); idx = v->indexBelow(idx), ++row)
        for (int col = 0; col < m->columnCount(idx.parent()); ++col)
            if (!v->isColumnHidden(col) && v->columnWidth(col) > 0)
                measureCell(v, idx.siblingAtColumn(col), row, found, tried);
}

// One look at what the window shows now.
void measureShown(QWidget& form, QMap<QString, QString>& found, int& tried)
{
    for (QLabel* l : form.findChildren<QLabel*>())
        if (l->isVisible() && l->width() > 0)
            measureLabel(l, found, tried);
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisible())
            measureCheck(b, found, tried);
    for (QTableView* v : form.findChildren<QTableView*>())
        if (v->isVisible())
            measureTable(v, found, tried);
    for (QTreeView* v : form.findChildren<QTreeView*>())
        if (v->isVisible())
            measureTree(v, found, tried);
}

// Brings the widget's tab pages to the front, outermost first.
void reveal(QWidget* w, QWidget& form)
{
    QList<QPair<QTabWidget*, QWidget*>> pages;
    // A tab page is the child of a stack that is itself inside a tab widget; other stacks are
    // passed over. Climbing meets the innermost page first, and prepending turns the order round.
    for (QWidget* child = w; child && child != &form; child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (stack)
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pages.prepend({tabs, child});
    }
    for (const auto& [tabs, page] : pages)
        tabs->setCurrentWidget(page);
}

}  // namespace

QStringList elidedTexts(QWidget& form, int& tried)
{
    QMap<QString, QString> found;
    // A window may close itself while it settles or turns a page.
    const QPointer<QWidget> window(&form);
    QApplication::processEvents();
    if (!window)
        return {};
    measureShown(form, found, tried);
    // Every page of every tab, as a clerk would go through them.
    QList<QPointer<QTabWidget>> tabWidgets;
    for (QTabWidget* t : form.findChildren<QTabWidget*>())
        tabWidgets << t;
    // Guarded pointers, because turning a page may destroy a tab widget still waiting in the list.
    for (const QPointer<QTabWidget>& tabs : tabWidgets) {
        if (!tabs || !window)
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // The current page is skipped: it is measured whenever the tab widget itself is in
            // view, as in the first look.
            if (!tabs->isTabEnabled(i) || i == current)
                continue;
            ui::runUserAction([&] {
                // A tab widget nested in a hidden page must be brought up first, or its contents
                // would not be visible and would go unmeasured.
                reveal(tabs, form);
                tabs->setCurrentIndex(i);
            });
            QApplication::processEvents();
            if (!window || !tabs)
                break;
            measureShown(form, found, tried);
        }
        if (tabs && window)
            ui::runUserAction([&] { tabs->setCurrentIndex(current); });
    }
    return found.values();
}

}  // namespace kv::tools
