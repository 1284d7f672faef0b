#pragma once

#include <QString>
#include <QStringList>

namespace kv::bench {

// Puts files a twin wrote on the disk, as a write the program must keep
// through a crash does: the write-back of every file started before the
// first wait, then each file synced, then (`folders`) the folders that hold
// them, for their new entries. A twin whose program syncs what it writes
// does the same, so that the pair compares the same work.
void syncToDisk(const QStringList& files, bool folders = true);

// The files of a folder whose names begin with one of `bases` and a dot
// (a table's .db, .px, .XGn, ...).
QStringList filesOfTables(const QString& folder, const QStringList& bases);

}  // namespace kv::bench
