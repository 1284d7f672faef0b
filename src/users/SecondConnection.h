#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>

namespace kv::users {

class ParameterConnection;

// The second connection to the suite's database, used by the newer data sets.
// Its database, user and password are deployment settings (Secrets); the
// database defaults to the one the main connection names.
//
// Its SQL log is off unless the workstation setting "LogSQL" (registry key
// Software\Korvane\Global\Configuracoes, "True") turns it on: the statements
// carry clients' codes and names, so they are written only when asked for,
// to Log.txt in the user's data folder (never beside a shared executable),
// with bound values shown by their parameter names, and the file is rotated
// to Log.old.txt when it passes logLimitBytes().
class SecondConnection {
public:
    explicit SecondConnection(const ParameterConnection& main);

    db::ConnectionSettings settings() const;
    // The SQL log's file, and whether the setting turns the log on.
    static QString logFile();
    static bool logEnabled();
    static constexpr qint64 logLimitBytes() { return 4 * 1024 * 1024; }

    // Points the SQL log at logFile() when logEnabled() (else switches it off)
    // and opens; false with the driver's text
    // on failure. Does nothing when already open.
    bool open(QString* error = nullptr);
    void close();
    bool connected() const;

    QSqlDatabase database() const;

private:
    const ParameterConnection& main_;
};

}  // namespace kv::users
