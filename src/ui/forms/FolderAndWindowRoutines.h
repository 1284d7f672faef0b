#pragma once

#include <QString>

class QWidget;

namespace kv::ui {

// Asks for a folder of the file system, `titulo` over the choice, in a
// dialog owned by `janela`. On confirmation `pasta` receives the chosen
// folder and the answer is true; on cancel `pasta` is left alone. The
// dialog starts in `pasta` when it names an existing folder.
bool SelecionarPasta(QWidget* janela, QString& pasta, const QString& titulo);

// Whether one of the program's top-level windows, shown or hidden, is of
// class `classe` (its class name without the namespace) and has the title
// `titulo`.
bool JanelaExiste(const QString& classe, const QString& titulo);

// Whether a development environment's object inspector is open beside the
// program: never, here, where no such environment runs.
bool IdeEmExecucao();

}  // namespace kv::ui
