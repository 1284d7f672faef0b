#pragma once

#include "platform/ParadoxTypes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// The files of one Paradox table, read and written through pxlib: the data
// file (.db), its primary index (.px) and the secondary indexes (.XGn).
// pxlib knows no secondary indexes, so ours are Paradox files of their own:
// the index's fields and the row's number, in index order, with the index's
// name and case rule kept as the file's table name.
namespace kv::paradox {

using Row = QVector<QVariant>;

struct TableData {
    QList<FieldDef> fields;
    int keyFieldCount = 0;      // the first fields that make the primary key
    QString primaryIndexName;   // kept in the .px; empty when none was named
    QList<IndexDef> secondary;  // in file order (.XG0, .XG1, ...)
    QList<Row> rows;            // in file order: key order for a keyed table
};

// The path of an existing file named `name` in `folder` compared without regard
// to case, or folder/name when there is none.
QString resolveFile(const QString& folder, const QString& name);

// The existing files of the folder whose names, without regard to case, are
// baseName + one of the extensions (wildcards allowed: ".XG?", ".X*").
QStringList filesOfTable(const QString& folder, const QString& baseName, const QStringList& extensions);

// "CFA.db" -> "CFA"; "CFA" -> "CFA".
QString tableBaseName(const QString& tableName);

// Reads the table's structure, rows and index definitions. Throws ParadoxError,
// also when reading the rows runs past the read time limit.
TableData readTable(const QString& dbPath);
// The longest a table's rows may take to read (60 s; tests set less). A
// table of the local modules reads in well under a second.
void setReadTimeLimit(int milliseconds);
// The structure alone (field list and key count).
TableData readStructure(const QString& dbPath);
// The number of rows the table's header holds.
int recordCountOf(const QString& dbPath);

// The rows of data.rows (by position) in the order of its secondary index
// `index`: by the index's fields, equal ones in row order. `guess` is an
// order believed of some of the rows, as a table that only gained rows
// since its last write knows it: the rows it lacks are put in among its
// own, and it is taken when one pass then finds every row in order.
// Without one, the rows that stand in order from the first on are taken as
// the guess when they are most of them; the rows are sorted otherwise.
QList<int> secondaryOrder(const TableData& data, int index, const QList<int>& guess = {});

// Writes the whole table: the .db with the rows in the order given, the .px
// when the table is keyed (removed otherwise) and one .XGn per secondary index
// (the table's other .XG/.YG files are removed). The .db is rewritten in place,
// so a lock held on it stays valid. `orders`, when given, holds each
// secondary index's order as secondaryOrder() found it. Throws ParadoxError.
void writeTable(const QString& dbPath, const TableData& data, const QList<QList<int>>& orders = {});

class ParadoxJournal;

// A table's new files written beside its own under the journal's names,
// each complete (the journal's commit syncs them to the disk): the moves that put them in place (in their
// order, the data file last but one) and the table's files that then go.
// `beforeFile` is called with each file's name before it is written.
struct StagedTable {
    QList<QPair<QString, QString>> moves;  // new file -> the table's file
    QStringList removals;
    QString stagedDataFile;  // the new .db
};
StagedTable stageTable(const QString& dbPath, const TableData& data, ParadoxJournal& journal,
                       const std::function<void(const QString& file)>& beforeFile = {},
                       const QList<QList<int>>& orders = {});

// Size in bytes that a field takes in a record.
int fieldBytes(const FieldDef& field);

}  // namespace kv::paradox
