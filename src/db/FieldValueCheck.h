#pragma once

#include "db/DatabaseError.h"
#include "db/FieldDef.h"

#include <QVariant>

namespace kv::db {

// A value that its column cannot hold, said before the server is asked: the
// server's own refusal names neither the field nor the reason.
class FieldValueError : public DatabaseError {
public:
    FieldValueError(const QString& field, const QString& message) : DatabaseError(message), field_(field) {}
    // The column, as the data set names it.
    QString field() const { return field_; }

private:
    QString field_;
};

// Throws FieldValueError when `value` is a text longer than the column's
// declared length, or holds a character its character set (Windows-1252)
// cannot store. Other types, and nulls, pass.
void checkStorable(const FieldDef& def, const QVariant& value);

}  // namespace kv::db
