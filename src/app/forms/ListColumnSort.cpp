/*
 * Sorts a tree widget's top-level rows by taking them out, ordering the pointers and putting them
 * back, with a per-column flag that alternates the direction.
 */
#include "app/forms/ListColumnSort.h"

#include <QTreeWidget>

#include <algorithm>

namespace kv::app {

bool ListColumnSort::nextIsAscending(int column) const
{
    return column < 0 || column >= descending_.size() || !descending_.at(column);
}

bool ListColumnSort::takeDirection(int column)
{
    if (column < 0)
        return true;
    // Flags are added on demand: a first sort by column 2 grows an empty list to three false
    // entries and returns true; the next returns false.
    while (descending_.size() <= column)
        descending_.append(false);
    const bool ascending = !descending_.at(column);
    descending_[column] = ascending;
    return ascending;
}

int ListColumnSort::compare(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a, b);
}

void ListColumnSort::sort(QTreeWidget& list, int column)
{
    const bool ascending = takeDirection(column);
    // The rows leave and come back: listeners of the selection see no change.
    const QSignalBlocker blocker(&list);
    // Keep the selection and the current row across the reordering.
    QTreeWidgetItem* current = list.currentItem();
    const QList<QTreeWidgetItem*> wasSelected = list.selectedItems();
    QList<QTreeWidgetItem*> rows;
    while (list.topLevelItemCount() > 0)
        rows.append(list.takeTopLevelItem(0));
    // Both directions use a strict test, as std::stable_sort requires, so rows with equal text
    // keep their present order either way.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const int order = compare(a->text(column), b->text(column));
        return ascending ? order < 0 : order > 0;
    });
    list.addTopLevelItems(rows);
    // Rows lose their selected state when taken out of the widget.
    for (QTreeWidgetItem* item : wasSelected)
        item->setSelected(true);
    if (current)
        list.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
}

}  // namespace kv::app
