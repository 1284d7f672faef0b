#pragma once

#include <QString>

namespace kv::nfe {

// The IBGE code of a state's abbreviation ("SP" gives "35"); empty when unknown.
QString codigoUf(const QString& uf);

}  // namespace kv::nfe
