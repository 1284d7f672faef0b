#include "ui/forms/IgnorarValidacao.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace kv::ui {

namespace {

// 1-based position of w in the window's tab order (0 when absent).
int tabPosition(const QWidget* window, const QWidget* w)
{
    int position = 0;
    int found = 0;
    const QWidget* current = window->nextInFocusChain();
    for (int i = 1; current && current != window; ++i) {
        if (current == w)
            found = position = i;
        current = current->nextInFocusChain();
    }
    return found ? position : 0;
}

}  // namespace

bool IgnorarValidacao(const QWidget* componente)
{
    return IgnorarValidacao(componente, QApplication::focusWidget());
}

bool IgnorarValidacao(const QWidget* componente, const QWidget* focado)
{
    if (!focado || !componente)
        return false;
    static const QStringList leaving{QStringLiteral("BtnCancelar"), QStringLiteral("tbutCancelar"),
                                     QStringLiteral("BtnSair"), QStringLiteral("tbutSair"),
                                     QStringLiteral("TBtnExcluir")};
    if (leaving.contains(focado->objectName()))
        return true;
    const QWidget* window = componente->window();
    return tabPosition(window, focado) < tabPosition(window, componente);
}

}  // namespace kv::ui
