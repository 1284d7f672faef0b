#pragma once

#include "db/Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace kv::db {

// A select whose text is assembled from what users stored (a report
// definition's fields and joins) runs here: in a read-only transaction of its
// own, so whatever the text comes to, the engine refuses any write it would
// make (a procedure that writes, a trigger reached through it). The rows are
// read forward one at a time and only the current one is held.
//
// Values come as the layer gives them elsewhere: text as QString (CHAR cut to
// its size), integers as int or qlonglong, exact numbers with decimals as
// kv::Decimal, dates as QDate, times as QTime, timestamps as QDateTime,
// floating numbers as double, booleans as bool, text blobs as QString and
// binary ones as QByteArray; a null as a null QVariant.
//
// Parameters are :NAME markers bound from the map (names without regard to
// case); a value may be an integer, text, Decimal, QDate, QDateTime, double
// or bool. Errors throw DatabaseError with the engine's text.
class ReadOnlyQuery {
public:
    ReadOnlyQuery(QString sql, QVariantMap parameters = {}, QString connectionName = kMainConnection);
    ~ReadOnlyQuery();
    ReadOnlyQuery(const ReadOnlyQuery&) = delete;
    ReadOnlyQuery& operator=(const ReadOnlyQuery&) = delete;

    // Starts the transaction and runs the statement; the query then stands
    // before its first row.
    void open();
    // Runs the statement with these values, before its first row. The first
    // run prepares it in a read-only transaction of its own; the later ones
    // reuse both, until close() (a statement run once a row of another
    // query, as a report's secondary table, is prepared once).
    void rerun(const QVariantMap& parameters);
    bool isOpen() const;
    // The next row; false once the rows are over (the statement and its
    // transaction then end).
    bool next();
    // Ends the statement and its transaction.
    void close();

    int fieldCount() const { return int(names_.size()); }
    QString fieldName(int index) const { return names_.value(index); }
    // The column's index by name (its alias) without regard to case; -1 when none.
    int indexOf(const QString& name) const { return index_.value(name.toUpper(), -1); }
    QVariant value(int index) const { return row_.value(index); }
    QVariant value(const QString& name) const { return value(indexOf(name)); }
    const QVariantList& row() const { return row_; }
    int rowsRead() const { return read_; }

    const QString& sql() const { return sql_; }

private:
    struct Engine;
    void run(const QVariantMap& values);
    void execute(const QVariantMap& values);
    // Prepares `text` (the statement with its markers as ?) on the engine's
    // statement and describes its columns and parameters.
    void prepare(Engine& engine, const QString& text) const;
    QString sql_;
    QVariantMap parameters_;
    QString connectionName_;
    std::unique_ptr<Engine> engine_;
    QStringList names_;
    QHash<QString, int> index_;
    QVariantList row_;
    int read_ = 0;
    QStringList markers_;
    bool kept_ = false;
};

}  // namespace kv::db
