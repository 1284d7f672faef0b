#include "ui/forms/ParadoxTableModel.h"

#include "platform/ParadoxTable.h"

#include <QColor>
#include <QFont>

namespace kv::ui {

ParadoxTableModel::ParadoxTableModel(QObject* parent) : QAbstractTableModel(parent) {}

ParadoxTableModel::~ParadoxTableModel() = default;

void ParadoxTableModel::setTable(paradox::ParadoxTable* table, const QList<int>& fieldIndexes)
{
    table_ = table;
    fields_ = fieldIndexes;
    colors_.clear();
    reload();
}

void ParadoxTableModel::reload()
{
    beginResetModel();
    rows_.clear();
    if (table_ && table_->active()) {
        const int keep = table_->recNo();
        table_->disableControls();
        for (table_->first(); !table_->eof(); table_->next()) {
            QStringList row;
            for (int f : fields_)
                row << table_->text(table_->fields()[f].name);
            rows_.append(row);
        }
        if (keep > 0)
            table_->setRecNo(keep);
        table_->enableControls();
    }
    endResetModel();
}

void ParadoxTableModel::setHeaderColor(int column, const QColor& color)
{
    colors_[column] = color;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int ParadoxTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ParadoxTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant ParadoxTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return rows_.value(index.row()).value(index.column());
}

QVariant ParadoxTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !table_ || section >= fields_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return table_->displayLabel(table_->fields()[fields_[section]].name);
    if (role == Qt::ForegroundRole)
        return colors_.contains(section) ? colors_[section] : QColor(Qt::white);
    if (role == Qt::FontRole) {
        QFont f("Arial");
        f.setBold(true);
        return f;
    }
    return {};
}

}  // namespace kv::ui
