#pragma once

#include <QString>

class QFileDevice;

namespace kv {

// The suite's own files hold passwords, rights and company data: they are
// created for their owner alone, whatever the umask.

// Creates `path` and every missing parent, each new folder with mode 0700
// (folders that already exist keep their mode). False when it cannot.
bool makePrivateFolder(const QString& path);

// Restricts an open file (a new QSaveFile before commit, a new QFile) to its
// owner (0600).
void restrictToOwner(QFileDevice& file);

// Writes a warning on stderr, once per file and process, when an existing
// file can be read by users other than its owner (its group or everybody);
// true when it warned now.
bool warnIfReadableByOthers(const QString& path);

}  // namespace kv
