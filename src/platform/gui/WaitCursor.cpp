/*
 * Pushes and pops Qt's stack of override cursors, checking for a current one first so that nothing
 * is popped from an empty stack.
 */
#include "platform/gui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kv {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::normalCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace kv
