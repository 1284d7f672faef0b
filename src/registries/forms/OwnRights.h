#pragma once

#include "users/Rights.h"

#include <QString>

namespace kv::registries {

// The logged user's rights on the menu items that open the form of that name,
// loaded for the form alone (the process's rights holder is left as it is).
// A failed read gives no rights.
users::Rights direitosDoForm(const QString& formName);

}  // namespace kv::registries
