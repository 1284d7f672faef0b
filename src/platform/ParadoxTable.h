#pragma once

#include "platform/ParadoxFile.h"
#include "platform/ParadoxLock.h"
#include "platform/ParadoxTypes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kv::paradox {

// A table component over one local Paradox table: its folder (the database
// name) and table name, opened shared or exclusive, with a current row, the
// browse, insert and edit states, the choice of an index that orders the
// rows, key searches, ranges and locates. The rows are read when the table
// opens or is refreshed; every post and delete writes the table's files
// (rows in primary-key order, primary and secondary indexes) at once, after
// taking in what another holder may have written meanwhile.
class ParadoxTable {
public:
    enum class State { Inactive, Browse, Insert, Edit };

    ParadoxTable() = default;
    ParadoxTable(const QString& folder, const QString& tableName);
    ~ParadoxTable();
    ParadoxTable(const ParadoxTable&) = delete;
    ParadoxTable& operator=(const ParadoxTable&) = delete;

    // The folder of the table (set while the table is closed).
    void setDatabaseName(const QString& folder);
    QString databaseName() const { return folder_; }
    // The table's name, with or without ".db".
    void setTableName(const QString& name);
    QString tableName() const { return name_; }
    void setExclusive(bool exclusive);
    bool exclusive() const { return exclusive_; }

    // The data file, found without regard to case.
    QString filePath() const;
    bool exists() const;

    // The structure createTable() writes.
    void setFieldDefs(const QList<FieldDef>& defs) { pendingFields_ = defs; }
    // Creates the table empty from the field definitions, the first
    // keyFieldCount fields making its primary key, replacing any table of
    // that name. The table must be closed.
    void createTable(int keyFieldCount = 0, const QString& primaryIndexName = {});
    // The same with its indexes in the one write, as adding each in turn to
    // the empty table leaves them: a primary index on the table's first
    // fields, the fields of the others spelled as the table's, a later index
    // of an earlier one's name in its place. Throws, writing nothing, when an
    // index names a field the table lacks or a primary one other fields.
    // `rows` (values in the order of the fields) are the new table's first
    // rows, written with it: put in key order, a key given twice refused.
    void createTable(const QList<IndexDef>& indexes, const QList<Row>& rows = {});

    void open();
    // As open(), on the file `other` read as it read it when `other` is an
    // open handle of the same file that has not written it since and the
    // file is still as it found it: two handles opened together read it once.
    void openAlongside(const ParadoxTable& other);
    void close();
    // Holds an open table exclusive from now on, as if opened so: throws
    // "Table is busy." when another holder has it open, and reads it again
    // when it was written since it was read.
    void holdExclusive();
    bool active() const { return state_ != State::Inactive; }
    // Reads the rows again, keeping the current row when it is still there.
    void refresh();
    // The same when the file changed since it was read or written (its size
    // or time, as a post finds what another holder wrote); nothing otherwise.
    void refreshIfChanged();

    // Fields (names without regard to case).
    const QList<FieldDef>& fields() const { return data_.fields; }
    int fieldIndex(const QString& name) const;  // -1 when there is none
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    const FieldDef& field(const QString& name) const;
    void setFieldVisible(const QString& name, bool visible);
    bool fieldVisible(int index) const;
    void setDisplayLabel(const QString& name, const QString& label);
    QString displayLabel(const QString& name) const;

    // Cursor over the rows of the current index and range.
    int recordCount() const { return int(view_.size()); }
    bool isEmpty() const { return view_.isEmpty(); }
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recNo() const { return current_ + 1; }  // 1-based; 0 when empty
    void setRecNo(int recNo);

    // The current row's value (the edit buffer while inserting or editing).
    QVariant value(const QString& name) const;
    QString text(const QString& name) const;
    bool isNull(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);
    // The same for a name written in the code: a copy of many rows names
    // the same fields in the same order at every row, and an ASCII name
    // that follows the one named before is found with no text made of it.
    void setValue(const char* name, const QVariant& value);
    // The same by the field's position (fieldIndex), for copies of many rows.
    QVariant valueAt(int index) const;
    void setValueAt(int index, const QVariant& value);

    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    State state() const { return state_; }

    // Indexes: the primary one first, when the table is keyed.
    QList<IndexDef> indexDefs() const;
    QStringList indexNames() const;
    // Adds an index (the table closed, or open exclusive). A primary index must
    // be on the table's first fields; the rows must be unique on it.
    void addIndex(const IndexDef& index);
    // Drops every index but the key itself, as a table reset before its
    // indexes are built again.
    void clearIndexes();
    // Rebuilds the files of every index the table has.
    void regenerateIndexes();

