#pragma once

#include "db/ConnectionSettings.h"

#include <QString>

#include <functional>

namespace kv::test {

// The user every test database belongs to.
inline constexpr const char* kTestDatabaseUser = "NGKTEB";

// A new database file built from the schema, unique to the caller. The schema
// is applied once per schema to a template, which is then copied. The copy has
// forced writes off; a test of what survives a crash turns them on
// (db::setForcedWrites) before it starts.
// The tables the schema fills with reference rows (states, municipalities,
// countries, ICMS rates, the registry windows' menu items) come empty, so a
// test owns the rows it needs.
QString freshDatabaseFile();
// The same with the reference rows, as a new installation has them.
QString freshDatabaseFileWithReferenceData();
// A copy of a template database under a new name.
QString copyOfTemplate(const QString& templateFile);

// A new database file built with only the schema scripts `keep` accepts (by
// file name), applied in their usual order: a database as an older program
// left it, for tests of the upgrade to the current schema. Built anew on
// every call.
QString databaseFileWithScripts(const std::function<bool(const QString& scriptName)>& keep);

// Settings for the embedded engine on that file.
db::ConnectionSettings embeddedSettings(const QString& file);

// The folder that holds this test binary's temporary files.
QString testScratchFolder();

}  // namespace kv::test
