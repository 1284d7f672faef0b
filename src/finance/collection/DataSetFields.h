#pragma once

#include "db/DataSet.h"
#include "db/Field.h"
#include "platform/Decimal.h"

#include <QString>

// The short column readers of the routines that walk a query of titles; each
// file takes the ones it uses into its own scope (`using campos::s;`).
namespace kv::finance_collection::campos {

// The column's text as stored.
inline QString s(const db::DataSet& t, const char* campo)
{
    return t.field(QString::fromLatin1(campo)).asString();
}

// The column's amount, 0 when null.
inline Decimal d(const db::DataSet& t, const char* campo)
{
    const db::Field f = t.field(QString::fromLatin1(campo));
    return f.isNull() ? Decimal() : f.asDecimal();
}

}  // namespace kv::finance_collection::campos
