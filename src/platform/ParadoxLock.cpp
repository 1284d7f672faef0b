/*
 * Keeps a flock() lock on an open descriptor of a table's data file and refuses at once instead of
 * waiting. The lock lives as long as the descriptor, so takeOver() can move it between objects
 * while the file itself is renamed.
 */
#include "platform/ParadoxLock.h"

#include "platform/ParadoxTypes.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv::paradox {

void ParadoxLock::acquire(const QString& path, bool exclusive)
{
    ++changes_;
    // The old lock goes first: when the new one is refused, the object holds none.
    release();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ParadoxError("Table does not exist.\nTable: " + path);
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        throw ParadoxError((exclusive ? "Table is busy.\nTable: " : "File is locked.\nTable: ") + path);
    }
    fd_ = fd;
    exclusive_ = exclusive;
    path_ = path;
}

void ParadoxLock::makeExclusive()
{
    // Counted even when nothing changes below, which at worst makes a holder look at the file
    // again.
    ++changes_;
    if (fd_ < 0 || exclusive_)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        throw ParadoxError("Table is busy.\nTable: " + path_);
    exclusive_ = true;
}

void ParadoxLock::release()
{
    ++changes_;
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    fd_ = -1;
    exclusive_ = false;
}

void ParadoxLock::takeOver(ParadoxLock& other, const QString& path)
{
    ++changes_;
    release();
    fd_ = other.fd_;
    exclusive_ = other.exclusive_;
    path_ = path;
    // Emptied, so that the other object's destructor does not close the descriptor now held here.
    other.fd_ = -1;
    other.exclusive_ = false;
}

bool ParadoxLock::heldElsewhere(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A separate open() has a lock of its own, so a holder in this same process counts as well.
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}

}  // namespace kv::paradox
