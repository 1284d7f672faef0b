#pragma once

#include "db/Connection.h"
#include "db/Field.h"
#include "db/FieldDef.h"
#include "platform/Decimal.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kv::db {

class Transaction;

// How DataSet::locate compares.
struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // the field's text starts with the value
    int fromRow = 0;          // rows before it are not looked at
};

// The query of the forms: SQL text with :named parameters, all rows fetched
// into memory on open, a current row, fields by name without regard to case,
// a state that notifies listeners, and posting through explicit update
// statements, either at once or cached until applyUpdates().
//
// Errors: every failure throws DatabaseError (the server's message when the
// server refused); the data set is then left as it was before the call (a
// failed post stays in Insert/Edit with the typed values). Event handlers may
// throw Abort to stop an operation silently.
//
// CHAR(n) values are cut to their n characters on fetch (the driver pads them);
// VARCHAR values are kept exactly as stored.
//
// Update statements use :FIELD for the row's new values and :OLD_FIELD for its
// values as fetched; a name that is no field is looked up in the data set's
// own parameters. The text of a NUMERIC/DECIMAL field (fetched, or written as
// text or Decimal) is bound as a Decimal, so amounts are posted exactly.
class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    Q_ENUM(State)

    // What one posted row does to the database, as given to applyChange().
    struct RowChange {
        enum class Kind { Insert, Modify, Delete };
        Kind kind;
        const DataSet* dataSet;
        QVariantList oldValues;  // as fetched (null for an insert)
        QVariantList newValues;  // as posted (the last values for a delete)
        QVariant oldValue(const QString& fieldName) const;
        QVariant newValue(const QString& fieldName) const;
    };

    using Event = std::function<void(DataSet&)>;
    using Calculation = std::function<QVariant(const DataSet&)>;
    using RowFilter = std::function<bool(const DataSet&)>;

    explicit DataSet(QObject* parent = nullptr);
    explicit DataSet(const QString& sql, QObject* parent = nullptr);
    ~DataSet() override;

    // Connection (default: the main connection "Korvane").
    void setConnectionName(const QString& name) { connectionName_ = name; }
    QString connectionName() const { return connectionName_; }
    QSqlDatabase database() const;

    // SQL text, editable line by line.
    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }
    void setSql(const QString& text);
    QString sqlText() const { return sql_.join('\n'); }

    // Parameters by name, without regard to case. Values survive a change of
    // the SQL text; a parameter without a value makes open()/execSql() throw.
    QVariant param(const QString& name) const;
    void setParam(const QString& name, const QVariant& value);
    // Bound as an exact NUMERIC (executeStatement).
    void setParam(const QString& name, const Decimal& value) { setParam(name, QVariant::fromValue(value)); }
    bool hasParamValue(const QString& name) const;
    QStringList paramNames() const;  // those the current SQL text uses
    void clearParams() { params_.clear(); }

    // Runs the SQL and fetches every row, or only the first ones when rows
    // are fetched on demand; does nothing when already open.
    void open();
    // With a positive number, open() fetches only that many rows and the rest
    // as they are needed: fetchMore() (a grid scrolling down), moving past
    // the last row fetched, last(), locate(), setRecNo(), and every edit or
    // update, which fetch what they need first. recordCount() and value(row,
    // column) then count the rows fetched so far: whatever needs every row
    // (totals, exports) calls fetchAll() first. Zero (the default): all rows
    // at open(). The statement stays open on the server until every row is
    // fetched or the data set closes.
    void setFetchOnDemand(int firstRows) { fetchOnDemand_ = std::max(0, firstRows); }
    int fetchOnDemand() const { return fetchOnDemand_; }
    bool canFetchMore() const { return pending_ != nullptr; }
    // Fetches up to `count` more rows; returns how many came. A fetch the
    // server fails throws (nextRow) and ends the statement: the rows fetched
    // before stay, and no more come.
    int fetchMore(int count);
    void fetchAll();
    // Cancels an edit and drops the rows (and any pending cached updates).
    void close();
    // Drops the rows of the open data set as a reopen that finds none would
    // (a key just drawn, which no stored row can have yet), without running
    // the statement: the fields, statements and parameters stay. Refused
    // (DatabaseError) when not open, while editing or with changes pending.
    void emptyRows();
    bool isOpen() const { return state_ != State::Inactive; }
    // close() and open(), staying on the same record number when possible.
    void refresh();
    // Runs a statement that returns no rows; returns the rows it affected.
    int execSql();

    // Fields of the open data set.
    int fieldCount() const { return int(defs_.size()); }
    QStringList fieldNames() const;
    const FieldDef& fieldDef(int index) const { return defs_.at(index); }
    int fieldIndex(const QString& name) const;  // -1 when there is none
    // The same for a name the code spells as a Latin-1 literal, without a
    // text of its own made at every call.
    int fieldIndex(QLatin1StringView name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    Field field(const QString& name) const;  // throws when there is none
    Field field(QLatin1StringView name) const;
    Field field(int index) const;
    QVariant value(const QString& fieldName) const { return field(fieldName).value(); }
    void setValue(const QString& fieldName, const QVariant& value) { field(fieldName).setValue(value); }
    // Kept as exact text and posted exactly (Field::setValue).
    void setValue(const QString& fieldName, const Decimal& value) { field(fieldName).setValue(value); }
    // Any row's value (for grids); row counts from 0.
    QVariant value(int row, int column) const;

    // A field filled per row by a callback that reads the row's other fields
    // (recomputed when a field of the row changes). Given the fields it reads
    // (`inputs`), it is recomputed when one of those changes, not at every
    // field written: a row of many fields filled one by one computes it once
    // a field it reads. A calculation that reads anything else (another data
    // set, a field it does not name) names none.
    void addCalculatedField(const QString& name, Calculation calculation, const QStringList& inputs = {});
    // Whether a calculated field of that name (any case) was added, open or not.
    bool hasCalculatedField(const QString& name) const;
    // Rows the filter rejects are left out when the data set opens.
    void setFilter(RowFilter filter) { filter_ = std::move(filter); }

    // Navigation. bof()/eof() follow the original: next() on the last row sets
    // eof() without moving, so "while (!ds.eof()) { ...; ds.next(); }" works.
    // Moving while in Insert/Edit posts first.
    void first();
    void next();
    void prior();
    void last();
    int moveBy(int distance);                   // returns how far it moved
    int recNo() const { return current_ + 1; }  // 1-based; 0 when empty
    void setRecNo(int recNo);
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    // Several fields as "A;B" with the values in a QVariantList.
    bool locate(const QString& fieldNames, const QVariant& values, LocateOptions options = {});
    // Orders the rows (every row fetched first) by one field, nulls first,
    // rows with equal values keeping their order; the first row becomes
    // current. Refused while changes are pending. Reopening reads the
    // statement's own order again.
    void sortBy(const QString& fieldName, bool ascending = true);

    // Editing.
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Insert || state_ == State::Edit; }
    void insert();  // a new row before the current one
    void append();  // a new row at the end
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Posts when in Insert or Edit.
    void checkBrowseMode();

    // Update statements, as the original's update objects.
    void setInsertSql(const QString& sql) { insertSql_ = sql; }
    void setModifySql(const QString& sql) { modifySql_ = sql; }
    void setDeleteSql(const QString& sql) { deleteSql_ = sql; }
    QString insertSql() const { return insertSql_; }
    QString modifySql() const { return modifySql_; }
    QString deleteSql() const { return deleteSql_; }

    // Cached updates: post() and deleteRecord() only record the change.
    void setCachedUpdates(bool cached);
    bool cachedUpdates() const { return cachedUpdates_; }
    bool updatesPending() const;
    // Runs every pending change in one transaction and commits; on failure
    // rolls back, keeps the pending changes and throws.
    void applyUpdates();
    // Runs every pending change inside the caller's transaction without
    // committing or clearing: call commitUpdates() after the commit.
    void applyUpdates(Transaction& transaction);
    // Takes the applied changes as the rows' new original state.
    void commitUpdates();
    // Drops the pending changes and restores the rows as fetched.
    void cancelUpdates();

    // A field's edit mask (db/EditMask.h), which edits bound to the field
    // follow; kept by name across close and open. Setting one on a field the
    // open data set lacks throws as field() does; an empty mask clears it.
    void setEditMask(const QString& fieldName, const QString& mask);
    QString editMask(const QString& fieldName) const;

    // A number the owner keeps with the data set (the original's Tag).
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Events, assigned by the forms as the original's event properties.
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, onNewRecord, afterInsert, beforeEdit, afterEdit;
    Event beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, afterScroll;