    // The index that orders the rows: a secondary index's name, or empty (or
    // the primary index's name) for the primary order. Throws when the table
    // has no such index.
    void setIndexName(const QString& name);
    QString indexName() const { return indexName_; }
    // The same by field list ("F1;F2"); empty for the primary order.
    void setIndexFieldNames(const QString& fields);
    QString indexFieldNames() const { return indexFieldNames_; }
    // Fields of the index in use (the key fields for the primary order).
    QStringList currentIndexFields() const;

    // Moves to the row whose first key fields of the current index equal key
    // exactly; false (the cursor stays) when there is none.
    bool findKey(const QVariantList& key);
    // Keeps only the rows whose first key fields lie between from and to.
    void setRange(const QVariantList& from, const QVariantList& to);
    void cancelRange();
    bool hasRange() const { return rangeSet_; }
    // Moves to the first row, in the current order, whose fields match.
    bool locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive = false,
                bool partialKey = false);

    // While the table is open exclusive, posts and deletes may be kept in
    // memory and written at once by flush() (or at close): a bulk copy then
    // writes the files once instead of at every row.
    void setDeferredWrites(bool deferred) { deferWrites_ = deferred; }
    bool deferredWrites() const { return deferWrites_; }
    void flush();
    // Whether deferred changes wait for flush().
    bool hasUnwrittenChanges() const { return dirty_ && active(); }
    // The write of those changes in two steps, for a write set that puts
    // several tables in place together: the new files written beside the
    // table's under the journal's names, then put in place, the table's
    // exclusive lock moving to the new data file.
    StagedTable stageWrite(ParadoxJournal& journal, const std::function<void(const QString& file)>& beforeFile = {});
    void putStagedInPlace(const StagedTable& staged, const std::function<void(const QString& file)>& beforeFile = {});

    // Views following the table: called after every move, state or data change.
    int addListener(std::function<void()> listener);
    void removeListener(int id);
    void disableControls() { ++disabled_; }
    void enableControls();

    // A row as the table holds it, with the number that tells it from its
    // copies. Named here only so that the row list may move its rows as
    // bytes (see below): a row put in the key order's middle moves every row
    // after it.
    struct Entry {
        quint64 id = 0;
        Row values;
    };

