#pragma once

#include <QString>

namespace kv::nfe {

// The characters 0 to 9 of a text, in order.
QString somenteDigitos(const QString& texto);

}  // namespace kv::nfe
