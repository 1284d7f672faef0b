#include "common/FirstValue.h"

#include "db/DataSet.h"

namespace kv {

QVariant firstValue(const QString& sql, const QVariantMap& params)
{
    db::DataSet query(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    return query.isEmpty() ? QVariant() : query.field(0).value();
}

}  // namespace kv
