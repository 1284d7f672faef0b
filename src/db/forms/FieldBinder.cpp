#include "db/forms/FieldBinder.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kv::db {

FieldBinder::FieldBinder(DataSet* dataSet, const QString& fieldName, QWidget* widget)
    : QObject(widget), dataSet_(dataSet), fieldName_(fieldName)
{
    connect(dataSet, &DataSet::scrolled, this, &FieldBinder::refresh);
    connect(dataSet, &DataSet::dataChanged, this, &FieldBinder::refresh);
    connect(dataSet, &DataSet::stateChanged, this, &FieldBinder::refresh);
    connect(dataSet, &DataSet::rowsChanged, this, &FieldBinder::refresh);
}

FieldBinder::FieldBinder(DataSet* dataSet, const QString& fieldName, QLineEdit* edit)
    : FieldBinder(dataSet, fieldName, static_cast<QWidget*>(edit))
{
    edit_ = edit;
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const bool isText = dataSet_ && dataSet_->hasField(fieldName_) &&
                            dataSet_->fieldDef(dataSet_->fieldIndex(fieldName_)).isText();
        const QString text = mask_.isEmpty() ? typed : mask_.valueOf(edit_->displayText());
        write(text.isEmpty() && !isText ? QVariant() : QVariant(text));
    });
    connect(dataSet, &DataSet::editMaskChanged, this, [this](const QString& name) {
        if (name.compare(fieldName_, Qt::CaseInsensitive) == 0)
            applyEditMask();
    });
    applyEditMask();
    refresh();
}

FieldBinder::FieldBinder(DataSet* dataSet, const QString& fieldName, QCheckBox* box,
                         const QString& checkedValue, const QString& uncheckedValue)
    : FieldBinder(dataSet, fieldName, static_cast<QWidget*>(box))
{
    box_ = box;
    checkedValue_ = checkedValue;
    uncheckedValue_ = uncheckedValue;
    connect(box, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            write(on ? checkedValue_ : uncheckedValue_);
    });
    refresh();
}

FieldBinder::FieldBinder(DataSet* dataSet, const QString& fieldName, QComboBox* combo)
    : FieldBinder(dataSet, fieldName, static_cast<QWidget*>(combo))
{
    combo_ = combo;
    connect(combo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_)
            write(text);
    });
    refresh();
}

void FieldBinder::applyEditMask()
{
    if (!edit_ || !dataSet_)
        return;
    const EditMask mask(dataSet_->editMask(fieldName_));
    // An edit whose field never had a mask keeps the input mask its form gave it.
    if (mask.isEmpty() && mask_.isEmpty())
        return;
    mask_ = mask;
    const bool was = showing_;
    showing_ = true;
    edit_->setInputMask(mask_.inputMask());
    showing_ = was;
    refresh();
}

QString FieldBinder::currentText() const
{
    if (!dataSet_ || !dataSet_->isOpen() || dataSet_->isEmpty() || !dataSet_->hasField(fieldName_))
        return {};
    const QString text = dataSet_->field(fieldName_).asString();
    return shownText_ ? shownText_(text) : text;
}

void FieldBinder::setShownText(std::function<QString(const QString&)> shown)
{
    shownText_ = std::move(shown);
    refresh();
}

void FieldBinder::refresh()
{
    if (showing_)
        return;
    showing_ = true;
    const QString text = currentText();
    const auto shown = [this] {
        return mask_.isEmpty() ? edit_->text() : mask_.valueOf(edit_->displayText());
    };
    // A text edit takes no more than its column holds.
    if (edit_ && mask_.isEmpty() && dataSet_ && dataSet_->isOpen() && dataSet_->hasField(fieldName_)) {
        const FieldDef& def = dataSet_->fieldDef(dataSet_->fieldIndex(fieldName_));
        if (def.isText() && def.size > 0 && edit_->maxLength() != def.size)
            edit_->setMaxLength(def.size);
    }
    if (edit_ && shown() != text)
        edit_->setText(text);
    if (box_)
        box_->setChecked(text == checkedValue_);
    if (combo_) {
        if (combo_->isEditable())
            combo_->setEditText(text);
        else
            combo_->setCurrentIndex(combo_->findText(text));
    }
    showing_ = false;
}

void FieldBinder::write(const QVariant& value)
{
    if (!dataSet_ || !dataSet_->isOpen())
        return;
    showing_ = true;  // the widget already shows what is written
    const bool done = runFromUi([&] {
        if (!dataSet_->isEditing())
            dataSet_->edit();
        dataSet_->setValue(fieldName_, value);
    });
    showing_ = false;
    if (!done)
        refresh();
}

}  // namespace kv::db

namespace kv::db {

DataSet* FieldBinder::dataSet() const
{
    return dataSet_.data();
}

}  // namespace kv::db
