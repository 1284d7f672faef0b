#pragma once

#include <QString>

#include <ibase.h>

namespace kv::db {

// The engine's text for a status vector filled by a failed call of its API.
QString interpretStatus(const ISC_STATUS* status);

}  // namespace kv::db
