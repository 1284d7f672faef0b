/*
 * Presents the rows a DataSet has fetched as a Qt table model and keeps a view's current row in
 * step with the data set's. Cell values are read from the data set on demand, so no copy of the
 * rows is kept here. The data set's signals drive the model's reset, insert and change
 * notifications. Selection runs both ways: a row chosen in the view moves the data set, and
 * currentChanged() moves the view after the data set scrolls or resets.
 */
#include "db/DataSetModel.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace kv::db {

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent) : QAbstractTableModel(parent), dataSet_(dataSet)
{
    connect(dataSet, &DataSet::rowsAboutToChange, this, [this] { beginResetModel(); });
    // Closes the reset begun on rowsAboutToChange, so the two signals must come in pairs. A reset
    // clears the selection model's current index, hence the resync afterwards.
    connect(dataSet, &DataSet::rowsChanged, this, [this] {
        endResetModel();
        currentChanged();
    });
    // Reports the whole row, since writing one field can also change calculated ones.
    connect(dataSet, &DataSet::dataChanged, this, [this] {
        const int row = currentRow();
        if (row >= 0 && columnCount() > 0)
            emit QAbstractTableModel::dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(dataSet, &DataSet::scrolled, this, &DataSetModel::currentChanged);
    connect(dataSet, &DataSet::rowsAboutToBeFetched, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(dataSet, &DataSet::rowsFetched, this, [this] { endInsertRows(); });
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && dataSet_ && dataSet_->canFetchMore();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !dataSet_)
        return;
    try {
        dataSet_->fetchMore(std::max(dataSet_->fetchOnDemand(), kRowsPerFetch));
    } catch (const DatabaseError& e) {
        // The rows fetched so far stay and the statement ends; the grid says
        // why it has no more, once the view that asked is done laying out.
        const QString text = QStringLiteral("Ocorreu o seguinte erro.\n") + e.message();
        // The text is captured by copy because the exception is gone when the queued call runs.
        QMetaObject::invokeMethod(
            this, [text] { MessageService::error(applicationTitle(), text); }, Qt::QueuedConnection);
    }
}

void DataSetModel::setColumns(const QStringList& fieldNames)
{
    beginResetModel();
    columns_ = fieldNames;
    endResetModel();
}

void DataSetModel::setTitle(const QString& fieldName, const QString& title)
{
    // Upper-case key, matching the lookup in headerData(), so the spelling of the field name does
    // not matter.
    titles_.insert(fieldName.toUpper(), title);
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DataSetModel::setFormatter(Formatter formatter)
{
    beginResetModel();
    formatter_ = std::move(formatter);
    endResetModel();
}

QString DataSetModel::fieldNameAt(int column) const
{
    const int i = fieldIndexAt(column);
    // A configured column that matches no field keeps its configured name, so its header still
    // shows.
    return i >= 0 ? dataSet_->fieldDef(i).name : columns_.value(column);
}

int DataSetModel::fieldIndexAt(int column) const
{
    if (!dataSet_ || column < 0)
        return -1;
    // Without configured columns, model columns are the field positions. With columns B;A, column
    // 0 gives the position of field B.
    if (columns_.isEmpty())
        return column < dataSet_->fieldCount() ? column : -1;
    return column < columns_.size() ? dataSet_->fieldIndex(columns_[column]) : -1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !dataSet_ ? 0 : dataSet_->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !dataSet_)
        return 0;
    return columns_.isEmpty() ? dataSet_->fieldCount() : int(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    const int field = fieldIndexAt(index.column());
    if (!index.isValid() || field < 0 || index.row() >= rowCount())
        return {};
    const QVariant value = dataSet_->value(index.row(), field);
    switch (role) {
    case Qt::DisplayRole:
        return formatter_ ? formatter_(dataSet_->fieldDef(field).name, value) : Field::toText(value);
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole:
        if (dataSet_->fieldDef(field).isNumeric())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString name = fieldNameAt(section);
    return titles_.value(name.toUpper(), name);
}

int DataSetModel::currentRow() const
{
    // recNo() counts from 1 and is 0 when empty, so an empty data set gives -1, as a closed one
    // does.
    return dataSet_ && dataSet_->isOpen() ? dataSet_->recNo() - 1 : -1;
}

void DataSetModel::setCurrentRow(int row)
{
    // Skipping the row already current matters: moving the data set posts an edit in progress.
    if (dataSet_ && dataSet_->isOpen() && row >= 0 && row != currentRow())
        dataSet_->setRecNo(row + 1);
}

void DataSetModel::bindSelection(QItemSelectionModel* selection)
{
    selection_ = selection;
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (syncing_ || !current.isValid())
            return;
        // A refused post keeps the data set where it was; the view follows it back.
        if (!runFromUi([&] { setCurrentRow(current.row()); }))
            currentChanged();
    });
    currentChanged();
}

void DataSetModel::currentChanged()
{
    if (!selection_)
        return;
    const int row = currentRow();
    const QModelIndex current = selection_->currentIndex();
    // Returning when the row already matches leaves the view's current column alone.
    if (row < 0 || (current.isValid() && current.row() == row))
        return;
    // setCurrentIndex() emits currentRowChanged at once; the flag keeps the handler in
    // bindSelection() from moving the data set again.
    syncing_ = true;
    // An invalid index has column -1, which becomes column 0.
    selection_->setCurrentIndex(index(row, std::max(current.column(), 0)),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

}  // namespace kv::db
