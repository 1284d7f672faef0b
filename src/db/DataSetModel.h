#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>

class QItemSelectionModel;

namespace kv::db {

class DataSet;

// A read-only table model over a data set, for grids: one column per field
// (or per chosen field), one row per record. It follows the data set's
// changes; bindSelection() keeps the view's current row and the data set's
// current record together both ways.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Turns a value into the text a grid shows (the ui layer plugs in its
    // amount and date formats); the default is Field::toText.
    using Formatter = std::function<QString(const QString& fieldName, const QVariant& value)>;

    explicit DataSetModel(DataSet* dataSet, QObject* parent = nullptr);

    DataSet* dataSet() const { return dataSet_; }
    // The fields shown, in order (empty: all fields).
    void setColumns(const QStringList& fieldNames);
    void setTitle(const QString& fieldName, const QString& title);
    void setFormatter(Formatter formatter);
    QString fieldNameAt(int column) const;

    // The data set's record as a row (-1 when none), and back.
    int currentRow() const;
    void setCurrentRow(int row);
    void bindSelection(QItemSelectionModel* selection);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A data set that fetches on demand gets more rows as the view scrolls.
    // A fetch the engine fails keeps the rows read and shows "Ocorreu o
    // seguinte erro." with the engine's text (queued: a view fetches while it
    // lays out).
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    static constexpr int kRowsPerFetch = 100;

private:
    int fieldIndexAt(int column) const;
    void currentChanged();

    QPointer<DataSet> dataSet_;
    QStringList columns_;
    QHash<QString, QString> titles_;  // key: upper-case field name
    Formatter formatter_;
    QPointer<QItemSelectionModel> selection_;
    bool syncing_ = false;
};

}  // namespace kv::db
