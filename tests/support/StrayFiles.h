#pragma once

#include <QString>
#include <QStringList>

namespace kv::test {

// Keeps tests from writing beside themselves. The test program runs in an
// empty working folder of its own under the scratch folder, so a relative
// path a test forgot to root lands there and not in the source tree; after
// each test that folder must be empty again, and the top levels of the
// source tree and of the test program's folder must hold what they held at
// start.
class StrayFiles {
public:
    // Moves into the empty working folder and installs the check after each
    // test. Call once, after InitGoogleTest.
    static void install(const QString& sourceDir);
    // What a test left behind, one line each; empty when nothing.
    static QStringList offences();
};

}  // namespace kv::test
