/*
 * Lets a grid write typed cells into the data set behind it. The constructor records the editable
 * field names, flags() opens those columns to editors, data() supplies the editor's starting text,
 * and setData() positions the data set, puts it into edit and stores the value. Posting the record
 * is not done here.
 */
#include "ui/forms/EditableDataSetModel.h"
#include "db/BrazilianNumber.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"

namespace kv::ui {

EditableDataSetModel::EditableDataSetModel(db::DataSet* dataSet, const QStringList& editaveis,
                                           QObject* parent)
    : db::DataSetModel(dataSet, parent)
{
    // Names are kept in upper case because flags() looks them up that way, so the caller's casing
    // does not matter.
    for (const QString& c : editaveis)
        editaveis_.insert(c.toUpper());
}

Qt::ItemFlags EditableDataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = db::DataSetModel::flags(index);
    if (index.isValid() && editaveis_.contains(fieldNameAt(index.column()).toUpper()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant EditableDataSetModel::data(const QModelIndex& index, int role) const
{
    // The editor opens with the text the grid displays, which is the form setData() then has to
    // parse.
    if (role == Qt::EditRole)
        return db::DataSetModel::data(index, Qt::DisplayRole);
    return db::DataSetModel::data(index, role);
}

bool EditableDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    db::DataSet* ds = dataSet();
    const QString campo = fieldNameAt(index.column());
    QString texto = value.toString().trimmed();
    return db::runFromUi([&] {
        // Rows count from 0 and records from 1, so row 4 is record 5. When the data set already
        // stands there the move is skipped, and an edit in progress continues with this cell.
        if (ds->recNo() != index.row() + 1) {
            ds->checkBrowseMode();
            ds->setRecNo(index.row() + 1);
        }
        if (!ds->isEditing())
            ds->edit();
        if (texto.isEmpty()) {
            ds->setValue(campo, QVariant());
            return;
        }
        // A number cell takes what the clerk reads in the grid ("1.500,50").
        const bool numerico = ds->hasField(campo) && ds->fieldDef(ds->fieldIndex(campo)).isNumeric();
        const std::optional<QString> numero = numerico ? db::BrazilianNumber::parse(texto) : std::nullopt;
        // Text that does not parse as a number is handed over as typed, untrimmed.
        ds->setValue(campo, numero ? QVariant(numero->toDouble()) : QVariant(value.toString()));
    });
}

}  // namespace kv::ui
