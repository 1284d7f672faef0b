#pragma once

class QHeaderView;
class QTableView;

namespace kv {

// The width the title of a column needs to be read whole: its widest line
// in the title's font, the header's margins and the sort arrow when the
// column shows it.
int titleWidth(const QHeaderView& header, int logicalIndex);

// The grids' default column width, as the suite's grids had it: a column
// that no form, layout or user gave a width of its own is at least as wide
// as its title, so that no title is cut short. A width set afterwards (the
// form's, the user's saved layout, a drag) stands as set. Installed once for
// the whole program (and the tests' program), it follows every horizontal
// grid header from the moment it is first shown and every column added later.
void installGridTitleWidths();

// Gives the column the width a form chose for it, or its title's width when
// the title needs more (the forms' widths were chosen for a narrower font).
void fitColumnWidth(QTableView& view, int column, int width);

}  // namespace kv
