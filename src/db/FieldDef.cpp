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

}  // namespace kv::db
