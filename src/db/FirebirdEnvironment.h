#pragma once

#include <QByteArray>
#include <QString>

namespace kv::db {

// Points the Firebird client at an engine root whose configuration runs the
// embedded engine in SuperClassic mode, so that several processes of the suite
// (the program, korvane-db, isql-fb) can open one database file together.
//
// The root is private to the user: <base>/korvane-firebird, where base is
// $XDG_RUNTIME_DIR when it is a private folder of the user, else the user's
// cache folder. Every folder on the way must belong to the user, be no link
// and be closed to others (mode 0700); the engine's lock files go to a lock
// folder inside the root (FIREBIRD_LOCK), never to one shared by every user.
//
// Must run before the first connection; does nothing when FIREBIRD is already
// set by the user (FIREBIRD_LOCK is then left as the user set it). Returns the
// root in use, or an empty text with the reason in `error` when the root is
// unsafe or cannot be made; the environment is then left unchanged and no
// connection may be made.
QString prepareFirebirdEnvironment(QString* error = nullptr);

// The checks and writes of prepareFirebirdEnvironment() for a root below
// `base`, without touching the environment. Empty with `error` when refused.
QString prepareFirebirdRoot(const QString& base, QString* error = nullptr);

// The same root with another firebird.conf (a server of the tests' own, with
// its port, security database and wire settings).
QString prepareFirebirdRootWith(const QString& base, const QByteArray& configuration, QString* error = nullptr);

// The folder prepareFirebirdEnvironment() builds the root in.
QString firebirdRootBase();

}  // namespace kv::db
