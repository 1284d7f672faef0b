#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>

namespace kv::db {

// The two named connections of the program.
inline constexpr const char* kMainConnection = "Korvane";
inline constexpr const char* kSecondConnection = "KorvaneSecond";

// Adds (or reuses) the named Qt connection and opens it with the settings.
// NUMERIC values come back as exact text (high precision). Returns false and
// fills error on failure; the connection is then left closed.
bool openConnection(const QString& connectionName, const ConnectionSettings& settings,
                    QString* error = nullptr);

// Closes the named connection, if any.
void closeConnection(const QString& connectionName);

// Rolls back what is pending on every open connection and closes them all
// (the program is ending).
void rollBackAndCloseAll();

// The named connection (invalid when it was never added).
QSqlDatabase connection(const QString& connectionName = kMainConnection);

// Creates an empty database file (character set WIN1252) owned by settings.user.
bool createDatabase(const ConnectionSettings& settings, QString* error = nullptr);

// Turns the database's forced writes on (every page written through to the
// disk at each commit: what a database in use needs) or off (the system
// writes the pages back when it likes: for a file that is still being built,
// or a scratch copy). Kept in the database's header; nobody else may have the
// database open.
bool setForcedWrites(const ConnectionSettings& settings, bool on, QString* error = nullptr);

}  // namespace kv::db
