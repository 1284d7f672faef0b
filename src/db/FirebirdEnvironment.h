#pragma once

#include <QString>

namespace kv::db {

// Points the Firebird client at an engine root whose configuration runs the
// embedded engine in SuperClassic mode, so that several processes of the suite
// (the program, korvane-db, isql-fb) can open one database file together.
// Must run before the first connection; does nothing when FIREBIRD is already
// set by the user. Returns the root in use.
QString prepareFirebirdEnvironment();

}  // namespace kv::db
