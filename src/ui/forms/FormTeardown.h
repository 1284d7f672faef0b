#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

namespace kv::ui {

// A window deleted while it is shown hides itself in the base destructor,
// after the form's own destructor has run: the edit that had the focus then
// emits editingFinished, and the application focusChanged, into a form whose
// members are gone. A form whose slots act on leaving a field cuts those
// connections to it first.
inline void detachChildSignals(QObject* form)
{
    for (QObject* child : form->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, form, nullptr);
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::disconnect(app, nullptr, form, nullptr);
}

// Frees a window the program is done with. A window freed while one of its
// edits still holds the application's focus (shown, or hidden a moment ago
// and the focus not yet moved on) has that edit lose it in the base
// destructor: its exit would reach the form already destroyed, which ends
// the program. Its children's signals to it are cut first, so no window of
// any kind needs its own teardown to be closed safely.
inline void discardWindow(QWidget* window)
{
    if (!window)
        return;
    detachChildSignals(window);
    delete window;
}

}  // namespace kv::ui
