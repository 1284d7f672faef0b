#include "ui/forms/ReadOnlyLook.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace kv::ui {

namespace {

// The focus policy the edit had when it was first made read-only, kept on
// the edit itself so that making it typable again gives that policy back.
const char* const kTypableFocus = "kvTypableFocusPolicy";

}  // namespace

void setReadOnlyLook(QLineEdit* edit, bool readOnly)
{
    if (!edit->property(kTypableFocus).isValid())
        edit->setProperty(kTypableFocus, int(edit->focusPolicy()));
    edit->setReadOnly(readOnly);
    const QPalette standard = QApplication::palette(edit);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, standard.color(readOnly ? QPalette::Button : QPalette::Base));
    edit->setPalette(p);
    edit->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::FocusPolicy(edit->property(kTypableFocus).toInt()));
}

}  // namespace kv::ui
