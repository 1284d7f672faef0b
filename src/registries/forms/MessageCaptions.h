#pragma once

#include <QString>

namespace kv::registries {

// The captions of the registry forms' messages: the suite's name, and the
// supervisor's for the product and fiscal classification look-ups.
inline const QString kKvMarlo = QStringLiteral("KvMarlo");
inline const QString kSupervisor = QStringLiteral("Supervisor");

}  // namespace kv::registries
