#pragma once

#include <functional>

namespace kv::db {

// Runs a data set operation started by a widget's signal (a typed key, a
// click in a grid), where an exception must not escape into Qt's event loop:
// a DatabaseError is shown in an error box captioned with the program's
// title, as an unhandled error of a control would be; Abort passes silently.
// Returns whether the operation completed.
bool runFromUi(const std::function<void()>& operation);

}  // namespace kv::db
