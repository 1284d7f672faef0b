#pragma once

#include <QString>

namespace kv::db {

struct ConnectionSettings;

// Backups through the engine's own backup service, run by the engine that
// holds the database, so they work while the suite's programs have it open.
// `settings` name the database (file or server:path) and who asks.

// Writes a backup of the database to `backupFile` (a path the engine can write).
bool backupDatabase(const ConnectionSettings& settings, const QString& backupFile, QString* error = nullptr);

// Restores `backupFile` into a new database at the settings' path; refuses
// a path that already exists.
bool restoreDatabase(const QString& backupFile, const ConnectionSettings& settings, QString* error = nullptr);

}  // namespace kv::db
