/*
 * Turns a plain Enter in a form's line edits, check boxes and radio buttons into a focus move.
 * install() creates one filter, owned by the form, and attaches it to the inputs found there;
 * eventFilter() then walks Qt's focus chain to the next usable widget. Inputs created after
 * install() are not watched.
 */
#include "users/forms/EnterMovesFocus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

namespace kv::users {

namespace {

// The search buttons beside a field ("...", a tool button) are clicked,
// never stepped on: Enter passes over them as the suite's other windows do.
bool botaoDePesquisa(const QWidget* w)
{
    if (qobject_cast<const QToolButton*>(w))
        return true;
    // The mnemonic mark and outer spaces are removed before comparing, so "&..." counts as a
    // search button too. Checkable buttons never do.
    auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && !b->isCheckable() && b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("...");
}

}  // namespace

EnterMovesFocus::EnterMovesFocus(QWidget& form) : QObject(&form), form_(&form) {}

void EnterMovesFocus::install(QWidget& form)
{
    auto* filter = new EnterMovesFocus(form);
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QCheckBox*>(child) ||
            qobject_cast<QRadioButton*>(child))
            child->installEventFilter(filter);
    }
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier in Qt.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            auto* widget = static_cast<QWidget*>(watched);
            QWidget* next = widget->nextInFocusChain();
            // The chain is circular, so the walk also stops on returning to the starting widget,
            // which then simply keeps the focus. isVisibleTo() judges visibility relative to the
            // form.
            while (next && next != widget &&
                   !(next->isEnabled() && next->isVisibleTo(form_) && (next->focusPolicy() & Qt::TabFocus) &&
                     !botaoDePesquisa(next)))
                next = next->nextInFocusChain();
            if (next)
                next->setFocus(Qt::TabFocusReason);
            // Consuming the key keeps it from reaching the dialog, where it would press the
            // default button.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::users
