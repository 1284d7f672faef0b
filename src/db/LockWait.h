#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>

namespace kv::db {

// How long a statement that writes may wait for a row another transaction
// holds. The driver begins every transaction with the engine's defaults
// (wait, no lock time-out) and cannot be told otherwise, so the wait is
// bounded from outside: a watch armed around the statement asks the engine
// to cancel the attachment's running operation once the time is up, and
// the statement fails as a lock time-out.
//
// The time comes from KORVANE_DB_LOCK_TIMEOUT or the settings file's
// [database] lockTimeout (seconds, default 30, 0: wait for ever), read the
// first time it is needed; setLockWaitTimeout overrides it.
int lockWaitTimeoutMs();
void setLockWaitTimeout(int milliseconds);

// Whether a statement's text is one that can wait on another transaction's
// row lock: an INSERT, UPDATE, DELETE, MERGE or a SELECT ... WITH LOCK.
// Procedures and schema changes are left unbounded, as a long one is not
// waiting on anybody.
bool canWaitOnRowLocks(const QString& sql);

// Armed for its life on the connection when the time-out is set.
class LockWaitWatch {
public:
    LockWaitWatch(const QSqlDatabase& db, bool arm);
    ~LockWaitWatch();
    LockWaitWatch(const LockWaitWatch&) = delete;
    LockWaitWatch& operator=(const LockWaitWatch&) = delete;

    // Stops the watch; returns whether it had cancelled the statement.
    bool disarm();

private:
    std::uint64_t id_ = 0;
    unsigned handle_ = 0;
    bool fired_ = false;
};

}  // namespace kv::db
