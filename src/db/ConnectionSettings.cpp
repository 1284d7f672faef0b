#include "db/ConnectionSettings.h"

namespace kv::db {

QString ConnectionSettings::databaseName() const
{
    if (server.trimmed().isEmpty())
        return path;
    return server + ":" + path;
}

ConnectionSettings ConnectionSettings::fromDatabaseName(const QString& name)
{
    ConnectionSettings s;
    const int colon = name.indexOf(':');
    // A single letter before the colon is a drive, not a host.
    if (colon > 1 && !name.startsWith('/')) {
        s.server = name.left(colon);
        s.path = name.mid(colon + 1);
    } else {
        s.path = name;
    }
    return s;
}

}  // namespace kv::db
