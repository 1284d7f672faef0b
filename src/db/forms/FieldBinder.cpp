#include "db/forms/FieldBinder.h"

#include "db/BrazilianNumber.h"
#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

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
        if (numberKind() != NumberKind::None) {
            writeNumber(text);
            return;
        }
        if (dateKind() != DateKind::None) {
            // A text that is no date yet leaves the field as it was;
            // leaving the edit refuses it.
            if (!beforeTyping_ && dataSet_ && dataSet_->isOpen() && !dataSet_->isEmpty())
                beforeTyping_ = dataSet_->value(fieldName_);
            if (const auto date = typedDate(text))
                write(*date);
            else if (dataSet_ && dataSet_->isOpen() && !dataSet_->isEditing())
                runFromUi([this] { dataSet_->edit(); });
            return;
        }
        write(text.isEmpty() && !isText ? QVariant() : QVariant(text));
    });
    // A number is shown in its own form again once the user leaves the
    // edit; what is not a number is refused there, and the edit shows the
    // stored value again.
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        if (!edit_)
            return;
        if (numberKind() == NumberKind::None)
            return;
        const QString text = mask_.isEmpty() ? edit_->text() : mask_.valueOf(edit_->displayText());
        const auto before = std::exchange(beforeTyping_, std::nullopt);
        if (!text.trimmed().isEmpty() && !BrazilianNumber::parse(text, numberKind() == NumberKind::Integer)) {
            // What was written while the text still read as a number goes.
            if (before)
                write(*before);
            MessageService::error(applicationTitle(), BrazilianNumber::invalidMessage(text));
        }
        refresh();
    });
    // A date is judged when the edit loses the focus: an incomplete masked
    // text never finishes the editing.
    edit->installEventFilter(this);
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

FieldBinder::NumberKind FieldBinder::numberKind() const
{
    if (!edit_ || !mask_.isEmpty() || !dataSet_ || !dataSet_->hasField(fieldName_))
        return NumberKind::None;
    const FieldDef& def = dataSet_->fieldDef(dataSet_->fieldIndex(fieldName_));
    if (def.calculated || !def.isNumeric())
        return NumberKind::None;
    switch (def.type.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberKind::Decimal;
    default:
        return def.scale > 0 ? NumberKind::Decimal : NumberKind::Integer;
    }
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_ || event->type() != QEvent::FocusOut || refusingDate_ || dateKind() == DateKind::None)
        return QObject::eventFilter(watched, event);
    // The focus going to another window (the refusal's own box among them)
    // is no leaving; the save judges the date then.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QObject::eventFilter(watched, event);
    const auto before = std::exchange(beforeTyping_, std::nullopt);
    if (!holdsInvalidDate())
        return QObject::eventFilter(watched, event);
    // What a shorter text wrote (a blank edit writes null) goes back.
    if (before)
        write(*before);
    refusingDate_ = true;
    MessageService::warning(applicationTitle(), QString::fromUtf8(invalidDateMessage()));
    edit_->setFocus();
    refusingDate_ = false;
    return QObject::eventFilter(watched, event);
}

FieldBinder::DateKind FieldBinder::dateKind() const
{
    if (!edit_ || !dataSet_ || !dataSet_->hasField(fieldName_))
        return DateKind::None;
    const FieldDef& def = dataSet_->fieldDef(dataSet_->fieldIndex(fieldName_));
    if (def.calculated)
        return DateKind::None;
    switch (def.type.id()) {
    case QMetaType::QDate:
        return DateKind::Date;
    case QMetaType::QDateTime:
        return DateKind::DateTime;
    default:
        return DateKind::None;
    }
}

const char* FieldBinder::invalidDateMessage()
{
    return "Data inválida.";
}

QString FieldBinder::typedText() const
{
    if (!edit_)
        return {};
    return mask_.isEmpty() ? edit_->text() : mask_.valueOf(edit_->displayText());
}

std::optional<QVariant> FieldBinder::typedDate(const QString& text) const
{
    QString digits = text;
    digits.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (digits.isEmpty())
        return QVariant();
    // The day, the month and the four-digit year, as the mask shows them or
    // typed with their slashes in an edit without a mask ("5/6/2021").
    QDate date;
    if (digits.size() == 8 && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        date = QDate::fromString(digits, QStringLiteral("ddMMyyyy"));
    if (!date.isValid())
        date = QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!date.isValid())
        return std::nullopt;
    if (dateKind() == DateKind::DateTime)
        return QVariant(QDateTime(date, QTime(0, 0)));
    return QVariant(date);
}

bool FieldBinder::holdsInvalidDate() const
{
    if (!edit_ || dateKind() == DateKind::None || !dataSet_ || !dataSet_->isEditing())
        return false;
    // What the field itself shows (a time of day included) is no typing.
    const QString text = typedText();
    return text != currentText() && !typedDate(text).has_value();
}

void FieldBinder::writeNumber(const QString& text)
{
    if (!beforeTyping_ && dataSet_ && dataSet_->isOpen() && !dataSet_->isEmpty())
        beforeTyping_ = dataSet_->value(fieldName_);
    if (text.trimmed().isEmpty()) {
        write(QVariant());
        return;
    }
    // A text that is not a number yet ("1.", "-" while typing) leaves the
    // field as it was; leaving the edit then refuses it.
    if (const auto number = BrazilianNumber::parse(text, numberKind() == NumberKind::Integer))
        write(*number);
}

QString FieldBinder::currentText() const
{
    if (!dataSet_ || !dataSet_->isOpen() || dataSet_->isEmpty() || !dataSet_->hasField(fieldName_))
        return {};
    if (numberKind() == NumberKind::Decimal && !shownText_) {
        const FieldDef& def = dataSet_->fieldDef(dataSet_->fieldIndex(fieldName_));
        return BrazilianNumber::format(dataSet_->value(fieldName_), 2, std::max(2, def.scale > 0 ? def.scale : 4));
    }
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

QLineEdit* FieldBinder::edit() const
{
    return edit_.data();
}

}  // namespace kv::db
