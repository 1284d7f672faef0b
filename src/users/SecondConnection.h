#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>

namespace kv::users {

class ParameterConnection;

// The second connection to the suite's database, used by the newer data sets.
// Its database, user and password are deployment settings (Secrets); the
// database defaults to the one the main connection names. Every statement it
// runs is written to Log.txt in the executable's folder (texts only: values are
// bound, so none reaches the file).
class SecondConnection {
public:
    explicit SecondConnection(const ParameterConnection& main);

    db::ConnectionSettings settings() const;
    // The SQL log's file.
    static QString logFile();

    // Points the SQL log at logFile() and opens; false with the driver's text
    // on failure. Does nothing when already open.
    bool open(QString* error = nullptr);
    void close();
    bool connected() const;

    QSqlDatabase database() const;

private:
    const ParameterConnection& main_;
};

}  // namespace kv::users
