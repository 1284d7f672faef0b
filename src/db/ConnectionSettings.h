#pragma once

#include <QString>

namespace kv::db {

// Where a database is and who connects to it. An empty server opens the file
// with the embedded engine; otherwise the server is reached over the network.
struct ConnectionSettings {
    QString server;
    QString path;
    QString user;
    QString password;

    // "server:path", or the path alone when the server is blank.
    QString databaseName() const;

    // Parses "host:path" the way the suite writes it; a Windows drive letter
    // ("d:\base") or a plain path is a path without a server.
    static ConnectionSettings fromDatabaseName(const QString& name);
};

}  // namespace kv::db
