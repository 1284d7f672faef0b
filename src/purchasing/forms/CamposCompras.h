#pragma once

#include "users/Rights.h"

class QBoxLayout;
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

// The registry toolbar of the purchasing forms, a row at the top of
// `layout`: "&Incluir", "&Editar", "&Excluir", "&Localizar" and, when
// asked, "Ver Log" (BtnIncluir ... BtnVerLog).
struct BarraCadastro {
    QPushButton *incluir = nullptr, *editar = nullptr, *excluir = nullptr, *localizar = nullptr,
                *verLog = nullptr;
};
BarraCadastro barraCadastro(QWidget* pai, QBoxLayout* layout, bool comVerLog = false);

// The logged-in user's rights on the form of that name; none when they
// cannot be read.
users::Rights direitosDoFormulario(const QString& nomeForm);

}  // namespace kv::purchasing