signals:
    void stateChanged(kv::db::DataSet::State state);
    void scrolled();           // another row became current
    void dataChanged();        // a value of the current row changed
    void rowsAboutToChange();  // rows or fields are about to be added or removed
    void rowsChanged();
    // Rows fetched on demand are about to be added after the last one, as
    // rows first .. last; then they were.
    void rowsAboutToBeFetched(int first, int last);
    void rowsFetched();
    void editMaskChanged(const QString& fieldName);

protected:
    // Runs the update statement of one change. Called inside the transaction
    // of post()/deleteRecord() (live) or of applyUpdates() (cached): a
    // subclass that overrides it (and calls it) may write rows of its own on
    // the same connection, which then commit or roll back with the change.
    virtual void applyChange(const RowChange& change, Transaction& transaction);
    // Around the changes of one applyUpdates() (not around a live post): a
    // subclass may take what the batch needs at once (keys for `count`
    // changes). endApplying() runs also when a change fails.
    virtual void beginApplying(int count, Transaction& transaction);
    virtual void endApplying();

private:
    friend class Field;
    enum class RowStatus { Unchanged, Inserted, Modified };
    struct Row {
        QVariantList values;
        QVariantList original;
        RowStatus status = RowStatus::Unchanged;
        quint64 sequence = 0;  // order of the pending changes
    };
    struct CalculatedField {
        QString name;
        Calculation calculation;
        QStringList inputs;  // none: every field
        // The inputs' positions in the open fields, every field (-1 alone)
        // when none is named or one is no field.
        std::vector<int> inputFields;
    };

    void setState(State state);
    void fire(const Event& event)
    {
        if (event)
            event(*this);
    }
    void setCurrent(int index, bool bof, bool eof);
    void recalculate(int row);
    // After field `written` of the row changed: the calculations that read it.
    void recalculate(int row, int written);
    void beginInsert(int position);
    void writeValue(int index, const QVariant& value);
    QVariant currentValue(int index) const;
    QVariant currentOldValue(int index) const;
    void applyNow(const RowChange& change);
    RowChange changeOf(const Row& row, RowChange::Kind kind) const;
    std::optional<QVariant> paramValue(const QString& name) const;
    // Where an update statement's :name takes its value from: a field's new
    // value, its value as fetched (:OLD_name), or the data set's parameters
    // (no field). Decided once a name for the open fields.
    struct UpdateSource {
        int field = -1;
        bool old = false;
    };
    UpdateSource updateSource(const QString& name) const;
    std::optional<QVariant> updateValue(const RowChange& change, const QString& name) const;
    std::optional<QVariant> updateValue(const RowChange& change, const QString& name, UpdateSource source) const;
    // The sources of an update statement's markers in the order of its text,
    // one list per kind of change, so that a row binds each marker without
    // looking its name up (see applyChange).
    struct MarkerSources {
        QString sql;
        std::vector<std::pair<QString, UpdateSource>> markers;
    };
    mutable MarkerSources markerSources_[3];
    // The rows, their changes and the place among them, gone (by close()
    // and emptyRows(), inside their RowsChange).
    void dropRows();
    void forgetMarkerSources() const
    {
        for (MarkerSources& m : markerSources_)
            m = MarkerSources{};
    }
    void rebuildNameIndex();
    // Reads up to `limit` rows (all when negative) of the open statement,
    // filtered and with their calculated fields, as fetched rows.
    std::vector<Row> readRows(QSqlQuery& query, int limit, bool& finished);
    void appendFetched(std::vector<Row> rows);
    // Fetches until row `index` exists or no row is left.
    void fetchUpTo(int index);
    // Keep changedRows_ in step with rows_.
    void markChanged(int row);
    void unmarkChanged(int row);
    void rowInserted(int position);
    void rowErased(int position);

    QString connectionName_ = kMainConnection;
    QStringList sql_;
    QHash<QString, QVariant> params_;  // key: upper-case name
    QString insertSql_, modifySql_, deleteSql_;
    bool cachedUpdates_ = false;
    int tag_ = 0;

    std::vector<FieldDef> defs_;
    QHash<QString, int> nameIndex_;      // key: upper-case name
    mutable QHash<QString, UpdateSource> updateSources_;  // key: the name as written, see updateSource
    QHash<QString, QString> editMasks_;  // key: upper-case name
    std::vector<CalculatedField> calculated_;
    RowFilter filter_;

    int fetchOnDemand_ = 0;
    std::unique_ptr<QSqlQuery> pending_;  // the open statement of rows still to fetch
    bool singleRow_ = false;

    std::vector<Row> rows_;
    std::vector<Row> deleted_;  // cached deletes of fetched rows
    // Positions in rows_ of the rows not Unchanged: a save and its commit
    // visit those alone, whatever the number of rows.
    std::vector<int> changedRows_;
    // While updates are cached, what undoes each posted change, oldest
    // first: cancelUpdates() plays it backwards to the rows as of open or
    // commitUpdates, so no copy of every row is kept.
    struct Undo {
        enum class Kind { Inserted, Modified, Deleted };
        Kind kind;
        int position;
        Row row;  // the row before the change (none for an insert)
    };
    std::vector<Undo> undo_;
    quint64 sequence_ = 0;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    State state_ = State::Inactive;
    Row editSaved_;          // the row before edit(), for cancel()
    int insertedFrom_ = -1;  // the current row before insert()/append()
};

}  // namespace kv::db
