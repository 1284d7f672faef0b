#pragma once

#include <QString>

namespace kv::test {

// The top of the source tree the tests were built from (for the tests that
// scan the sources themselves).
QString sourceTree();

}  // namespace kv::test
