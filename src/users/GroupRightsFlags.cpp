/*
 * Fills a StoredRights from the data set's current row: forEach passes each flag with its column
 * name.
 */
#include "users/GroupRightsFlags.h"

#include "db/DataSet.h"

namespace kv::users {

StoredRights storedRightsOf(const db::DataSet& dataSet)
{
    StoredRights rights;
    rights.forEach([&](const QString& column, QString& flag) { flag = dataSet.value(column).toString(); });
    return rights;
}

}  // namespace kv::users
