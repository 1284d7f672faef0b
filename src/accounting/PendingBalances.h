#pragma once

#include "platform/Decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace kv::paradox {
class ParadoxTable;
}

namespace kv::accounting {

// The number columns that a run's entries move on the rows of one table it
// holds (the balances, the company's totals, the cost centres' balances):
// summed in memory and put on each row once, when the run writes its
// tables, instead of an edit and a post of the row for every entry that
// moves it. A row is found as the table's locate (without regard to case)
// finds it, and what was found is remembered until the table takes or
// loses a row. A table without a primary key has no row to remember by:
// there every move goes to the table at once.
class PendingBalances {
public:
    explicit PendingBalances(paradox::ParadoxTable& table);

    // A search on these fields, for find().
    int search(const QStringList& fields);
    // The row the search finds first for the values; -1 when none. The
    // table's cursor may move.
    int find(int search, const QStringList& values);
    // The table's current row, as find() would give it.
    int current();
    // A key field of a row found, as the table holds it.
    QString keyText(int row, const QString& field) const;
    // Adds v to a number column of a row found.
    void add(int row, const QString& column, const Decimal& v);
    // The same by the column's place (column()), for a caller moving one
    // column of many rows.
    void add(int row, int field, const Decimal& v);
    // A column's place for add(); a column the table lacks throws.
    int column(const QString& name);
    // The table took a row or lost some: every row is searched for again.
    void forgetFound();
    // Counts forgetFound(): what a caller kept of finds made under another
    // count may no longer be what find() gives.
    int geracao() const { return geracao_; }

    // Savepoints of the sums, numbered from 0 in the order taken:
    // rollbackTo() takes back what was added since and forgets the later
    // ones; release() keeps it and forgets that savepoint and the later
    // ones.
    int savepoint();
    void rollbackTo(int savepoint);
    void release(int savepoint);

    // Puts each moved column on its row: what the row holds plus the sum.
    // The sums stay until written() says every table took its own: a caller
    // whose write failed rolls the tables back and the sums wait for the
    // next write.
    void write();
    void written();

private:
    struct Search {
        QStringList fields;
        QHash<QString, int> found;  // the values, case-folded -> row, or -1
    };
    struct Row {
        QVariantList key;                     // the primary key's values
        QList<std::pair<int, Decimal>> sums;  // field index -> the sum moved
        QStringList lookup;                   // keyless table: the search that found it
        int search = -1;
    };
    struct Undo {
        int row = 0;
        int entry = 0;  // index into the row's sums
        Decimal before;
        bool added = false;  // the entry was new
    };
    int rowOfCurrent();
    // The table's field of a column, found once for each text naming it.
    int fieldOf(const QString& column);
    std::vector<std::pair<QString, int>> columns_;
    void addToTable(Row& r, int field, const Decimal& v);

    paradox::ParadoxTable& table_;
    int geracao_ = 0;
    QStringList keyFields_;
    std::vector<Search> searches_;
    std::vector<Row> rows_;
    QHash<QString, int> rowByKey_;  // the key's values -> rows_
    std::vector<Undo> undo_;
    std::vector<std::size_t> marks_;  // the undo log's size at each savepoint
};

}  // namespace kv::accounting
