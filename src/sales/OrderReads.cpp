/*
 * Runs the SQL of the order code and turns its results into OrderRow maps or single values. The
 * statements go to the connection that connectionName picks, so reads and writes made inside one
 * unit of work share its connection. readRow and tableColumns build on readRows, which also
 * converts exact numerics to Decimal, while readValue and writeStatement execute directly and
 * resolve parameter names through a callback.
 */
#include "sales/OrderReads.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/FieldDef.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>

namespace kv::sales {

namespace {

// The open unit of work's connection on this thread, else the main one: a
// service called inside a unit reads what the unit has written.
QString connectionName()
{
    if (db::UnitOfWork* work = db::UnitOfWork::current())
        return work->connectionName();
    return db::kMainConnection;
}

}  // namespace

// Copies the whole result into memory and closes the query before returning, so a caller may run
// further statements while looping over the rows.
QList<OrderRow> readRows(const QString& sql, const QVariantMap& params)
{
    db::DataSet query(sql);
    query.setConnectionName(connectionName());
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    QList<OrderRow> rows;
    const QStringList names = query.fieldNames();
    for (query.first(); !query.eof(); query.next()) {
        OrderRow row;
        for (int i = 0; i < names.size(); ++i) {
            const db::Field f = query.field(i);
            // Map keys are case-sensitive, so names are raised to upper case to match lookups such
            // as "CLO_DESCRICAO". If two columns share a name, the later one replaces the earlier.
            const QString name = names.at(i).toUpper();
            // A null column keeps its key with an invalid QVariant, which the OrderRow readers
            // turn into 0 or empty text.
            if (f.isNull())
                row.insert(name, QVariant());
            else if (query.fieldDef(i).isExactNumeric())
                row.insert(name, QVariant::fromValue(f.asDecimal()));
            else
                row.insert(name, f.value());
        }
        rows << row;
    }
    query.close();
    return rows;
}

OrderRow readRow(const QString& sql, const QVariantMap& params)
{
    const QList<OrderRow> rows = readRows(sql, params);
    return rows.isEmpty() ? OrderRow() : rows.first();
}

QVariant readValue(const QString& sql, const QVariantMap& params)
{
    // Names match in any case, and one absent from params yields nullopt. The result skips the
    // Decimal conversion that readRows makes.
    QSqlQuery q = db::executeStatement(db::connection(connectionName()), sql,
                                       [&](const QString& name) -> std::optional<QVariant> {
                                           for (auto it = params.constBegin(); it != params.constEnd(); ++it)
                                               if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                                                   return *it;
                                           return std::nullopt;
                                       });
    if (!db::nextRow(q))
        return {};
    return q.value(0);
}

void writeStatement(const QString& sql, const QVariantMap& params)
{
    db::executeStatement(db::connection(connectionName()), sql,
                         [&](const QString& name) -> std::optional<QVariant> {
                             for (auto it = params.constBegin(); it != params.constEnd(); ++it)
                                 if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                                     return *it;
                             return std::nullopt;
                         });
}

QVariantMap chave(int registro)
{
    return {{QStringLiteral("K"), registro}};
}

const QStringList& tableColumns(const QString& table)
{
    static QMutex mutex;
    static QHash<QString, QStringList> known;
    // Held through the catalog read too, so two threads asking for the same new table cause one
    // query, not two.
    QMutexLocker lock(&mutex);
    const QString key = table.toUpper();
    auto it = known.find(key);
    if (it == known.end()) {
        QStringList columns;
        for (const OrderRow& r :
             readRows(QStringLiteral("select trim(RDB$FIELD_NAME) as NOME from RDB$RELATION_FIELDS "
                                     "where RDB$RELATION_NAME = :T order by RDB$FIELD_POSITION"),
                      {{QStringLiteral("T"), key}}))
            columns << textOf(r, QStringLiteral("NOME")).trimmed().toUpper();
        // An unknown table is kept as an empty list, and columns added afterwards stay unseen
        // until the process restarts.
        it = known.insert(key, columns);
    }
    return *it;
}

}  // namespace kv::sales
