/*
 * Creates folders for their owner alone, narrows a file's mode and warns about files that others
 * can read.
 */
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

#include <sys/stat.h>

namespace kv {

bool makePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    // Parents come first, each through this same function, so they get 0700 too. The root is its
    // own parent, which ends the recursion.
    if (parent != clean && !makePrivateFolder(parent))
        return false;
    // The second test accepts a folder that another process made between the check above and
    // mkdir().
    return ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || QFileInfo(clean).isDir();
}

void restrictToOwner(QFileDevice& file)
{
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool warnIfReadableByOthers(const QString& path)
{
    static QSet<QString> warned;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // 0640 has the group's read bit and warns; 0600 has neither bit and does not.
    if ((st.st_mode & (S_IRGRP | S_IROTH)) == 0)
        return false;
    // The absolute, cleaned path makes different spellings of one file count once.
    const QString key = QDir::cleanPath(QDir(path).absolutePath());
    if (warned.contains(key))
        return false;
    warned.insert(key);
    std::fprintf(stderr,
                 "korvane: aviso: o arquivo %s pode ser lido por outros usuários (modo %o); use chmod 600.\n",
                 QFile::encodeName(key).constData(), unsigned(st.st_mode & 07777));
    std::fflush(stderr);
    return true;
}

}  // namespace kv
