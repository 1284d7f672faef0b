#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class QRadioButton;
class QWidget;

namespace kv::ui {

// One remembered field of a form: the INI key and the widget whose state it
// keeps, or a group of radio buttons kept as the position of the checked one.
struct EscolhaLembrada {
    EscolhaLembrada(const char* chave, QWidget* campo) : chave(chave), campo(campo) {}
    EscolhaLembrada(const char* chave, std::initializer_list<QRadioButton*> grupo) : chave(chave), grupo(grupo) {}
    const char* chave;
    QWidget* campo = nullptr;
    std::vector<QRadioButton*> grupo;
};

// Keeps a form's choices from one opening to the next in the suite's INI file
// (KVMARLO.INI), in the section named after the form (its object name). The
// fields are read at once and written back whenever the form closes.
// Check boxes and radio buttons are kept as 'S' or 'N' (checked only for
// exactly 'S'), lists and radio groups by position (a group with none checked
// as 0), edits by text and spin boxes by value; a
// missing key or a value that does not fit the field leaves the field as it is.
// Restoring goes through the widgets' own setters, so their change signals run
// the form's rules as a user's change would.
void LembrarEscolhas(QWidget* form, std::initializer_list<EscolhaLembrada> campos);

}  // namespace kv::ui
