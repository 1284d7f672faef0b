#include "finance/bank/forms/FieldKeys.h"

#include "ui/forms/ProximoCampo.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace kv::finance::bank {

FieldKeys::FieldKeys(QWidget* form) : QObject(form), form_(form)
{
    // A field's Enter that the field leaves unused reaches the form.
    form->installEventFilter(this);
}

void FieldKeys::on(QWidget* field, Handler handler)
{
    handlers_.insert(field, std::move(handler));
    field->installEventFilter(this);
}

void FieldKeys::onEnter(QWidget* field, std::function<void()> entered)
{
    entered_.insert(field, std::move(entered));
    field->installEventFilter(this);
}

bool FieldKeys::f2(QKeyEvent& key, const std::function<void()>& search)
{
    if (key.key() != Qt::Key_F2)
        return false;
    search();
    return true;
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const auto e = entered_.constFind(watched); e != entered_.constEnd())
            (*e)();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (const auto h = handlers_.constFind(watched); h != handlers_.constEnd() && (*h)(key))
        return true;
    if (watched != form_ || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter))
        return false;
    QWidget* focused = form_->focusWidget();
    if (qobject_cast<QAbstractButton*>(focused) || qobject_cast<QTextEdit*>(focused) ||
        qobject_cast<QPlainTextEdit*>(focused))
        return false;
    ui::focarProximoCampo(focused);
    return true;
}

bool FieldKeys::naoDigito(const QKeyEvent& key)
{
    const QString t = key.text();
    return !t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit();
}

}  // namespace kv::finance::bank
