#pragma once

#include <QListWidget>

namespace kv::ui {

// A list whose items are rearranged by dragging one onto another: the two
// exchange places (dropped below the last item, the dragged one goes last).
// The moved item keeps its check mark and stays selected.
class SwapDragList : public QListWidget {
    Q_OBJECT
public:
    explicit SwapDragList(QWidget* parent = nullptr);

    // Exchanges the items in rows a and b and selects the one now in b.
    void swapRows(int a, int b);

protected:
    void dropEvent(QDropEvent* event) override;
};

}  // namespace kv::ui
