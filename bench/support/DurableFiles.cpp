/*
 * Forces written files and their folder entries to disk, and picks a table's files out of a folder
 * by base name.
 */
#include "support/DurableFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace kv::bench {

void syncToDisk(const QStringList& files, bool folders)
{
    // The descriptors stay open between the two passes, so the second can sync them without
    // opening the files again. A file that cannot be opened is left out without a message.
    std::vector<int> fds;
    fds.reserve(std::size_t(files.size()));
    QSet<QString> pastas;
    for (const QString& f : files) {
        const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        fds.push_back(fd);
        if (folders)
            pastas.insert(QFileInfo(f).absolutePath());
    }
    for (const int fd : fds) {
        ::fsync(fd);
        ::close(fd);
    }
    for (const QString& d : std::as_const(pastas)) {
        const int fd = ::open(QFile::encodeName(d).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fsync(fd);
        ::close(fd);
    }
}

QStringList filesOfTables(const QString& folder, const QStringList& bases)
{
    const QDir dir(folder);
    QStringList out;
    // With base ITENS, "itens.db" matches and "ITENS2.db" does not, as a dot must follow the base.
    // The break lists a file once even if two bases fit.
    for (const QString& name : dir.entryList(QDir::Files))
        for (const QString& b : bases)
            if (name.size() > b.size() && name.startsWith(b, Qt::CaseInsensitive) && name[b.size()] == QLatin1Char('.')) {
                out << dir.filePath(name);
                break;
            }
    return out;
}

}  // namespace kv::bench
