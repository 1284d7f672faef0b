/*
 * Sets the edit's echo mode and its mask character.
 */
#include "platform/gui/PasswordEdit.h"

#include <QLineEdit>

namespace kv {

void usePasswordMask(QLineEdit& edit)
{
    edit.setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*"; this replaces any style sheet set on the edit before.
    edit.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

}  // namespace kv
