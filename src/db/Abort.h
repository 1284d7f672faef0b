#pragma once

#include <exception>

namespace kv::db {

// Silently stops the operation in progress: an event handler (beforePost,
// beforeDelete ...) that has already told the user why throws it, and the
// data set is left as it was. Code that shows errors lets it pass unreported.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace kv::db
