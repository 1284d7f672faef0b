#pragma once

class QWidget;

namespace kv::ui {

// The one rule of Enter on every form: the focus goes to the next field of
// the window's tab order. Tool buttons (the toolbar's) and the search
// buttons beside the codes ("..." or marked as one) are clicked, never
// stepped on, so they are passed over, and so are hidden, disabled and
// unfocusable widgets. A group of radio buttons
// is one field: Enter on one of them leaves the group, and entering a group
// stops on its checked button. Null when the window has no other field.
QWidget* proximoCampo(QWidget* atual);

// A code's search button: "..." or marked with the property kvPesquisa.
bool botaoDePesquisa(const QWidget* w);

// Moves the focus there (as Tab would: the field left runs its exit checks).
void focarProximoCampo(QWidget* atual);

// The same from the field that has the focus in `w`'s window: what a
// window's own key handler calls where Enter moves on.
void avancarCampo(QWidget* w);

}  // namespace kv::ui
