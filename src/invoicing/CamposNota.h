#pragma once

#include "db/DataSet.h"
#include "platform/Decimal.h"

#include <QString>
#include <QVariant>

namespace kv::invoicing {

// Reading the invoice's fields as its rules need them.

// An amount of the current row; null reads 0.
inline Decimal valor(const db::DataSet& ds, const char* campo)
{
    return ds.field(QLatin1String(campo)).asDecimal();
}

// A flag of the current row that is on ('S').
inline bool marcado(const db::DataSet& ds, const char* campo)
{
    return ds.field(QLatin1String(campo)).asString().trimmed() == QLatin1String("S");
}

// A text field of the current row, trimmed.
inline QString textoCampo(const db::DataSet& ds, const char* campo)
{
    return ds.field(QLatin1String(campo)).asString().trimmed();
}

// Writing a field of the current row.
inline void gravarCampo(db::DataSet& ds, const char* campo, const QVariant& v)
{
    ds.setValue(QLatin1String(campo), v);
}
inline void gravarCampo(db::DataSet& ds, const char* campo, const Decimal& v)
{
    ds.setValue(QLatin1String(campo), v);
}

// A looked-up amount; none, null or blank reads 0.
inline Decimal decimalDe(const QVariant& v)
{
    return v.isValid() && !v.isNull() && !v.toString().isEmpty() ? Decimal::fromString(v.toString()) : Decimal();
}

}  // namespace kv::invoicing
