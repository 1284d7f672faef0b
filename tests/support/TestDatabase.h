#pragma once

#include "db/ConnectionSettings.h"

#include <QString>

namespace kv::test {

// The user every test database belongs to.
inline constexpr const char* kTestDatabaseUser = "NGKTEB";

// A new database file built from the schema, unique to the caller. The schema
// is applied once per test binary to a template, which is then copied.
QString freshDatabaseFile();

// Settings for the embedded engine on that file.
db::ConnectionSettings embeddedSettings(const QString& file);

// The folder that holds this test binary's temporary files.
QString testScratchFolder();

}  // namespace kv::test
