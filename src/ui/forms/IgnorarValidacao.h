#pragma once

class QWidget;

namespace kv::ui {

// Whether the exit check of componente (an edit being left) should not run:
// the focus went to a cancel, leave or delete button (BtnCancelar,
// tbutCancelar, BtnSair, tbutSair, TBtnExcluir), or the user moved backwards,
// to a widget that comes before componente in the window's tab order. With
// no focused widget the check runs (false).
bool IgnorarValidacao(const QWidget* componente);
// The same with the focused widget given.
bool IgnorarValidacao(const QWidget* componente, const QWidget* focado);

}  // namespace kv::ui
