#pragma once

#include <QAbstractTableModel>
#include <QList>

namespace kv::paradox {
class ParadoxTable;
}

namespace kv::ui {

// The rows of a local Paradox table, in the table's current order and range,
// for a grid: one column per field given, the current row following the table.
class ParadoxTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ParadoxTableModel(QObject* parent = nullptr);
    ~ParadoxTableModel() override;

    void setTable(paradox::ParadoxTable* table, const QList<int>& fieldIndexes);
    paradox::ParadoxTable* table() const { return table_; }
    // Re-reads the table's rows (after a move of index, range or data).
    void reload();
    int fieldAt(int column) const { return fields_.value(column, -1); }
    void setHeaderColor(int column, const QColor& color);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    paradox::ParadoxTable* table_ = nullptr;
    QList<int> fields_;
    QList<QStringList> rows_;
    QHash<int, QColor> colors_;
};

}  // namespace kv::ui
