#pragma once

class QAbstractButton;
class QWidget;

namespace kv::ui {

// The one rule of Enter in every window of the suite, reached through the
// opening of its forms rather than window by window:
//  - Enter in a field moves the focus to the next field of the window's tab
//    order, as Tab does (ui::proximoCampo: "..." search buttons, tool buttons
//    and labels are passed over); the field left runs its exit checks;
//  - Enter on a button moves on too, but on a button the window names
//    (enterPressiona; a record window's BtnGravar, BtnCancelar and BtnSair
//    are named for it) it presses the button;
//  - a multi-line text and a grid keep Enter for themselves, and so does a
//    field whose own key handler took it (a search it runs, a focus it moves);
//  - a window or field whose Enter has another job (manterEnterProprio) is
//    left alone.
//
// Every form the registry creates follows the rule (RegisterForms); another
// window joins it with aplicarRegraDoEnter.
void aplicarRegraDoEnter(QWidget* janela);
bool segueRegraDoEnter(const QWidget* janela);
void manterEnterProprio(QWidget* janelaOuCampo);
bool mantemEnterProprio(const QWidget* campo);
void enterPressiona(QAbstractButton* botao);
bool pressionadoPeloEnter(const QWidget* botao);
// A grid or an editable text of many lines (or a field inside one) takes
// Enter itself: a row, a new line.
bool guardaOEnter(const QWidget* campo);

}  // namespace kv::ui
