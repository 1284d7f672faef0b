#pragma once

class QLineEdit;

namespace kv::ui {

// Makes an edit read-only or typable and shows which: a read-only edit has
// the button-face colour and takes no focus (Tab passes it by, a click does
// not stop in it); a typable one has the window colour and the focus policy
// it had before. Its text can still be selected with the mouse and copied.
void setReadOnlyLook(QLineEdit* edit, bool readOnly);

}  // namespace kv::ui
