#pragma once

#include <QString>

namespace kv::ui {

// The caption of the boxes of the forms that speak for the suite rather
// than for one form.
inline const QString kMessageCaption = QStringLiteral("KvMarlo");

}  // namespace kv::ui
