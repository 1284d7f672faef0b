/*
 * Keeps a combo box and a coded column in step. A user's choice writes the item's code to the
 * column, and data set signals bring the stored code back to the combo.
 */
#include "registries/forms/CodeComboBinder.h"

#include "db/DataSet.h"

#include <QComboBox>

namespace kv::registries {

// The combo owns the binder, and its previous items are discarded. A code without a matching name
// still gets an item, with empty text, because value() tolerates a missing index.
CodeComboBinder::CodeComboBinder(db::DataSet* dataSet, const QString& coluna, QComboBox* combo,
                                 const QStringList& codigos, const QStringList& nomes)
    : QObject(combo), dataSet_(dataSet), coluna_(coluna), combo_(combo)
{
    combo->clear();
    for (int i = 0; i < codigos.size(); ++i)
        combo->addItem(nomes.value(i), codigos.at(i));
    // activated is emitted for user choices only, so the index set by mostrar is never written
    // back as if it had been chosen.
    connect(combo, &QComboBox::activated, this, [this](int item) {
        if (!dataSet_ || !dataSet_->isEditing()) {
            mostrar();
            return;
        }
        dataSet_->setValue(coluna_, combo_->itemData(item));
    });
    connect(dataSet, &db::DataSet::scrolled, this, &CodeComboBinder::mostrar);
    connect(dataSet, &db::DataSet::stateChanged, this, &CodeComboBinder::mostrar);
    connect(dataSet, &db::DataSet::dataChanged, this, &CodeComboBinder::mostrar);
    mostrar();
}

void CodeComboBinder::mostrar()
{
    // The flag stops a nested call while the index is being set.
    if (mostrando_ || !combo_)
        return;
    mostrando_ = true;
    // A record being inserted can be read even if the data set has no rows yet, hence the editing
    // test before the empty one.
    const bool temLinha = dataSet_ && dataSet_->isOpen() && (dataSet_->isEditing() || !dataSet_->isEmpty());
    const QString codigo = temLinha ? dataSet_->value(coluna_).toString().trimmed() : QString();
    // Stored padding is trimmed first: with codes "1" and "2", a stored "2 " selects item 1. An
    // unknown code gives -1 from findData, which clears the selection.
    combo_->setCurrentIndex(codigo.isEmpty() ? -1 : combo_->findData(codigo));
    mostrando_ = false;
}

}  // namespace kv::registries
