#pragma once

#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>

namespace kv::test {

// Types into every enabled edit of a form a value longer than any code or
// key the form looks up, and leaves it as a user does (focus out, Enter):
// the edits whose handlers throw are listed as "edit: what". From an event
// handler such an exception ends the program. Windows a handler opens are
// closed unanswered.
inline QStringList editsFailingOnALongValue(QWidget& form, const QString& value = QStringLiteral("1234567890123"))
{
    QStringList failing;
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    form.show();
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        if (!edit->isEnabled() || edit->isReadOnly() || edit->objectName().isEmpty())
            continue;
        try {
            typeInto(edit, value);
            leaveEdit(edit);
            emit edit->editingFinished();
        } catch (const std::exception& e) {
            failing << edit->objectName() + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        edit->clear();
    }
    ModalRunner::setDriver({});
    return failing;
}

}  // namespace kv::test
