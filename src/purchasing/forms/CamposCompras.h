#pragma once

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

}  // namespace kv::purchasing
