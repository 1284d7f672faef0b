/*
 * Runs a select and hands out its rows from one of two sources: the live query, or a queue that
 * open() fills when a transaction is already active on the connection. open() drops all earlier
 * state, runs the statement and derives the field definitions and name index. next() then replaces
 * the current row, the only one the getters read; until it succeeds, that row is empty.
 */
#include "db/RowCursor.h"

#include "db/CommittedReads.h"
#include "db/DatabaseError.h"
#include "db/Field.h"
#include "db/FetchedValues.h"
#include "db/Statement.h"
#include "db/StatementShapes.h"
#include "db/Transaction.h"

#include <QSqlRecord>

namespace kv::db {

RowCursor::RowCursor(QString sql, QVariantMap parameters, QString connectionName)
    : sql_(std::move(sql)), connectionName_(std::move(connectionName))
{
    // Names differing only in case collapse into one, the last in map order winning: {"P1": 1,
    // "p1": 2} keeps 2.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        parameters_.insert(it.key().toUpper(), it.value());
}

RowCursor::~RowCursor() = default;

void RowCursor::open()
{
    query_.reset();
    buffered_.clear();
    row_.clear();
    read_ = 0;
    open_ = false;
    // Read over a long time, from one snapshot.
    const SnapshotReads snapshot;
    QSqlQuery query = executeStatement(connection(connectionName_), sql_, [this](const QString& n) {
        const auto it = parameters_.constFind(n.toUpper());
        return it == parameters_.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    });
    // Reading needs only what the statement says of its columns; the
    // driver's record would ask the catalogue about every scaled one.
    QSqlRecord record = StatementShapes::describedColumns(query);
    if (record.isEmpty())
        record = StatementShapes::columns(query, connectionName_, sql_);
    if (record.isEmpty())
        throw DatabaseError(QStringLiteral("The statement returns no rows"), sql_);
    defs_ = fieldDefsOf(record);
    names_.clear();
    for (int i = 0; i < int(defs_.size()); ++i)
        names_.insert(defs_[size_t(i)].name.toUpper(), i);
    // Set only once the definitions are ready, so a throw above leaves the cursor closed.
    query_ = std::make_unique<QSqlQuery>(std::move(query));
    open_ = true;
    if (Transaction::isActiveOn(connectionName_)) {
        // The caller's transaction ends the statement with it.
        while (next())
            buffered_.push_back(row_);
        // Filling the queue counted its rows: after three, read_ goes from 3 back to 0.
        read_ = 0;
        row_.clear();
        open_ = !buffered_.empty();
    }
}

bool RowCursor::next()
{
    // While open() fills the queue query_ is still set; without that test next() would hand back
    // the row just queued, forever.
    if (!buffered_.empty() && !query_) {
        row_ = std::move(buffered_.front());
        buffered_.pop_front();
        ++read_;
        return true;
    }
    if (!query_) {
        row_.clear();
        open_ = false;
        return false;
    }
    bool read = false;
    try {
        read = nextRow(*query_, connectionName_, sql_);
    } catch (...) {
        // Dropped so that no later call fetches from the failed statement; read_ keeps its count.
        query_.reset();
        row_.clear();
        open_ = false;
        throw;
    }
    if (!read) {
        query_->finish();
        query_.reset();
        row_.clear();
        open_ = false;
        return false;
    }
    QVariantList row;
    row.reserve(fieldCount());
    for (int i = 0; i < fieldCount(); ++i)
        row << fetchedValue(query_->value(i), defs_[size_t(i)]);
    row_ = std::move(row);
    ++read_;
    return true;
}

int RowCursor::indexOf(const QString& name) const
{
    return names_.value(name.toUpper(), -1);
}

QVariant RowCursor::value(int index) const
{
    // Covers the -1 of an unknown name and the empty row alike.
    return index < 0 || index >= row_.size() ? QVariant() : row_.at(index);
}

QString RowCursor::text(const QString& name) const
{
    return Field::toText(value(name)).trimmed();
}

Decimal RowCursor::decimal(const QString& name) const
{
    const int i = indexOf(name);
    // An unknown name must return before fieldDef(), whose at() would throw for -1.
    return i < 0 ? Decimal() : Field::toDecimal(value(i), fieldDef(i));
}

qint64 RowCursor::integer(const QString& name) const
{
    return value(name).toLongLong();
}

}  // namespace kv::db
