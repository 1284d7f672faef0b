#include "ui/forms/TLookupMaskEdit.h"

namespace kv::ui {

TLookupMaskEdit::TLookupMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void DefinirChavePrimaria(TLookupMaskEdit* edit, qint64 key)
{
    if (!edit)
        return;
    edit->ValoresChavePrimaria.clear();
    if (key > 0)
        edit->ValoresChavePrimaria << QString::number(key);
}

}  // namespace kv::ui
