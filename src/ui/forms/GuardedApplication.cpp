/*
 * Wraps event delivery so that an exception leaving a handler is reported instead of ending the
 * event loop, and installs two application-wide display helpers at start-up.
 */
#include "ui/forms/GuardedApplication.h"

#include "platform/gui/GridTitleWidths.h"
#include "platform/gui/ScreenFit.h"

#include "ui/EscapedErrors.h"

#include <QCursor>

namespace kv::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    installGridTitleWidths();
    installScreenFit();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The handler that failed never reached its restoreOverrideCursor.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // The exception is current only inside this catch block, so it has to be captured here.
        reportEscapedError(std::current_exception());
    }
    // Reached only after a failure; the event is reported as handled.
    return true;
}

}  // namespace kv::ui
