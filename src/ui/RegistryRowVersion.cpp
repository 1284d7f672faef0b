#include "ui/RegistryRowVersion.h"

#include "db/DatabaseError.h"
#include "db/RowVersion.h"
#include "ui/TKvQuery.h"

#include <QVariant>

namespace kv::ui {

namespace {

constexpr const char* kKey = "kvRowVersionKey";
constexpr const char* kVersion = "kvRowVersion";

// The table and key column of a data set the guard applies to, else null.
const TKvQuery* guarded(const db::DataSet& dataSet)
{
    const auto* q = qobject_cast<const TKvQuery*>(&dataSet);
    if (!q || q->PrimaryKeys.size() != 1 || q->TableName().isEmpty() || !q->hasField(q->PrimaryKeys.first()))
        return nullptr;
    return q;
}

}  // namespace

void RegistryRowVersion::remember(db::DataSet& dataSet)
{
    dataSet.setProperty(kKey, QVariant());
    dataSet.setProperty(kVersion, QVariant());
    const TKvQuery* q = guarded(dataSet);
    if (!q || dataSet.recordCount() != 1)
        return;
    const QString keyColumn = q->PrimaryKeys.first();
    const QVariant key = dataSet.value(keyColumn);
    try {
        const qint64 version = db::rowVersion(q->TableName(), keyColumn, key, dataSet.connectionName());
        dataSet.setProperty(kKey, key);
        dataSet.setProperty(kVersion, version);
    } catch (const db::DatabaseError&) {
        // Not a table (a view, a procedure): such a record is not guarded.
    }
}

void RegistryRowVersion::claim(db::DataSet& dataSet)
{
    const TKvQuery* q = guarded(dataSet);
    const QVariant key = dataSet.property(kKey);
    if (!q || !key.isValid())
        return;
    const QString keyColumn = q->PrimaryKeys.first();
    // The version belongs to the record shown; the edited row must be that one.
    if (dataSet.value(keyColumn).toString() != key.toString())
        return;
    db::claimUnchangedRow(q->TableName(), keyColumn, key, dataSet.property(kVersion).toLongLong(),
                          dataSet.connectionName());
}

}  // namespace kv::ui
