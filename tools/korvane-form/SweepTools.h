#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kv::tools::sweep {

// A button's caption as the clerk reads it.
inline QString texto(const QAbstractButton* b)
{
    return b->text().remove(QLatin1Char('&')).trimmed();
}

// A widget by its name, or its class when it has none.
inline QString nome(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A window's class as the catalogue names it (without its namespace).
inline QString classe(const QWidget& w)
{
    const QString c = QString::fromLatin1(w.metaObject()->className());
    return c.mid(c.lastIndexOf(QLatin1Char(':')) + 1);
}

// A key pressed and released, delivered as the window system delivers it
// (through the application, so that every filter sees it).
inline void tecla(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

}  // namespace kv::tools::sweep
