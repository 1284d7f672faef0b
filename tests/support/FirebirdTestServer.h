#pragma once

#include "db/ConnectionSettings.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kv::test {

// A real Firebird 3 SuperServer (Debian's firebird3.0-server) run by a test
// under a private root of its own: its own firebird.conf (listening on
// 127.0.0.1 only, on a free port, wire encryption required, Srp logins), its
// own security database holding the stock administrator and the suite's
// database user with passwords drawn by the test, and its own lock folder.
// Stopped (SIGTERM, then SIGKILL) when destroyed, and killed with the test
// process if that dies first.
class FirebirdTestServer {
public:
    // Builds the root and starts the server; null with the reason in error
    // when the server package is missing or the server does not come up.
    static std::unique_ptr<FirebirdTestServer> start(QString* error);
    ~FirebirdTestServer();

    // Stops the server (every attachment is cut) and starts it again on the
    // same port and root.
    void stop();
    bool restart(QString* error = nullptr);
    bool running() const;

    int port() const { return port_; }
    // "127.0.0.1/port", the server part of a database name.
    QString host() const;
    QString root() const { return root_; }
    QString user() const;
    QString userPassword() const { return userPassword_; }
    QString adminPassword() const { return adminPassword_; }

    // The suite's user on a database file of this machine, through the server.
    db::ConnectionSettings settingsFor(const QString& file) const;
    // "127.0.0.1/port:file".
    QString databaseName(const QString& file) const;

    // The environment for a stock tool (isql-fb, gfix, gbak) or a program of
    // the suite that reaches this server: the client configuration of the
    // server's root, the database user and password.
    QProcessEnvironment clientEnvironment() const;

    // The server binary, empty when the package is not installed.
    static QString serverBinary();

private:
    FirebirdTestServer() = default;
    bool launch(QString* error);

    std::unique_ptr<QTemporaryDir> base_;
    QString root_;
    int port_ = 0;
    QString userPassword_;
    QString adminPassword_;
    std::unique_ptr<QProcess> process_;
};

// Whether this test process runs its database tests against a server
// (KORVANE_TEST_ON_SERVER=1) instead of the embedded engine.
bool testsRunOnServer();

// The server of this process, started on first use, stopped at exit.
FirebirdTestServer& sharedTestServer();

// Settings for the file as this test process reaches its databases: the
// embedded engine, or, when the process runs against a server, the server
// of the process (its database password is then also the process's
// KORVANE_DB_PASSWORD, so the login finds it).
db::ConnectionSettings testSettings(const QString& file);
// The server part of those settings ("" on the embedded engine), as the
// login's registry keeps it.
QString testServerName();

}  // namespace kv::test
