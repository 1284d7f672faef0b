/*
 * Hands the activity log a callback, so the active window is looked up when a name is asked for.
 */
#include "ui/forms/ScreenLog.h"

#include <QApplication>
#include <QWidget>

namespace kv {

void InstalarNomeTelaLog()
{
    DefinirNomeTelaLog([]() -> QString {
        if (const QWidget* janela = QApplication::activeWindow()) {
            const QString titulo = janela->windowTitle();
            return titulo.trimmed().isEmpty() ? janela->objectName() : titulo;
        }
        return {};
    });
}

}  // namespace kv
