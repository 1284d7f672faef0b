#pragma once

#include "db/Connection.h"
#include "db/FieldDef.h"
#include "platform/Decimal.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <deque>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace kv::db {

// A select read forward one row at a time, for a reader that goes through
// its rows once and keeps none of them (a report printing thousands of
// titles): only the row read last is held. Values come as a data set's
// would (CHAR cut to its size, exact numbers as their text, the same field
// names, a repeated name taking "_1"). Its field definitions are the
// statement's description alone: a scaled number's size is its storage and
// `required` says whether the column can read null, where a data set asks
// the catalogue for the declared precision and NOT NULL.
//
// Outside a transaction the statement stays open between reads, in a read
// transaction of its own, so the rest of the program may work on the
// connection meanwhile. Inside a Transaction of the caller's the statement
// cannot outlive it: the rows are then read whole when the cursor opens.
//
// Errors throw DatabaseError: on open, and on a read the engine fails half
// way (the rows already read stay read), as nextRow says.
class RowCursor {
public:
    // `parameters` by name without regard to case (":P1" takes "P1").
    RowCursor(QString sql, QVariantMap parameters, QString connectionName = kMainConnection);
    ~RowCursor();
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;

    // Runs the statement; the cursor then stands before its first row.
    void open();
    bool isOpen() const { return open_; }
    // Reads the next row; false once the rows are over (the statement then
    // closes).
    bool next();
    // Rows read so far.
    int rowsRead() const { return read_; }

    int fieldCount() const { return int(defs_.size()); }
    const FieldDef& fieldDef(int index) const { return defs_.at(size_t(index)); }
    // The field's index by name without regard to case; -1 when none.
    int indexOf(const QString& name) const;
    // The current row's value; null before the first row and past the last.
    QVariant value(int index) const;
    QVariant value(const QString& name) const { return value(indexOf(name)); }
    const QVariantList& row() const { return row_; }
    // The current row's field as a data set's field gives it: its text with
    // the blanks cut, an exact number (null is 0), a whole number.
    QString text(const QString& name) const;
    Decimal decimal(const QString& name) const;
    qint64 integer(const QString& name) const;

private:
    QString sql_;
    QVariantMap parameters_;
    QString connectionName_;
    std::unique_ptr<QSqlQuery> query_;
    std::deque<QVariantList> buffered_;  // read whole inside a transaction
    std::vector<FieldDef> defs_;
    QHash<QString, int> names_;
    QVariantList row_;
    bool open_ = false;
    int read_ = 0;
};

// Every row of a select, each made by `ler` from the cursor standing on it.
template <class Ler>
auto lerTodas(const QString& sql, const QVariantMap& parameters, Ler ler)
    -> QList<std::decay_t<decltype(ler(std::declval<const RowCursor&>()))>>
{
    RowCursor cursor(sql, parameters);
    cursor.open();
    QList<std::decay_t<decltype(ler(std::declval<const RowCursor&>()))>> linhas;
    while (cursor.next())
        linhas << ler(cursor);
    return linhas;
}

}  // namespace kv::db
