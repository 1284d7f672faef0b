#pragma once

#include <QSize>

class QWidget;

namespace kv {

// The smallest screen the suite is used on: every window and dialog fits it.
QSize menorTela();

// A window larger than that screen (its own size or its layout's minimum)
// shows its contents in a scroll area instead, at most the screen's size,
// so that every control stays within reach. Idempotent; a window that fits
// is left as it is.
void caberNaTela(QWidget* janela);

// Fits every window of the program as it is first shown, wherever it is
// shown from (a preview or a tool window opened without the registry or the
// modal runner). Once per application.
void installScreenFit();

}  // namespace kv