private:

    // The primary key's fields, the table's first keyFieldCount.
    const QList<int>& keyPositions() const;
    void requireActive() const;
    // createTable()'s write of `data` with the pending fields.
    void writeNewTable(TableData data);
    void requireBrowse() const;
    void load();
    // Notes the size and time of the table's data file as it was read or
    // written, to tell later whether somebody changed it.
    void noteLoaded(const QString& path);
    bool reloadIfChanged();
    void refreshRows(bool onlyIfChanged);
    void rebuildView(quint64 keepId);
    void sortByKey(QList<Entry>& rows) const;
    void checkKeys(const QList<Entry>& rows) const;
    void persist(const QList<Entry>& rows);
    // The rows as a write gives them to the files, with each secondary
    // index's order (`orders`) found from the order of the table's last
    // write: a table that only gained rows since has them merged in, not
    // every row sorted again.
    TableData toWrite(const QList<Entry>& rows, QList<QList<int>>& orders);
    // The ids of the rows of the last write in their order, the first id
    // given after it, and each secondary index's order then.
    QList<quint64> writtenIds_;
    quint64 writtenNextId_ = 0;
    QList<QList<int>> writtenOrders_;
    QList<int> positionsOf(const QStringList& names) const;
    int findEntry(const Row& original) const;
    // Where the row being edited stands in rows_, found again when rows_
    // moved since edit().
    int editedPosition() const;
    // The highest value of an AutoInc field, kept from one insert to the next.
    int highestAutoInc(int field);
    // Where a row with these key values goes among the rows in key order,
    // and whether a row there already has them.
    int keyPosition(const Row& values) const;
    bool keyTaken(int position, const Row& values) const;
    // Puts a row in rows_ at `position`, moving the rows on the shorter side
    // of it: a bulk copy in no order moves a quarter of the rows per post,
    // not half.
    void insertEntry(int position, Entry entry);
    void setCurrent(int index);
    void notify();
    QList<int> currentPositions() const;
    bool currentCaseInsensitive() const;

    QString folder_;
    QString name_;
    bool exclusive_ = false;
    QList<FieldDef> pendingFields_;

    TableData data_;
    mutable QHash<QString, int> fieldNumbers_;  // a name as callers spell it -> fieldIndex
    // The spelling each field was last found by, and the field found last: a
    // copy of many rows names the fields in the same order at every row, so
    // the next field's spelling is tried before the hash.
    mutable QList<QString> fieldSpellings_;
    mutable int lastField_ = -1;
    // The field after the one found last and the spelling that found it
    // before; null when none did.
    const QString* nextSpelling(int& field) const;
    void forgetFieldNames();
    QList<Entry> rows_;
    quint64 nextId_ = 1;
    QList<int> view_;  // indexes into rows_
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    State state_ = State::Inactive;
    Row buffer_;
    Row original_;
    quint64 editId_ = 0;
    int editPos_ = -1;  // rows_ index of the row being edited
    QHash<int, int> autoIncHigh_;  // AutoInc field -> highest value; absent: unknown

    QString indexName_;
    QString indexFieldNames_;
    int indexNumber_ = -1;  // -1 the primary order, else a secondary index
    bool rangeSet_ = false;
    QVariantList rangeFrom_;
    QVariantList rangeTo_;

    QHash<QString, bool> hidden_;
    QHash<QString, QString> labels_;
    ParadoxLock lock_;
    qint64 loadedSize_ = -1;
    qint64 loadedTime_ = -1;
    // The data file noted, when it is the table's own spelling of its name
    // (which is found first, whatever else the folder holds): looked at
    // directly, with no search of the folder.
    QString loadedPath_;
    // The lock's change count when the file was last found as noted under an
    // exclusive lock; none (-1) otherwise.
    qint64 seenUnderExclusive_ = -1;
    // The file as load() last read it, for openAlongside(), dropped at the
    // table's next write and at its close; the handle whose reading a load
    // takes.
    std::optional<TableData> asRead_;
    const ParadoxTable* alongside_ = nullptr;
    mutable QList<int> keyPositions_;

    std::map<int, std::function<void()>> listeners_;
    int nextListener_ = 1;
    int disabled_ = 0;
    bool deferWrites_ = false;
    bool dirty_ = false;

    // Locates on text fields by exact values go through a hash per field
    // list, kept with the view: the first view position of each key. A post
    // that keeps the view's order mends the hashes for its one row; any other
    // change marks them stale, and each is built again at its next locate.
    struct LocateHash {
        QList<int> positions;
        bool caseInsensitive = false;
        bool stale = true;
        QHash<QString, int> first;
    };
    QString locateKey(const Row& row, const QList<int>& positions, bool caseInsensitive) const;
    void buildLocateIndex(LocateHash& hash) const;
    void rebuildLocateIndexes();
    void locateAppended(int viewPosition);
    // A row put in at `viewPosition` of a view that holds every row where it
    // stands: the rows from there on moved one place down.
    void locateInserted(int viewPosition);
    void locateEdited(int viewPosition, const Row& before, const Row& after);
    QHash<QString, LocateHash> locateIndex_;

    // Savepoints: for each, the rows as they were when it was taken, kept
    // only for rows changed or deleted since (rows added since have ids from
    // nextId on), so that taking one costs nothing and rolling back puts the
    // rows in their order again.
    struct SavepointLevel {
        quint64 nextId = 1;
        bool dirty = false;
        int keyFieldCount = 0;
        QHash<quint64, Entry> before;
    };
    void keepBefore(const Entry& entry);
    std::vector<SavepointLevel> savepoints_;

public:
    // Savepoints of the rows held in memory while writes are deferred
    // (nothing of them on disk yet), numbered from 0 in the order taken, as a
    // write set's savepoints. savepoint() takes the next; rollbackTo() puts
    // the rows back as they were at one (cancelling an open insert or edit)
    // and forgets the later ones; releaseSavepoint() keeps what was done and
    // forgets that savepoint and the later ones; dropSavepoints() forgets all.
    int savepoint();
    void rollbackTo(int savepoint);
    void releaseSavepoint(int savepoint);
    void dropSavepoints() { savepoints_.clear(); }
    int savepointCount() const { return int(savepoints_.size()); }
};

}  // namespace kv::paradox

// A row's number and its list of values move as bytes, as the list alone does.
Q_DECLARE_TYPEINFO(kv::paradox::ParadoxTable::Entry, Q_RELOCATABLE_TYPE);
