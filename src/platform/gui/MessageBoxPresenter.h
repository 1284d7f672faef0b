#pragma once

namespace kv {

// Makes the message service show real modal boxes (QMessageBox), parented to
// the active window. The program calls it once after creating its
// QApplication; tests install a scripted answerer instead.
void installMessageBoxPresenter();

}  // namespace kv
