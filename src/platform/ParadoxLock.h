#pragma once

#include <QString>
#include <QtGlobal>

// The open state of a Paradox table shared between programs: every holder
// keeps a lock on the table's data file, shared for a shared open and
// exclusive for an exclusive one, so that a holder in another process (or
// another table object of this one) is seen as "busy" or "locked".
namespace kv::paradox {

class ParadoxLock {
public:
    ParadoxLock() = default;
    ~ParadoxLock() { release(); }
    ParadoxLock(const ParadoxLock&) = delete;
    ParadoxLock& operator=(const ParadoxLock&) = delete;

    // Takes the lock on the file without waiting. Throws ParadoxError
    // "Table is busy." when an exclusive lock meets another holder and
    // "File is locked." when a shared lock meets an exclusive holder.
    void acquire(const QString& path, bool exclusive);
    // Turns a shared lock into an exclusive one (throws "Table is busy." when
    // another holder keeps the table open).
    void makeExclusive();
    void release();
    // Takes `other`'s lock as this one's, for the file now at `path` (a new
    // file locked before it was moved over the old one), and gives up its
    // own.
    void takeOver(ParadoxLock& other, const QString& path);
    bool held() const { return fd_ >= 0; }
    bool exclusive() const { return exclusive_; }
    // Counts the lock's changes (taken, made exclusive, given up, taken
    // over): a holder that looked at the file under an exclusive lock knows
    // nobody has written it since while the count stays.
    quint64 changes() const { return changes_; }

    // Whether any holder, in this process or another, keeps the file open.
    static bool heldElsewhere(const QString& path);

private:
    int fd_ = -1;
    bool exclusive_ = false;
    quint64 changes_ = 0;
    QString path_;
};

}  // namespace kv::paradox
