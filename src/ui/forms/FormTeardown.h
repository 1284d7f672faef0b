#pragma once

#include <QCoreApplication>
#include <QObject>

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

}  // namespace kv::ui
