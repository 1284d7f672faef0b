#include "db/TableUpdates.h"

#include "db/DataSet.h"

namespace kv::db {

void useTableUpdates(DataSet& dataSet, const QString& table, const QStringList& keys)
{
    useTableUpdates(dataSet, table, keys, {});
}

void useTableUpdates(DataSet& dataSet, const QString& table, const QStringList& keys, const QStringList& shownOnly)
{
    auto previous = dataSet.afterOpen;
    dataSet.afterOpen = [table, keys, shownOnly, previous](DataSet& ds) {
        QStringList columns, values, sets, where;
        for (int i = 0; i < ds.fieldCount(); ++i) {
            const FieldDef& def = ds.fieldDef(i);
            if (def.calculated || shownOnly.contains(def.name, Qt::CaseInsensitive))
                continue;
            columns << def.name;
            values << ':' + def.name;
            sets << def.name + " = :" + def.name;
        }
        for (const QString& key : keys)
            where << key + " = :OLD_" + key;
        const QString condition = " where " + where.join(" and ");
        ds.setInsertSql("insert into " + table + " (" + columns.join(", ") + ") values (" +
                        values.join(", ") + ")");
        ds.setModifySql("update " + table + " set " + sets.join(", ") + condition);
        ds.setDeleteSql("delete from " + table + condition);
        if (previous)
            previous(ds);
    };
}

}  // namespace kv::db
