#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Checks and boxes of the business forms that move the focus to the control
// concerned.
namespace kv {

// A period typed in two date edits (dd/mm/yyyy masks). An edit is blank when
// nothing but the mask's separators and blanks is left. With `permitirVazio`
// both blank is acceptable; otherwise each must be filled. Filled dates must be
// dates, the final one not before the initial one. A refusal shows an error
// box captioned `titulo` (empty: the module name) and puts the focus in the
// edit concerned.
bool ValidarPeriodo(QLineEdit* dataInicial, QLineEdit* dataFinal, bool permitirVazio,
                    const QString& titulo = QString());

// Tipo 0 a warning box, 1 an error box, 2 a Yes/No question whose button is
// returned (6 Yes, 7 No); any other tipo shows nothing. The result is 0 but for
// questions. Afterwards the focus moves to `foco`, when given, once the event
// loop runs.
int ExibirMensagem(int tipo, const QString& mensagem, const QString& titulo, QWidget* foco);

}  // namespace kv
