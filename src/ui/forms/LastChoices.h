#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QWidget;

namespace kv::ui {

// One remembered field of a form: the INI key and the widget whose state it keeps.
using EscolhaLembrada = std::pair<const char*, QWidget*>;

// Keeps a form's choices from one opening to the next in the suite's INI file
// (KVMARLO.INI), in the section named after the form (its object name). The
// fields are read at once and written back whenever the form closes.
// Check boxes and radio buttons are kept as 'S' or 'N' (checked only for
// exactly 'S'), lists by position, edits by text and spin boxes by value; a
// missing key or a value that does not fit the field leaves the field as it is.
// Restoring goes through the widgets' own setters, so their change signals run
// the form's rules as a user's change would.
void LembrarEscolhas(QWidget* form, std::initializer_list<EscolhaLembrada> campos);

}  // namespace kv::ui
