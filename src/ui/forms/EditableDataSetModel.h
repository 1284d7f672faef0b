#pragma once

#include "db/DataSetModel.h"

#include <QSet>

namespace kv::ui {

// A grid model over a data set whose cells edit the record in place: a cell
// typed by the user moves the data set to that record, puts it into Edit and
// writes the field. Only the named fields are editable; numbers take either
// decimal separator.
class EditableDataSetModel : public db::DataSetModel {
    Q_OBJECT
public:
    EditableDataSetModel(db::DataSet* dataSet, const QStringList& editaveis, QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QSet<QString> editaveis_;
};

}  // namespace kv::ui
