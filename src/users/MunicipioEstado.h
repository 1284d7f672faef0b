#pragma once

#include <QString>

namespace kv::users {

// The state of an IBGE municipality code: its first two digits are the state's
// IBGE code (35 -> "SP"). Empty for a prefix that names no state.
QString estadoDoMunicipio(qint64 codigoMunicipio);

}  // namespace kv::users
