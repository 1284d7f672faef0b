#pragma once

#include <QString>

namespace kv::sales {

// The suite's INI file, where the sales forms and reports keep each
// workstation's choices.
inline const QString kIni = QStringLiteral("KVMARLO.INI");

}  // namespace kv::sales
