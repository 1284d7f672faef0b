/*
 * Makes an internal drag in a list widget exchange two rows instead of inserting one between
 * others. dropEvent() works out the two rows and hands them to swapRows().
 */
#include "ui/forms/SwapDragList.h"

#include <QDropEvent>

namespace kv::ui {

SwapDragList::SwapDragList(QWidget* parent) : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void SwapDragList::swapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= count() || b >= count() || a == b)
        return;
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    // The higher row comes out first so that low still points at its item. With rows 1 and 3,
    // taking 3 and then 1 and inserting at 1 and then 3 puts each back in range.
    QListWidgetItem* highItem = takeItem(high);
    QListWidgetItem* lowItem = takeItem(low);
    insertItem(low, highItem);
    insertItem(high, lowItem);
    setCurrentRow(b);
}

void SwapDragList::dropEvent(QDropEvent* event)
{
    const int from = currentRow();
    QListWidgetItem* target = itemAt(event->position().toPoint());
    const int to = target ? row(target) : count() - 1;
    if (from >= 0 && to != from) {
        if (target)
            swapRows(from, to);
        else {
            addItem(takeItem(from));
            setCurrentRow(count() - 1);
        }
    }
    // After a drag that ends as a move, the source view removes the dragged rows itself. Reporting
    // IgnoreAction keeps the items just rearranged.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

}  // namespace kv::ui
