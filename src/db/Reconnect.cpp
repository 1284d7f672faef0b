#include "db/Reconnect.h"

#include "db/CommittedReads.h"
#include "db/ServerFailure.h"
#include "platform/ShutdownSignals.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

namespace kv::db {

namespace {

QSet<QString>& lostConnections()
{
    static QSet<QString> lost;
    return lost;
}

}  // namespace

void markConnectionLost(const QString& connectionName)
{
    lostConnections().insert(connectionName);
}

bool connectionMarkedLost(const QString& connectionName)
{
    return lostConnections().contains(connectionName);
}

void clearConnectionLost(const QString& connectionName)
{
    lostConnections().remove(connectionName);
}

bool reconnectIfLost(const QString& connectionName, QString* error)
{
    if (!lostConnections().contains(connectionName))
        return true;
    if (!QSqlDatabase::contains(connectionName))
        return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    // The old attachment went with the server; closing only lets the driver
    // forget it. The name, user, password and options stay for the open.
    CommittedReads::forget(connectionName);
    db.close();
    const bool opened = db.open();
    ShutdownSignals::reinstall();  // the engine takes the signals over at each attach
    if (!opened) {
        if (error)
            *error = engineText(db.lastError());
        return false;
    }
    lostConnections().remove(connectionName);
    return true;
}

}  // namespace kv::db
