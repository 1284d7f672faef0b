/*
 * Keeps a line edit and a numeric field of a data set in step. Data set signals lead to refresh(),
 * which writes the formatted value into the edit; typing goes the other way, parsed and stored at
 * each change. The writing_ flag separates the two directions, so a store does not reformat the
 * text under the user's cursor.
 */
#include "registries/forms/DecimalFieldBinder.h"

#include "db/BrazilianNumber.h"
#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace kv::registries {

// The edit is the parent, so the binder lives exactly as long as the edit unless deleted earlier.
DecimalFieldBinder::DecimalFieldBinder(db::DataSet* dataSet, const QString& fieldName, QLineEdit* edit,
                                       int decimals, bool thousands)
    : QObject(edit), dataSet_(dataSet), fieldName_(fieldName), edit_(edit), decimals_(decimals),
      thousands_(thousands)
{
    connect(dataSet, &db::DataSet::scrolled, this, &DecimalFieldBinder::refresh);
    connect(dataSet, &db::DataSet::dataChanged, this, &DecimalFieldBinder::refresh);
    connect(dataSet, &db::DataSet::stateChanged, this, &DecimalFieldBinder::refresh);
    connect(dataSet, &db::DataSet::rowsChanged, this, &DecimalFieldBinder::refresh);
    // textEdited fires for the user's changes only, not for setText, so refresh() does not write
    // the value back to the field.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!dataSet_ || !dataSet_->isOpen() || !dataSet_->hasField(fieldName_))
            return;
        const auto valor = db::BrazilianNumber::parse(text);
        if (!valor && !text.trimmed().isEmpty())
            return;  // not a number yet ("1." while typing): the field keeps its value
        // Both edit() and setValue() can signal the data set's change. Without the flag, "1,5"
        // would become "1,50" while the user is still typing.
        writing_ = true;
        db::runFromUi([&] {
            if (!dataSet_->isEditing())
                dataSet_->edit();
            if (valor)
                dataSet_->setValue(fieldName_, *valor);
            else
                dataSet_->setValue(fieldName_, QVariant());
        });
        writing_ = false;
    });
    // Shown formatted again once the user leaves it; a text that is no number
    // is refused there and the stored value shown again.
    connect(edit, &QLineEdit::editingFinished, this, [this] {
        // The message comes before refresh(), which replaces the text it quotes.
        if (edit_ && !edit_->text().trimmed().isEmpty() && !db::BrazilianNumber::parse(edit_->text()))
            MessageService::error(applicationTitle(), db::BrazilianNumber::invalidMessage(edit_->text()));
        refresh();
    });
    edit->installEventFilter(this);
    refresh();
}

// With 2 decimals, 1.5 gives "1,50"; with thousands points, 1234.5 gives "1.234,50".
QString DecimalFieldBinder::texto(const QVariant& valor, int decimals, bool thousands)
{
    return db::BrazilianNumber::format(valor, decimals, decimals, thousands);
}

void DecimalFieldBinder::refresh()
{
    if (writing_ || !edit_)
        return;
    QString text;
    // With the data set gone, closed or empty, or the field missing, the edit is blanked instead
    // of keeping an old value.
    if (dataSet_ && dataSet_->isOpen() && !dataSet_->isEmpty() && dataSet_->hasField(fieldName_))
        text = texto(dataSet_->value(fieldName_), decimals_, thousands_);
    // Setting an equal text would still move the cursor to the end and drop the undo history.
    if (edit_->text() != text)
        edit_->setText(text);
}

bool DecimalFieldBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // A point types the comma: in an edit without thousands any point,
        // in one with thousands points only the numeric keypad's.
        if (tecla->text() == QLatin1String(".") && (!thousands_ || (tecla->modifiers() & Qt::KeypadModifier))) {
            // The new event passes through this filter again; its text is "," so it is not caught
            // a second time.
            QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, tecla->modifiers(), QStringLiteral(","));
            QApplication::sendEvent(edit_, &virgula);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
