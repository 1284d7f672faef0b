#pragma once

#include <QMap>
#include <QString>

namespace kv::ui {

// One column of a user's grid as stored in gridperfusu.
struct GridColumnLayout {
    QString name;  // the field name as stored
    int pos = 0;
    int width = 0;
    bool visible = true;
};

// The per-user column layouts of the grids (table gridperfusu), read and
// written with bound values on the grid's connection. Database errors
// propagate as DatabaseError; the grid decides what a failure costs.
class GridLayoutStore {
public:
    explicit GridLayoutStore(QString connectionName);

    // The stored columns of the user's grid, keyed by the upper-cased field
    // name; when a name is stored twice the first row read wins.
    QMap<QString, GridColumnLayout> load(int codUsu, int codGrid) const;

    // Writes one column: updates its row when the user's grid has one under
    // that name (in any case), inserts it otherwise.
    void save(int codUsu, int codGrid, const GridColumnLayout& column) const;

private:
    QString connectionName_;
};

}  // namespace kv::ui
