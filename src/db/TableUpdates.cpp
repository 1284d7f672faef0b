#include "db/TableUpdates.h"

#include "db/DataSet.h"

#include <memory>

namespace kv::db {

void useTableUpdates(DataSet& dataSet, const QString& table, const QStringList& keys)
{
    useTableUpdates(dataSet, table, keys, {});
}

namespace {

// The statements written for one list of columns.
struct TableStatements {
    QStringList columns;
    QString insert, modify, remove;
};

TableStatements statementsFor(const QString& table, const QStringList& keys, const QStringList& columns)
{
    QStringList values, sets, where;
    for (const QString& column : columns) {
        values << ':' + column;
        sets << column + " = :" + column;
    }
    for (const QString& key : keys)
        where << key + " = :OLD_" + key;
    const QString condition = " where " + where.join(" and ");
    return {columns,
            "insert into " + table + " (" + columns.join(", ") + ") values (" + values.join(", ") + ")",
            "update " + table + " set " + sets.join(", ") + condition, "delete from " + table + condition};
}

}  // namespace

void useTableUpdates(DataSet& dataSet, const QString& table, const QStringList& keys, const QStringList& shownOnly)
{
    auto previous = dataSet.afterOpen;
    // A data set opened again and again (one invoice after another) finds
    // the same columns each time: the statements are written again only
    // when the columns differ from the last open's.
    auto last = std::make_shared<TableStatements>();
    dataSet.afterOpen = [table, keys, shownOnly, previous, last](DataSet& ds) {
        QStringList columns;
        columns.reserve(ds.fieldCount());
        for (int i = 0; i < ds.fieldCount(); ++i) {
            const FieldDef& def = ds.fieldDef(i);
            if (def.calculated || shownOnly.contains(def.name, Qt::CaseInsensitive))
                continue;
            columns << def.name;
        }
        if (last->insert.isEmpty() || columns != last->columns)
            *last = statementsFor(table, keys, columns);
        ds.setInsertSql(last->insert);
        ds.setModifySql(last->modify);
        ds.setDeleteSql(last->remove);
        if (previous)
            previous(ds);
    };
}

}  // namespace kv::db
