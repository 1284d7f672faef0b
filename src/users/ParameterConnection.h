#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kv::users {

// A named database connection configured the way the suite's programs
// configure theirs: a list of "NAME=value" lines. Opening reads the lines
// "SERVER NAME=" (server:path, or the path alone for the embedded engine),
// "USER NAME=" and "PASSWORD="; every other line is carried for whoever reads
// the list (the status bar shows line 1).
class ParameterConnection {
public:
    explicit ParameterConnection(const QString& connectionName);

    const QString& connectionName() const { return connectionName_; }

    // The parameter list, rebuilt by the login at each attempt.
    QStringList Params;

    // The value of the first line "NAME=..." (name compared without regard to
    // case); empty when there is none.
    QString paramValue(const QString& name) const;
    // Server, path, user and password as the list gives them.
    db::ConnectionSettings settings() const;

    // Opens the connection; false with the driver's text on failure, leaving
    // it closed.
    bool open(QString* error = nullptr);
    void close();
    bool connected() const;

    QSqlDatabase database() const;

private:
    QString connectionName_;
};

}  // namespace kv::users
