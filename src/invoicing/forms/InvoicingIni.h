#pragma once

#include <QString>

namespace kv::invoicing {

// The suite's INI file, where the invoice forms keep each workstation's
// choices.
inline const QString kIni = QStringLiteral("KVMARLO.INI");

}  // namespace kv::invoicing
