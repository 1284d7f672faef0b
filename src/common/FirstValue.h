#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kv {

// The first column of the first row of a statement on the main connection,
// its :names bound from params; an invalid value when no row comes back.
// Database errors reach the caller.
QVariant firstValue(const QString& sql, const QVariantMap& params = {});

}  // namespace kv
