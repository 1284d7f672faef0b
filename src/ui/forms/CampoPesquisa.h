#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;

namespace kv::ui {

// A code field's search: the search button (the "Pesquisar" picture) at the
// field's right end and F2 in the field both run `pesquisar`. The button is
// an action named `nome`, so that it can be found on the form.
QAction* adicionarPesquisa(QLineEdit* campo, const QString& nome, std::function<void()> pesquisar);

// F2 in a field that has no search button of its own runs `pesquisar`.
void adicionarF2(QWidget* campo, std::function<void()> pesquisar);

// Runs `acao` each time the field receives the focus.
void aoEntrar(QWidget* campo, std::function<void()> acao);

// Enter in the form's one-line fields, combos, spin boxes, radio and check
// buttons moves the focus to the next field (ui::proximoCampo); the widgets in
// `fora` (and multi-line texts and grids, which take Enter themselves) are
// left alone. Widgets added to the form later are not covered.
void enterAvancaCampo(QWidget* form, const QList<QWidget*>& fora = {});

}  // namespace kv::ui
