#pragma once

#include "db/Connection.h"
#include "db/DataSet.h"

namespace kv::incoming {

// The incoming invoice reads its look-ups on the second connection.
inline void naSegundaConexao(db::DataSet& q)
{
    q.setConnectionName(QString::fromLatin1(db::kSecondConnection));
}

}  // namespace kv::incoming
