#pragma once

#include <QString>

namespace kv::db {

// A connection to a server that failed with the connection lost (the server
// stopped, the network went away) is marked; the next statement or
// transaction on it, when no transaction is active there, reopens it with
// the settings it was opened with before it runs. reconnectIfLost returns
// false (and fills error) when the server still cannot be reached; the mark
// then stays. Opening a connection anew clears its mark.
void markConnectionLost(const QString& connectionName);
bool connectionMarkedLost(const QString& connectionName);
bool reconnectIfLost(const QString& connectionName, QString* error = nullptr);
void clearConnectionLost(const QString& connectionName);

}  // namespace kv::db
