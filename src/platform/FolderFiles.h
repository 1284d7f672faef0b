#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// The names of the files of `folder` (hidden ones too; folders, devices and
// links to nothing left out) in the order of a case-sensitive name sort, as
// QDir::entryList(QDir::Files | QDir::Hidden, QDir::Name) gives them. A
// table opener lists a year's folder of a few hundred files several times a
// table: the entries' kinds are read from the listing itself, so that only a
// link or an entry of unknown kind costs a stat.
QStringList folderFileNames(const QString& folder);

}  // namespace kv
