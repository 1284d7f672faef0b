#pragma once

#include "users/Rights.h"

class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace kv::purchasing {

// The purchasing forms' edits and buttons, named so tests and the form tool
// find them: an edit at most `largura` pixels wide (0: any), read-only
// when asked; a button that Enter does not press.
QLineEdit* campoCompras(QWidget* pai, const char* nome, int largura = 0, bool somenteLeitura = false);
QPushButton* botaoCompras(QWidget* pai, const char* nome, const QString& texto);

// The logged-in user's rights on the form of that name; none when they
// cannot be read.
users::Rights direitosDoFormulario(const QString& nomeForm);

}  // namespace kv::purchasing
