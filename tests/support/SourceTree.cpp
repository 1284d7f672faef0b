/*
 * Returns the source folder's path, fixed when the tests are compiled.
 */
#include "support/SourceTree.h"

namespace kv::test {

QString sourceTree()
{
    return QStringLiteral(KV_SOURCE_DIR);
}

}  // namespace kv::test
