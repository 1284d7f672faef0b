#pragma once

#include "db/Field.h"

#include <QString>

namespace kv {

// Writes a text into a field as the lookup routines do: the empty text makes
// the field null, a number-typed field receives the text as a number, any
// other field the text itself. The data set must be in Insert or Edit.
void setFieldText(const db::Field& field, const QString& text);

}  // namespace kv
