#pragma once

#include <QList>
#include <QString>

class QTreeWidget;

namespace kv::app {

// Column sorting of the main window's lists. Each column position has one
// direction flag shared by every list: it starts ascending and flips after
// each sort by that position, so the next click on it sorts the other way.
class ListColumnSort {
public:
    // The direction of this sort by the column (true = ascending), flipping
    // the flag for the next one.
    bool takeDirection(int column);
    // The direction the next sort by the column will use.
    bool nextIsAscending(int column) const;

    // Sorts the list's rows by the column's text with a locale-aware,
    // case-sensitive comparison, in the direction takeDirection() gives.
    void sort(QTreeWidget& list, int column);

    // The comparison: negative, zero or positive.
    static int compare(const QString& a, const QString& b);

private:
    QList<bool> descending_;  // false = the next sort is ascending
};

}  // namespace kv::app
