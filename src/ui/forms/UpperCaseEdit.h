#pragma once

class QLineEdit;

namespace kv::ui {

// Makes an edit take what is typed in upper case (the CharCase of the
// registry edits), before any binder sees the text.
void setUpperCase(QLineEdit* edit);

}  // namespace kv::ui
