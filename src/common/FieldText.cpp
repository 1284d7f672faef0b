/*
 * Stores a text in a data set field as null, as an integer when a numeric field has scale 0, or as
 * the text itself.
 */
#include "common/FieldText.h"

#include "db/FieldDef.h"

namespace kv {

void setFieldText(const db::Field& field, const QString& text)
{
    if (text.isEmpty()) {
        field.setNull();
        return;
    }
    if (field.def().isNumeric()) {
        bool ok = false;
        const qlonglong whole = text.toLongLong(&ok);
        if (ok && field.def().scale == 0) {
            field.setValue(whole);
            return;
        }
    }
    // A numeric field whose text is no integer, such as "1.5", also ends here.
    field.setValue(text);
}

}  // namespace kv
