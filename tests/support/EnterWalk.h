#pragma once

#include "support/FormDriving.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kv::test {

// Presses Enter in each of `campos` (controls named on the form) in turn and
// writes where the focus went, "from -> to", one line a field; the walk of a
// clerk who types a field and presses Enter. A test compares it with the
// line it expects, so a failure names the field at fault.
inline QStringList caminharComEnter(QWidget& form, const QStringList& campos)
{
    QStringList passos;
    QApplication::setActiveWindow(&form);
    for (const QString& nome : campos) {
        auto* w = form.findChild<QWidget*>(nome);
        if (!w) {
            passos << nome + QStringLiteral(" -> (no such control)");
            continue;
        }
        w->setFocus(Qt::OtherFocusReason);
        pressKey(w, Qt::Key_Return);
        QWidget* foco = form.focusWidget();
        passos << nome + QStringLiteral(" -> ") + (foco ? foco->objectName() : QStringLiteral("(none)"));
    }
    return passos;
}

// The lines a walk through `campos` gives when each field hands the focus to
// the next one of the list (the last one's next is `depois`).
inline QStringList caminhoEsperado(const QStringList& campos, const QString& depois)
{
    QStringList passos;
    for (int i = 0; i < campos.size(); ++i)
        passos << campos[i] + QStringLiteral(" -> ") + (i + 1 < campos.size() ? campos[i + 1] : depois);
    return passos;
}

}  // namespace kv::test
