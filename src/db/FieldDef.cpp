/*
 * Sorts columns by two separate codes: isNumeric() goes by the driver's Qt type, isExactNumeric()
 * by the server's type and scale.
 */
#include "db/FieldDef.h"

namespace kv::db {

bool FieldDef::isNumeric() const
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool FieldDef::isExactNumeric() const
{
    const bool scaledInteger = sqlType == 580 || sqlType == 496 || sqlType == 500;  // INT64, LONG, SHORT
    // A plain integer column has scale 0 and is not included; NUMERIC(15,2) with type 580 and
    // scale 2 is.
    return scaledInteger && scale > 0;
}

}  // namespace kv::db
