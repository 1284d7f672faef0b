#pragma once

#include <QString>
#include <QStringList>

namespace kv::db {

class DataSet;

// Gives a data set that reads every column of one table ("select * from T
// ...") the insert, modify and delete statements of that table, keyed by
// `keys` (modify and delete match their :OLD_ values). The statements are
// written from the data set's own fields each time it opens (calculated
// fields left out), so they follow the table as later scripts widen it.
// Table and key names come from the program's code, never from users.
void useTableUpdates(DataSet& dataSet, const QString& table, const QStringList& keys);
// The same for a select that also joins columns of other tables only to show
// them: `shownOnly` names those, and they are never written.
void useTableUpdates(DataSet& dataSet, const QString& table, const QStringList& keys,
                     const QStringList& shownOnly);

}  // namespace kv::db
