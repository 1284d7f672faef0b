#pragma once

#include <QString>

namespace kv::nfe {

// How the NF-e windows type and show a day.
inline const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

}  // namespace kv::nfe
