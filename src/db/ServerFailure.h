#pragma once

#include <QString>

class QSqlError;

namespace kv::db {

// What a refused statement means to the user when several workstations share
// a server: another user holds or has changed the row, a lock was waited on
// for longer than the setting allows, or the server cannot be reached. Any
// other refusal keeps the server's own text.
enum class ServerFailure { Other, Conflict, LockTimeout, ConnectionLost };

// The kind of failure the engine's text describes.
ServerFailure classifyServerText(const QString& engineText);

// The sentence the data layer shows for a kind (empty for Other). The conflict
// and lock texts tell the user that nothing was written and that what was
// typed is still there, since a form keeps its values after a failed save.
QString failureMessage(ServerFailure kind);

// The message a DatabaseError carries for a failed statement: the sentence
// above for the three known kinds, else the server's text.
QString userMessage(ServerFailure kind, const QString& engineText);

// The engine's text of a driver error (its database text, else the driver's).
QString engineText(const QSqlError& error);
// The engine's SQLCODE of a driver error (the driver's native code), 0 when
// it gave none.
int engineCode(const QSqlError& error);

}  // namespace kv::db
