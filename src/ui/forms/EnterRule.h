#pragma once

#include <QStringList>

class QAbstractButton;
class QDialog;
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
// Every form the registry creates follows the rule (RegisterForms), and so
// does every dialog run through the modal runner (a search, the instalments,
// an item, a question of one field), where Enter on an accepting button of
// the dialog's button box presses it; another window joins the rule with
// aplicarRegraDoEnter. Qt's own dialogs (files, printers, message boxes) and
// a dialog made with a default button (Enter presses it from any field) keep
// theirs.
void aplicarRegraDoEnter(QWidget* janela);
void aplicarRegraDoEnterAoDialogo(QDialog& dialogo);
// Qt's own dialogs answer Enter as the desktop does (a file name typed, a
// box answered): the suite's rule is not theirs to follow.
bool dialogoDoQt(const QDialog& dialogo);
bool segueRegraDoEnter(const QWidget* janela);
void manterEnterProprio(QWidget* janelaOuCampo);
bool mantemEnterProprio(const QWidget* campo);
void enterPressiona(QAbstractButton* botao);
bool pressionadoPeloEnter(const QWidget* botao);
// A grid or an editable text of many lines (or a field inside one) takes
// Enter itself: a row, a new line.
bool guardaOEnter(const QWidget* campo);

// Where the window's tab order differs from the order its fields are laid
// out in (`campos`, by the components' names): each field missing from the
// window, and each field the tab order reaches out of that order, in words.
// Empty when the tab order follows the fields.
QStringList foraDaOrdem(const QWidget& janela, const QStringList& campos);

}  // namespace kv::ui
