#pragma once

class QLineEdit;

namespace kv {

// Every password box of the suite hides what is typed behind the same
// character, "*".
void usePasswordMask(QLineEdit& edit);

}  // namespace kv
