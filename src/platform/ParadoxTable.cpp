/*
 * Holds a Paradox table whole in memory, with a cursor, an edit buffer, index orders, ranges and
 * savepoints. open() recovers stopped writes, locks the data file and loads its rows into rows_,
 * each with an id; view_ lists the positions in rows_ that the current order and range show, and
 * current_ is a place in view_. post() and deleteRecord() take in what another holder wrote,
 * change rows_, call persist() and undo the change if it throws. persist() only marks the table
 * for flush() when writes are deferred under an exclusive lock, and writes the files otherwise.
 */
#include "platform/ParadoxTable.h"

#include "platform/ParadoxCompare.h"
#include "platform/ParadoxJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>

#include <sys/stat.h>

namespace kv::paradox {

namespace {

// Finds a row again in a table without a key, where nothing less than all its fields, compared
// with case, tells it from the others.
bool sameRow(const Row& a, const Row& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (compareValues(a[i], b[i], false) != 0)
            return false;
    return true;
}

// The size and modification time (milliseconds, as QFileInfo gives it) of
// a file; false when it cannot be read.
bool fileStamp(const QString& path, qint64& size, qint64& msecs)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    size = qint64(st.st_size);
    // Nanoseconds are cut, not rounded, to agree with the time noteLoaded() takes from QFileInfo:
    // 5 s and 123456789 ns give 5123.
    msecs = qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
    return true;
}

}  // namespace

ParadoxTable::ParadoxTable(const QString& folder, const QString& tableName)
    : folder_(folder), name_(tableName)
{
}

ParadoxTable::~ParadoxTable()
{
    close();
}

void ParadoxTable::setDatabaseName(const QString& folder)
{
    // The lock and the loaded rows belong to the file of the present folder and name, so neither
    // can change while the table is open.
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    folder_ = folder;
}

void ParadoxTable::setTableName(const QString& name)
{
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    name_ = name;
}

void ParadoxTable::setExclusive(bool exclusive)
{
    // The wish takes effect at the next open(); a table already open goes through holdExclusive()
    // instead.
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    exclusive_ = exclusive;
}

QString ParadoxTable::filePath() const
{
    return resolveFile(folder_, tableBaseName(name_) + ".db");
}

bool ParadoxTable::exists() const
{
    return QFileInfo::exists(filePath());
}

namespace {

// A journal's new files moved onto the table's in their order, then the
// table's files that go removed.
void putInPlace(const QList<QPair<QString, QString>>& moves, const QStringList& removals,
                const std::function<void(const QString& file)>& beforeFile)
{
    for (const auto& [de, para] : moves) {
        // The callback gets the bare file name before each move; removals are not reported to it.
        if (beforeFile)
            beforeFile(QFileInfo(para).fileName());
        ParadoxJournal::fileStep("rename", para);
        // A failure here leaves the earlier moves made. writeNewTable() and persist() have
        // committed their journal by then, so the next open makes the rest.
        if (::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) != 0)
            throw ParadoxError("Cannot put " + para + " in place.");
    }
    for (const QString& r : removals) {
        ParadoxJournal::fileStep("unlink", r);
        QFile::remove(r);
    }
}

}  // namespace

void ParadoxTable::createTable(int keyFieldCount, const QString& primaryIndexName)
{
    TableData data;
    // Asking for 5 key fields of 3 gives 3, and a negative count gives a table without a key.
    data.keyFieldCount = std::clamp(keyFieldCount, 0, int(pendingFields_.size()));
    data.primaryIndexName = primaryIndexName;
    writeNewTable(std::move(data));
}

void ParadoxTable::createTable(const QList<IndexDef>& indexes, const QList<Row>& rows)
{
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    if (pendingFields_.isEmpty())
        throw ParadoxError("No fields defined for table " + name_ + ".");
    TableData data;
    for (const IndexDef& index : indexes) {
        QList<int> positions;
        for (const QString& n : index.fields) {
            // Names are matched without regard to case or outer spaces; the definition stored
            // below takes the table's own spelling.
            int found = -1;
            for (int i = 0; i < pendingFields_.size() && found < 0; ++i)
                if (pendingFields_[i].name.compare(n.trimmed(), Qt::CaseInsensitive) == 0)
                    found = i;
            if (found < 0)
                throw ParadoxError("Field '" + n + "' not found.");
            positions.append(found);
        }
        if (index.fields.isEmpty())
            throw ParadoxError("Index " + index.name + " has no fields.");
        if (index.primary) {
            // The key is kept merely as a count of leading fields, so the positions must read 0,
            // 1, 2 and so on. For fields A, B and C an index on A and B gives a count of 2, while
            // one on B alone is refused.
            for (int i = 0; i < positions.size(); ++i)
                if (positions[i] != i)
                    throw ParadoxError("Index " + index.name +
                                       ": the fields of a primary index must be the first "
                                       "fields of the table.");
            data.keyFieldCount = int(positions.size());
            data.primaryIndexName = index.name;
            continue;
        }
        // A later definition replaces an earlier one of the same name. The i-- makes the loop look
        // again at the place the removed entry left.
        for (int i = 0; i < data.secondary.size(); ++i)
            if (data.secondary[i].name.compare(index.name, Qt::CaseInsensitive) == 0)
                data.secondary.removeAt(i--);
        IndexDef def = index;
        def.fields.clear();
        for (int p : positions)
            def.fields.append(pendingFields_[p].name);
        data.secondary.append(def);
    }
    if (!rows.isEmpty()) {
        QList<int> keys(data.keyFieldCount);
        std::iota(keys.begin(), keys.end(), 0);
        data.rows = rows;
        // Short rows are filled up with null values and long ones cut, so that every row has one
        // value per field.
        for (Row& r : data.rows)
            r.resize(pendingFields_.size());
        // Stable, so that rows with equal keys stay in the order given.
        std::stable_sort(data.rows.begin(), data.rows.end(),
                         [&](const Row& a, const Row& b) { return compareRows(a, b, keys, false) < 0; });
        // Once sorted, equal keys stand side by side, so comparing neighbours finds them all.
        // Without key fields there is nothing to violate and the check is skipped.
        for (int i = 1; i < data.rows.size() && !keys.isEmpty(); ++i)
            if (compareRows(data.rows[i - 1], data.rows[i], keys, false) == 0)
                throw ParadoxError("Key violation.");
    }
    writeNewTable(std::move(data));
}

void ParadoxTable::writeNewTable(TableData data)
{
    // Asked again because the overload that takes a count of key fields comes here without having
    // checked.
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    if (pendingFields_.isEmpty())
        throw ParadoxError("No fields defined for table " + name_ + ".");
    const QString base = tableBaseName(name_);
    // A table of the same name is replaced whole: no index of the old one stays.
    const QStringList old = filesOfTable(folder_, base, {".db", ".px", ".X*", ".Y*", ".val", ".mb"});
    // An old table that anyone still has open, even another object of this program, is not
    // replaced under its holder.
    if (!old.isEmpty() && ParadoxLock::heldElsewhere(filePath()))
        throw ParadoxError("Table is busy.\nTable: " + filePath());
    data.fields = pendingFields_;
    const QString path = QDir(folder_).filePath(base + ".db");
    // The new table's files are written beside under a journal and appear
    // together: a program stopped half-way leaves the folder as it was or
    // the table whole, never a file cut short.
    ParadoxJournal journal(QFileInfo(path).absolutePath());
    const StagedTable staged = stageTable(path, data, journal);
    QStringList removals;
    // A file that a move writes over must not be on the list of removals: these are made after the
    // moves and would delete the new file.
    for (const QString& f : old)
        if (std::none_of(staged.moves.begin(), staged.moves.end(),
                         [&](const auto& m) { return m.second == f; }))
            removals << f;
    journal.commit(staged.moves, removals);
    // Locked before it takes its name, so that nobody opens it half in place.
    ParadoxLock nova;
    nova.acquire(staged.stagedDataFile, true);
    // The lock sits on the open file and not on its name, so it stays with the new data file
    // through the rename.
    putInPlace(staged.moves, removals, {});
    nova.release();
    // The new names are put on the disk before the journal goes, since without it an unfinished
    // move could not be made again.
    ParadoxJournal::syncPath(QFileInfo(path).absolutePath(), true);
    journal.finish();
}

void ParadoxTable::open()
{
    // Opening an open table does nothing: the cursor, an edit under way and the range stay.
    if (active())
        return;
    // A write of several tables stopped half-way is finished, or one stopped
    // before it was complete discarded, before anything is read: its journal
    // lies in the table's folder, or in the one above when the write took
    // tables of sibling folders (two years of the same books).
    const QString pasta = QFileInfo(folder_.isEmpty() ? QStringLiteral(".") : folder_).absoluteFilePath();
    ParadoxJournal::recover(pasta);
    ParadoxJournal::recover(QFileInfo(pasta).absolutePath());
    // Looked up after the recovery, which may just have put the data file in place.
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        throw ParadoxError("Table does not exist.\nTable: " + path);
    // Locked before it is read, so that no exclusive holder replaces the file during the reading.
    lock_.acquire(path, exclusive_);
    try {
        load();
    } catch (...) {
        lock_.release();
        throw;
    }
    // Set before the index is chosen: on an inactive table setIndexName() and setIndexFieldNames()
    // only remember the name.
    state_ = State::Browse;
    // -1 stands for the primary order. Reset here so that a number from an earlier open is not
    // mistaken for the order in use.
    indexNumber_ = -1;
    if (!indexName_.isEmpty() || !indexFieldNames_.isEmpty()) {
        try {
            if (!indexName_.isEmpty())
                setIndexName(indexName_);
            else
                setIndexFieldNames(indexFieldNames_);
        } catch (...) {
            // An order that cannot be set closes the table again, and the caller still gets the
            // first error.
            close();
            throw;
        }
    }
    // An id of 0 means that there is no row to come back to.
    rebuildView(0);
    first();
}

void ParadoxTable::openAlongside(const ParadoxTable& other)
{
    // Points at the other table for the length of this open() alone, so that no later load()
    // follows a pointer to a table that may be gone.
    alongside_ = &other;
    try {
        open();
    } catch (...) {
        alongside_ = nullptr;
        throw;
    }
    alongside_ = nullptr;
}

void ParadoxTable::close()
{
    if (!active())
        return;
    // An edit under way is dropped, not posted.
    if (state_ != State::Browse)
        state_ = State::Browse;
    try {
        // Done while the table is still active and locked, since flush() does nothing on an
        // inactive one.
        flush();
    } catch (const ParadoxError&) {
        // Callers that defer writes flush before closing to see this failure;
        // a close has no one to tell.
    }
    state_ = State::Inactive;
    lock_.release();
    rows_.clear();
    view_.clear();
    locateIndex_.clear();
    autoIncHigh_.clear();
    savepoints_.clear();
    asRead_.reset();
    writtenIds_.clear();
    writtenOrders_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    rangeSet_ = false;
    notify();
}

void ParadoxTable::holdExclusive()
{
    requireBrowse();
    if (exclusive_)
        return;
    lock_.makeExclusive();
    // Remembered as the table's own mode, so that addIndex() does not go back to a shared lock
    // afterwards.
    exclusive_ = true;
    // Another holder may have written between the last reading and the exclusive lock; rows and
    // cursor are set up anew only in that case.
    if (reloadIfChanged()) {
        rebuildView(0);
        first();
        notify();
    }
}

void ParadoxTable::load()
{
    const QString path = filePath();
    // The size and time are noted before the reading: should the file be written in between, the
    // note is the older one and the next reloadIfChanged() reads again.
    noteLoaded(path);
    const ParadoxTable* o = alongside_;
    // The other handle's reading stands for this one's only when both name
    // the file by the same spelling and it has its size and time still.
    if (o && o->active() && o->asRead_ && !loadedPath_.isEmpty() && o->loadedPath_ == loadedPath_ &&
        o->loadedSize_ == loadedSize_ && o->loadedTime_ == loadedTime_)
        data_ = *o->asRead_;
    else
        data_ = readTable(path);
    // Kept with its rows for a table that is opened alongside this one; noteLoaded() drops it at
    // the next write or load.
    asRead_ = data_;
    // The file may now have other fields, and remembered numbers, the failed lookups among them,
    // would be wrong for them.
    forgetFieldNames();
    // An index file that names fields the table no longer has is stale.
    QList<IndexDef> valid;
    for (const IndexDef& def : data_.secondary) {
        bool ok = !def.fields.isEmpty();
        for (const QString& f : def.fields)
            ok = ok && fieldIndex(f) >= 0;
        if (ok)
            valid.append(def);
    }
    // Indexes left out here are also missing from what toWrite() hands on, so they are not written
    // back.
    data_.secondary = valid;
    locateIndex_.clear();
    autoIncHigh_.clear();
    // Every row read again gets a new id: a savepoint keeps the old ones.
    for (const Entry& e : std::as_const(rows_))
        keepBefore(e);
    rows_.clear();
    for (const Row& r : data_.rows)
        rows_.append(Entry{nextId_++, r});
    // The rows live in rows_ from here on; emptying this list leaves a single place to change.
    data_.rows.clear();
    // Rows are kept in key order, as posting keeps them: a file written out
    // of order is put in order once here.
    if (data_.keyFieldCount > 0) {
        const QList<int>& keys = keyPositions();
        // One pass tells whether the file is in order already, which spares the sort in that case.
        if (!std::is_sorted(rows_.begin(), rows_.end(), [&](const Entry& a, const Entry& b) {
                return compareRows(a.values, b.values, keys, false) < 0;
            }))
            sortByKey(rows_);
    }
}

void ParadoxTable::noteLoaded(const QString& path)
{
    // A write leaves the file other than as last read.
    asRead_.reset();
    // What this table read or wrote under an exclusive lock is the file.
    seenUnderExclusive_ = lock_.exclusive() ? qint64(lock_.changes()) : -1;
    const QFileInfo info(path);
    loadedSize_ = info.size();
    loadedTime_ = info.lastModified().toMSecsSinceEpoch();
    // Left empty when the file goes by another spelling than folder and name give;
    // reloadIfChanged() then looks the path up each time, and openAlongside() shares no reading.
    loadedPath_ = path == QDir(folder_).filePath(tableBaseName(name_) + ".db") ? path : QString();
}

// True means that rows_ was built anew: positions and ids taken before the call no longer hold,
// and callers must find their row by its values and set up the view again.
bool ParadoxTable::reloadIfChanged()
{
    // Held exclusive since the file was last found as noted, it changes only
    // through this table, which notes each of its writes: no other holder
    // can have written it. Asked before every row posted.
    if (lock_.exclusive() && seenUnderExclusive_ == qint64(lock_.changes()))
        return false;
    // Asked before every row posted: the file read is looked at directly
    // while it is still there.
    qint64 size = -1, msecs = -1;
    if (!loadedPath_.isEmpty() && fileStamp(loadedPath_, size, msecs))
        if (size == loadedSize_ && msecs == loadedTime_) {
            // The file was found as noted under this very lock, so the next calls end at the first
            // test until the lock's count changes.
            seenUnderExclusive_ = lock_.exclusive() ? qint64(lock_.changes()) : -1;
            return false;
        }
    // Reached when no path was noted, the noted file is gone or its stamp differs. The path is
    // looked up anew before the rows are read again.
    const QFileInfo info(filePath());
    if (info.size() == loadedSize_ && info.lastModified().toMSecsSinceEpoch() == loadedTime_) {
        seenUnderExclusive_ = lock_.exclusive() ? qint64(lock_.changes()) : -1;
        return false;
    }
    load();
    return true;
}

void ParadoxTable::refresh()
{
    refreshRows(false);
}

void ParadoxTable::refreshIfChanged()
{
    refreshRows(true);
}

void ParadoxTable::refreshRows(bool onlyIfChanged)
{
    requireBrowse();
    // The values are kept beside the id because a reload gives every row a new id.
    const quint64 keep = current_ >= 0 ? rows_[view_[current_]].id : 0;
    const Row keepRow = current_ >= 0 ? rows_[view_[current_]].values : Row();
    if (onlyIfChanged) {
        // Nothing was read, so the view and the cursor stay and no listener is called.
        if (!reloadIfChanged())
            return;
    } else {
        load();
    }
    // In a keyed table the key alone finds the row, even if its other fields were changed
    // meanwhile. If it is not found, the old id matches nothing and the cursor goes to the first
    // row.
    int found = keepRow.isEmpty() ? -1 : findEntry(keepRow);
    rebuildView(found >= 0 ? rows_[found].id : keep);
}

int ParadoxTable::fieldIndex(const QString& name) const
{
    // A spelling found before names the field it named then.
    int next = -1;
    // Callers tend to name fields in field order, so the field after the last one found is tried
    // first: after field 3 a single string comparison settles field 4, without a hash lookup.
    if (const QString* spelled = nextSpelling(next); spelled && *spelled == name) {
        lastField_ = next;
        return next;
    }
    // Callers name the same fields at every row: each spelling is looked up once.
    int found = -1;
    const auto known = fieldNumbers_.constFind(name);
    if (known != fieldNumbers_.constEnd()) {
        found = known.value();
    } else {
        for (int i = 0; i < data_.fields.size() && found < 0; ++i)
            if (data_.fields[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                found = i;
        // A name that is not found is remembered too, as -1. The numbers therefore hold only for
        // the present field list and are cleared by forgetFieldNames() when that changes.
        fieldNumbers_.insert(name, found);
    }
    if (found >= 0) {
        if (fieldSpellings_.size() != data_.fields.size())
            fieldSpellings_.resize(data_.fields.size());
        fieldSpellings_[found] = name;
        lastField_ = found;
    }
    return found;
}

const QString* ParadoxTable::nextSpelling(int& field) const
{
    const QList<QString>& spellings = fieldSpellings_;
    // Past the last field the guess goes back to the first, where the next row's run of names
    // begins. The number is set even when no spelling is known and null is returned.
    field = lastField_ + 1 < spellings.size() ? lastField_ + 1 : 0;
    return field < spellings.size() && !spellings[field].isNull() ? &spellings[field] : nullptr;
}

void ParadoxTable::forgetFieldNames()
{
    fieldNumbers_.clear();
    fieldSpellings_.clear();
    lastField_ = -1;
}

const FieldDef& ParadoxTable::field(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw ParadoxError("Field '" + name + "' not found.");
    return data_.fields[i];
}

void ParadoxTable::setFieldVisible(const QString& name, bool visible)
{
    // The name is not checked against the fields, so this works before the table is open. Upper
    // case makes the spelling irrelevant.
    hidden_[name.toUpper()] = !visible;
}

bool ParadoxTable::fieldVisible(int index) const
{
    // A field that was never mentioned counts as visible; a number out of range does not.
    return index >= 0 && index < data_.fields.size() &&
           !hidden_.value(data_.fields[index].name.toUpper(), false);
}

void ParadoxTable::setDisplayLabel(const QString& name, const QString& label)
{
    labels_[name.toUpper()] = label;
}

QString ParadoxTable::displayLabel(const QString& name) const
{
    const int i = fieldIndex(name);
    const QString stored = labels_.value(name.toUpper());
    // A label set by the caller comes first, then the field's own spelling, and for an unknown
    // field the name as given.
    if (!stored.isEmpty())
        return stored;
    return i >= 0 ? data_.fields[i].name : name;
}

void ParadoxTable::requireActive() const
{
    if (!active())
        throw ParadoxError("Cannot perform this operation on a closed table.");
}

void ParadoxTable::requireBrowse() const
{
    requireActive();
    if (state_ != State::Browse)
        throw ParadoxError("Table is not in browse mode.");
}

void ParadoxTable::setCurrent(int index)
{
    if (view_.isEmpty()) {
        current_ = -1;
        bof_ = eof_ = true;
    } else {
        // A place beyond either end becomes the nearest row: 7 in a view of 5 rows gives 4. The
        // callers set bof_ and eof_ to suit their own move.
        current_ = std::clamp(index, 0, int(view_.size()) - 1);
    }
    notify();
}

void ParadoxTable::first()
{
    requireActive();
    // Moving the cursor drops an edit under way instead of posting it; last() and moveBy() do the
    // same.
    if (state_ != State::Browse)
        cancel();
    setCurrent(0);
    bof_ = true;
    eof_ = view_.isEmpty();
}

void ParadoxTable::last()
{
    requireActive();
    if (state_ != State::Browse)
        cancel();
    setCurrent(int(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.isEmpty();
}

void ParadoxTable::next()
{
    moveBy(1);
}

void ParadoxTable::prior()
{
    moveBy(-1);
}

int ParadoxTable::moveBy(int distance)
{
    requireActive();
    if (state_ != State::Browse)
        cancel();
    if (view_.isEmpty()) {
        bof_ = eof_ = true;
        return 0;
    }
    const int target = current_ + distance;
    const int before = current_;
    // The flags tell that a move went past an end, not that the cursor stands on the end row. In 5
    // rows, going from 3 to 4 leaves eof_ false, and one more step stays on 4 and sets it.
    bof_ = target < 0;
    eof_ = target >= view_.size();
    current_ = std::clamp(target, 0, int(view_.size()) - 1);
    if (current_ == before && distance != 0) {
        notify();
        return 0;
    }
    notify();
    // The distance really covered: from row 1 of 5 a move by 10 ends on row 4 and returns 3.
    return current_ - before;
}

void ParadoxTable::setRecNo(int recNo)
{
    requireBrowse();
    // Record numbers count from 1 and places in the view from 0; setCurrent() brings numbers out
    // of range back to an end.
    setCurrent(recNo - 1);
    bof_ = eof_ = view_.isEmpty();
}

QVariant ParadoxTable::value(const QString& name) const
{
    requireActive();
    const int i = fieldIndex(name);
    if (i < 0)
        throw ParadoxError("Field '" + name + "' not found.");
    return valueAt(i);
}

QVariant ParadoxTable::valueAt(int i) const
{
    requireActive();
    // During an edit the buffer answers, so that a caller reads back what it has just set, before
    // anything is posted.
    if (state_ == State::Insert || state_ == State::Edit)
        return buffer_.value(i);
    if (current_ < 0)
        return {};
    // For a number without a field, value() gives an invalid QVariant instead of reading past the
    // row.
    return rows_[view_[current_]].values.value(i);
}

QString ParadoxTable::text(const QString& name) const
{
    const QVariant v = value(name);
    if (!v.isValid() || v.isNull())
        return {};
    // Dates are shown day first, so 5 March 2024 reads 05/03/2024; the other types take the text
    // QVariant gives them.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString("dd/MM/yyyy");
    return v.toString();
}

bool ParadoxTable::isNull(const QString& name) const
{
    const QVariant v = value(name);
    return !v.isValid() || v.isNull();
}

void ParadoxTable::setValue(const QString& name, const QVariant& value)
{
    requireActive();
    const int i = fieldIndex(name);
    if (i < 0)
        throw ParadoxError("Field '" + name + "' not found.");
    setValueAt(i, value);
}

void ParadoxTable::setValue(const char* name, const QVariant& value)
{
    requireActive();
    // Only an ASCII name reads the same as Latin-1 and as UTF-8.
    const QLatin1StringView ascii(name);
    // When the name is the one expected next, the value is set without building a QString, which
    // counts when many rows are filled field by field.
    int next = -1;
    if (const QString* spelled = nextSpelling(next);
        spelled && spelled->size() == ascii.size() &&
        std::all_of(ascii.begin(), ascii.end(), [](char c) { return uchar(c) < 0x80; }) && *spelled == ascii) {
        // Moved on so that the guess also holds for the field named after this one.
        lastField_ = next;
        setValueAt(next, value);
        return;
    }
    setValue(QString::fromUtf8(name), value);
}

void ParadoxTable::setValueAt(int i, const QVariant& value)
{
    requireActive();
    if (state_ != State::Insert && state_ != State::Edit)
        throw ParadoxError("Dataset not in edit or insert mode.");
    if (i < 0 || i >= data_.fields.size())
        throw ParadoxError("Field number " + QString::number(i + 1) + " not found.");
    QVariant v = value;
    // A null value goes into the buffer for any field type without conversion; whether the field
    // may stay empty is asked in post().
    if (v.isValid() && !v.isNull()) {
        const FieldDef& f = data_.fields[i];
        bool ok = true;
        switch (f.type) {
        case FieldType::Alpha:
            // A text that fits is kept as it is, as left() would give it.
            if (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->size() <= f.size)
                break;
            // A text too long for the field is cut without an error: ABCD in a field of size 3
            // becomes ABC.
            v = v.toString().left(f.size);
            break;
        case FieldType::Memo:
            if (v.typeId() != QMetaType::QString)
                v = v.toString();
            break;
        case FieldType::Short:
        case FieldType::Long:
        case FieldType::AutoInc: {
            // An int is the number its text reads back to.
            if (v.typeId() == QMetaType::Int)
                break;
            const QString s = v.toString().trimmed();
            // Blank text empties the field, while text that is no whole number, such as 12a or
            // 1.5, leaves ok false and is refused below.
            v = s.isEmpty() ? QVariant() : QVariant(s.toInt(&ok));
            break;
        }
        case FieldType::Number:
        case FieldType::Currency:
            // A finite double is kept as it is: its text reads back to it.
            if (v.typeId() == QMetaType::Double && std::isfinite(v.toDouble()))
                break;
            // A decimal comma is accepted, so 1,5 gives 1.5. With a thousands point as well,
            // 1.234,5 becomes 1.234.5 and is refused, and so is blank text, unlike in the
            // whole-number fields.
            v = v.toString().trimmed().replace(',', '.').toDouble(&ok);
            break;
        case FieldType::Date:
            if (v.typeId() == QMetaType::QDateTime)
                v = v.toDateTime().date();
            ok = v.toDate().isValid();
            v = v.toDate();
            break;
        case FieldType::Timestamp:
            // A plain date becomes midnight of that day.
            if (v.typeId() == QMetaType::QDate)
                v = QDateTime(v.toDate(), QTime(0, 0));
            v = v.toDateTime();
            ok = v.toDateTime().isValid();
            break;
        case FieldType::Time:
            v = v.toTime();
            ok = v.toTime().isValid();
            break;
        case FieldType::Logical:
            v = v.toBool();
            break;
        }
        // Thrown before the buffer is touched, so the field keeps its earlier value and the edit
        // goes on.
        if (!ok)
            throw ParadoxError("'" + value.toString() + "' is not a valid value for field " + f.name + ".");
    }
    buffer_[i] = std::move(v);
    notify();
}

void ParadoxTable::append()
{
    requireActive();
    if (state_ != State::Browse)
        cancel();
    // One null value per field. The new row enters rows_ only at post(), and current_ stays where
    // it is, so cancel() returns to the same row.
    buffer_ = Row(data_.fields.size());
    state_ = State::Insert;
    notify();
}

void ParadoxTable::edit()
{
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    // With no row under the cursor there is nothing to edit, and an insert is started instead.
    if (current_ < 0) {
        append();
        return;
    }
    buffer_ = rows_[view_[current_]].values;
    // The original values find the row again if the file is read anew before the post; the id and
    // position below serve when it is not.
    original_ = buffer_;
    editId_ = rows_[view_[current_]].id;
    editPos_ = view_[current_];
    state_ = State::Edit;
    notify();
}

void ParadoxTable::cancel()
{
    requireActive();
    if (state_ == State::Browse)
        return;
    state_ = State::Browse;
    buffer_.clear();
    notify();
}

int ParadoxTable::findEntry(const Row& original) const
{
    if (data_.keyFieldCount > 0) {
        // With a key, the row is found by its key alone, and differences in the other fields do
        // not count.
        const int at = keyPosition(original);
        return keyTaken(at, original) ? at : -1;
    }
    for (int i = 0; i < rows_.size(); ++i)
        if (sameRow(rows_[i].values, original))
            return i;
    return -1;
}

const QList<int>& ParadoxTable::keyPositions() const
{
    // Asked at every post, its own search and check of the key.
    if (keyPositions_.size() != data_.keyFieldCount) {
        // The key is made of the leading fields, so the list reads 0, 1 and so on, and its length
        // alone tells whether it still fits.
        keyPositions_.clear();
        for (int i = 0; i < data_.keyFieldCount; ++i)
            keyPositions_.append(i);
    }
    return keyPositions_;
}

// Gives the first position whose key is not below the one asked for, which needs rows_ in key
// order. With keys 2, 5 and 9, key 5 gives 1, key 6 gives 2 and key 10 gives 3, the end of the
// list.
int ParadoxTable::keyPosition(const Row& values) const
{
    const QList<int>& keys = keyPositions();
    // A key of one whole number (a code), the usual one: each row's key is
    // read where it lies at each step, the general comparison taking any
    // row whose key is not an int.
    int key = 0;
    if (keys.size() == 1 && !values.isEmpty() && heldInt(values[0], key)) {
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), key, [&](const Entry& e, int k) {
            int held = 0;
            if (!e.values.isEmpty() && heldInt(e.values[0], held))
                return held < k;
            // This comparison must order rows as the one of whole numbers does, or the binary
            // search would go astray in a list that needs both.
            return compareRows(e.values, values, keys, false) < 0;
        });
        return int(at - rows_.begin());
    }
    // Rows numbered as they are added go after the last one: one comparison.
    if (!rows_.isEmpty() && compareRows(rows_.last().values, values, keys, false) < 0)
        return int(rows_.size());
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), values, [&](const Entry& e, const Row& v) {
        return compareRows(e.values, v, keys, false) < 0;
    });
    return int(at - rows_.begin());
}

// The position must come from keyPosition() for the same values: a row with that key, if there is
// one, stands exactly there.
bool ParadoxTable::keyTaken(int position, const Row& values) const
{
    const QList<int>& keys = keyPositions();
    return position < rows_.size() && compareRows(rows_[position].values, values, keys, false) == 0;
}

void ParadoxTable::insertEntry(int position, Entry entry)
{
    // In the back half the list's own insert has the fewer rows to move. At position 100 of 1000
    // the way below moves 100 rows instead of 900.
    if (position == 0 || position >= rows_.size() / 2) {
        rows_.insert(position, std::move(entry));
        return;
    }
    // Put in front, where the list keeps room as it does at its end, then
    // moved to its place with the rows before it moving one place up, as
    // bytes, as the list's own insert moves the rows after it.
    rows_.prepend(std::move(entry));
    Entry* const d = rows_.data();
    // Raw bytes, so that no constructor or destructor of Entry runs: the entries change their
    // place and are neither copied nor destroyed. This needs an Entry that does not depend on its
    // own address.
    alignas(Entry) unsigned char placed[sizeof(Entry)];
    std::memcpy(placed, static_cast<void*>(d), sizeof(Entry));
    // With rows A to E and X for position 1, the list now reads X A B C D E; A moves to the front
    // and X is put behind it, giving A X B C D E.
    std::memmove(static_cast<void*>(d), static_cast<const void*>(d + 1), sizeof(Entry) * std::size_t(position));
    std::memcpy(static_cast<void*>(d + position), placed, sizeof(Entry));
}

int ParadoxTable::editedPosition() const
{
    // The position noted by edit() is trusted only while the row there still has the noted id;
    // otherwise all rows are searched.
    if (editPos_ >= 0 && editPos_ < rows_.size() && rows_[editPos_].id == editId_)
        return editPos_;
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == editId_)
            return i;
    return -1;
}

int ParadoxTable::highestAutoInc(int field)
{
    const auto it = autoIncHigh_.constFind(field);
    if (it != autoIncHigh_.constEnd())
        return it.value();
    // Starting from 0 makes 1 the first number in an empty table.
    int highest = 0;
    for (const Entry& e : rows_)
        highest = std::max(highest, e.values[field].toInt());
    // Remembered per field, so that a run of inserts scans the rows once; post() keeps it current,
    // and a load, a deletion or a rollback clears it.
    autoIncHigh_.insert(field, highest);
    return highest;
}

void ParadoxTable::post()
{
    requireActive();
    if (state_ == State::Browse)
        return;
    // Checked before anything changes: after the error the table is still in its edit with the
    // buffer intact, so the caller can fill the field and post again. AutoInc fields are left out,
    // as an insert numbers them below.
    for (int i = 0; i < data_.fields.size(); ++i) {
        const FieldDef& f = data_.fields[i];
        if (f.required && f.type != FieldType::AutoInc && (!buffer_[i].isValid() || buffer_[i].isNull()))
            throw ParadoxError("Field value required.\nField: " + f.name);
    }
    // The row goes in its place among rows kept in key order: no copy or
    // sort of the table per row. What is changed in rows_ is put back when
    // the key is taken or the file cannot be written.
    const bool keyed = data_.keyFieldCount > 0;
    const QList<int>& keys = keyPositions();
    const bool inserting = state_ == State::Insert;
    bool reloaded = false;
    quint64 id = 0;
    int at = -1;      // where the row stood in rows_ (an edit)
    int placed = -1;  // where the row now stands in rows_
    Entry old;
    if (inserting) {
        // The file is looked at first, so that the new number and the key check take in rows that
        // others have added.
        reloaded = reloadIfChanged();
        for (int i = 0; i < data_.fields.size(); ++i) {
            // A number the caller has set is kept; only an empty field gets the next one.
            if (data_.fields[i].type != FieldType::AutoInc || (buffer_[i].isValid() && !buffer_[i].isNull()))
                continue;
            buffer_[i] = highestAutoInc(i) + 1;
        }
        placed = keyed ? keyPosition(buffer_) : int(rows_.size());
        if (keyed && keyTaken(placed, buffer_))
            throw ParadoxError("Key violation.");
        id = nextId_++;
        insertEntry(placed, Entry{id, buffer_});
    } else {
        reloaded = reloadIfChanged();
        // After a reload the ids are new, and the row is sought by the values it had when the edit
        // began.
        at = reloaded ? findEntry(original_) : editedPosition();
        if (at < 0)
            throw ParadoxError("Record has been changed or deleted by another user.");
        old = rows_[at];
        id = old.id;
        // A row whose key stays, with no other row of that key beside it,
        // keeps its place: the search for its place would find it there.
        const bool stays =
            !keyed || (compareRows(old.values, buffer_, keys, false) == 0 &&
                       (at == 0 || compareRows(rows_[at - 1].values, buffer_, keys, false) != 0) &&
                       (at + 1 >= rows_.size() || compareRows(rows_[at + 1].values, buffer_, keys, false) != 0));
        if (stays) {
            rows_[at].values = buffer_;
            placed = at;
        } else {
            // Taken out before the search, so that the row does not meet its own old key.
            rows_.removeAt(at);
            placed = keyPosition(buffer_);
            if (keyTaken(placed, buffer_)) {
                // Put back where it stood, so that the refusal leaves rows_ unchanged.
                rows_.insert(at, old);
                throw ParadoxError("Key violation.");
            }
            insertEntry(placed, Entry{id, buffer_});
        }
    }
    try {
        persist(rows_);
    } catch (...) {
        if (inserting) {
            rows_.removeAt(placed);
        } else if (placed == at) {
            // Equal positions also arise when the row was taken out and landed on its old place;
            // one assignment undoes either case.
            rows_[at] = old;
        } else {
            // Undone in reverse: a row moved from 5 to 2 is removed at 2 first, and then position
            // 5 is again the one it had.
            rows_.removeAt(placed);
            rows_.insert(at, old);
        }
        throw;
    }
    // Copied for the savepoint only once the write has gone through. A new row needs no copy,
    // since a rollback drops it by its id.
    if (!inserting)
        keepBefore(old);
    // Keeps the highest numbers in step with the row: inserting 8 over a highest of 7 makes it 8,
    // and editing the row that held 8 down to 3 drops the entry.
    for (auto it = autoIncHigh_.isEmpty() ? autoIncHigh_.end() : autoIncHigh_.begin(); it != autoIncHigh_.end();) {
        const int now = buffer_[it.key()].toInt();
        if (now >= it.value()) {
            it.value() = now;
        } else if (!inserting && old.values[it.key()].toInt() == it.value()) {
            // The highest went down: found again at the next insert.
            it = autoIncHigh_.erase(it);
            continue;
        }
        ++it;
    }
    state_ = State::Browse;
    // buffer_ is cleared before the locate hashes are mended, and these still need the new values.
    const Row posted = buffer_;
    buffer_.clear();
    if (!reloaded && !inserting && placed == at) {
        // An edit that keeps the row's place and the fields of the order in
        // use keeps the view as it is, ranges included.
        const QList<int> positions = indexNumber_ < 0 ? keys : currentPositions();
        const bool ci = currentCaseInsensitive();
        // view_[current_] must name the edited row itself; only then can the cursor stay without a
        // search.
        if (compareRows(old.values, posted, positions, ci) == 0 && current_ >= 0 && current_ < view_.size() &&
            view_[current_] == at) {
            locateEdited(current_, old.values, posted);
            bof_ = eof_ = false;
            setCurrent(current_);
            return;
        }
    }
    // In the primary order without a range the view holds every row where it
    // stands, so it grows by one and the cursor goes to the row's place: no
    // sort or search of the whole table at each post of a bulk copy.
    if (indexNumber_ < 0 && !rangeSet_) {
        // The view counts as whole when it had one place for each row before this post. Otherwise
        // it is filled again with 0, 1, 2 and so on.
        const bool wasWhole = !reloaded && view_.size() == rows_.size() - (inserting ? 1 : 0);
        if (!wasWhole) {
            view_.resize(rows_.size());
            for (int i = 0; i < view_.size(); ++i)
                view_[i] = i;
            rebuildLocateIndexes();
        } else if (inserting) {
            // In this order view_ reads 0, 1, 2 and so on, so a row put in anywhere only adds the
            // next number at the end; view_[placed] names the new row already.
            view_.append(int(view_.size()));
            if (placed == rows_.size() - 1)
                locateAppended(placed);
            else
                locateInserted(placed);  // the rows after it moved one place
        } else if (placed != at) {
            // The rows between the old and the new place have all shifted, so the hashes are built
            // anew at the next locate().
            rebuildLocateIndexes();
        } else {
            locateEdited(placed, old.values, posted);
        }
        bof_ = eof_ = false;
        setCurrent(placed);
        return;
    }
    // In a secondary order or under a range the row's place has to be worked out again. If the
    // range now leaves the row out, the cursor goes to the first one.
    rebuildView(id);
}

void ParadoxTable::deleteRecord()
{
    requireActive();
    // A new row that was not posted is in no list yet, so dropping the buffer is all there is to
    // delete.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    if (current_ < 0)
        throw ParadoxError("Cannot perform this operation on an empty dataset.");
    // The row is remembered by its values because a reload would change its id and position.
    const Row original = rows_[view_[current_]].values;
    const int position = current_;
    reloadIfChanged();
    const int at = findEntry(original);
    if (at < 0)
        throw ParadoxError("Record has been changed or deleted by another user.");
    const Entry removed = rows_.takeAt(at);
    try {
        persist(rows_);
    } catch (...) {
        rows_.insert(at, removed);
        throw;
    }
    keepBefore(removed);
    // The removed row may have held a highest number, so these are found again at the next insert.
    autoIncHigh_.clear();
    rebuildView(0);
    // The cursor keeps its place and so stands on the row that followed. After the last of 5 rows
    // is deleted, place 4 becomes 3.
    setCurrent(position);
}

void ParadoxTable::sortByKey(QList<Entry>& rows) const
{
    // Without a key the rows stay in the order in which they were added.
    if (data_.keyFieldCount <= 0)
        return;
    const QList<int>& keys = keyPositions();
    std::stable_sort(rows.begin(), rows.end(), [&](const Entry& a, const Entry& b) {
        return compareRows(a.values, b.values, keys, false) < 0;
    });
}

void ParadoxTable::checkKeys(const QList<Entry>& rows) const
{
    if (data_.keyFieldCount <= 0)
        return;
    const QList<int>& keys = keyPositions();
    // Compares neighbours only, so the rows must have been put in key order before.
    for (int i = 1; i < rows.size(); ++i)
        if (compareRows(rows[i - 1].values, rows[i].values, keys, false) == 0)
            throw ParadoxError("Key violation.");
}

void ParadoxTable::flush()
{
    if (!dirty_ || !active())
        return;
    const bool deferred = deferWrites_;
    // Switched off for this one call, or persist() would merely mark the table dirty again.
    deferWrites_ = false;
    dirty_ = false;
    try {
        persist(rows_);
    } catch (...) {
        // Both marks are put back, so the rows still count as unwritten and a later flush() tries
        // again.
        dirty_ = true;
        deferWrites_ = deferred;
        throw;
    }
    deferWrites_ = deferred;
}

int ParadoxTable::savepoint()
{
    requireActive();
    // No row is copied here. nextId_ divides the rows that exist now from those added later, and
    // keepBefore() stores a row's old form when it is first changed or removed.
    savepoints_.push_back(SavepointLevel{nextId_, dirty_, data_.keyFieldCount, {}});
    return int(savepoints_.size()) - 1;
}

void ParadoxTable::keepBefore(const Entry& entry)
{
    if (savepoints_.empty())
        return;
    // Only the newest savepoint takes copies; rollbackTo() and releaseSavepoint() bring the levels
    // together.
    SavepointLevel& level = savepoints_.back();
    // The first copy stands, as it shows the row as it was at the savepoint. With nextId 10, row 4
    // changed twice keeps its first form, and row 12, added since, is not kept.
    if (entry.id < level.nextId && !level.before.contains(entry.id))
        level.before.insert(entry.id, entry);
}

void ParadoxTable::rollbackTo(int savepoint)
{
    requireActive();
    if (savepoint < 0 || savepoint >= int(savepoints_.size()))
        throw ParadoxError(QStringLiteral("No such savepoint."));
    if (state_ != State::Browse)
        cancel();
    const SavepointLevel& level = savepoints_[std::size_t(savepoint)];
    // The rows as they were then: a later savepoint's copy of a row stands
    // for one unchanged until that savepoint; rows added since go.
    QHash<quint64, Entry> before = level.before;
    // Gone through from older to newer, with ids already held passed over, so that the oldest form
    // of each row wins.
    for (std::size_t j = std::size_t(savepoint) + 1; j < savepoints_.size(); ++j)
        for (auto it = savepoints_[j].before.cbegin(); it != savepoints_[j].before.cend(); ++it)
            if (it.key() < level.nextId && !before.contains(it.key()))
                before.insert(it.key(), it.value());
    QList<Entry> rows;
    rows.reserve(rows_.size() + before.size());
    // Rows without a copy have not changed since the savepoint and are taken over as they stand.
    for (const Entry& e : std::as_const(rows_))
        if (e.id < level.nextId && !before.contains(e.id))
            rows.append(e);
    // Rows stand in key order (equal keys as read, by id), or as added: the
    // rows kept are in that order already, unless the key changed since.
    QList<int> keys;
    for (int i = 0; i < level.keyFieldCount; ++i)
        keys.append(i);
    const auto order = [&](const Entry& x, const Entry& y) {
        const int c = compareRows(x.values, y.values, keys, false);
        return c != 0 ? c < 0 : x.id < y.id;
    };
    const qsizetype kept = rows.size();
    for (const Entry& e : std::as_const(before))
        rows.append(e);
    if (level.keyFieldCount == data_.keyFieldCount) {
        // Only the rows put back need sorting; the others are in order, so a merge finishes the
        // list.
        std::sort(rows.begin() + kept, rows.end(), order);
        std::inplace_merge(rows.begin(), rows.begin() + kept, rows.end(), order);
    } else {
        std::sort(rows.begin(), rows.end(), order);
    }
    rows_ = rows;
    nextId_ = level.nextId;
    dirty_ = level.dirty;
    // Later savepoints go, while this one stays with no copies and can be rolled back to again.
    savepoints_.resize(std::size_t(savepoint) + 1);
    savepoints_.back().before.clear();
    autoIncHigh_.clear();
    rebuildView(0);
    first();
    notify();
}

// Gives up this savepoint and all later ones. The rows stay as they are now; only the means of
// going back is passed down or dropped.
void ParadoxTable::releaseSavepoint(int savepoint)
{
    if (savepoint < 0 || savepoint >= int(savepoints_.size()))
        throw ParadoxError(QStringLiteral("No such savepoint."));
    // Each copy goes down to the savepoint before, for rows it does not
    // hold yet and that were there when it was taken.
    while (int(savepoints_.size()) > savepoint) {
        SavepointLevel last = std::move(savepoints_.back());
        savepoints_.pop_back();
        // No earlier savepoint is left that could need the copies.
        if (savepoints_.empty())
            break;
        SavepointLevel& below = savepoints_.back();
        for (auto it = last.before.cbegin(); it != last.before.cend(); ++it)
            if (it.key() < below.nextId && !below.before.contains(it.key()))
                below.before.insert(it.key(), it.value());
    }
}

StagedTable ParadoxTable::stageWrite(ParadoxJournal& journal, const std::function<void(const QString&)>& beforeFile)
{
    requireActive();
    QList<QList<int>> orders;
    const TableData out = toWrite(rows_, orders);
    // Writes the rows beside the table and leaves its own files alone. The caller commits the
    // journal and then calls putStagedInPlace(), so that several tables can share one journal.
    return stageTable(filePath(), out, journal, beforeFile, orders);
}

void ParadoxTable::putStagedInPlace(const StagedTable& staged, const std::function<void(const QString&)>& beforeFile)
{
    requireActive();
    const QString path = filePath();
    // The new data file is locked before it takes the old one's name, so
    // that nobody finds the table free in between.
    ParadoxLock nova;
    nova.acquire(staged.stagedDataFile, true);
    putInPlace(staged.moves, staged.removals, beforeFile);
    // The lock held until now sits on the file that has just been replaced. Taking over the new
    // file's lock keeps the table held under its name without a gap.
    lock_.takeOver(nova, path);
    dirty_ = false;
    // Notes the new file's size and time, so that the next reloadIfChanged() does not take this
    // table's own write for somebody else's.
    noteLoaded(path);
}

void ParadoxTable::persist(const QList<Entry>& rows)
{
    if (deferWrites_ && lock_.exclusive() && state_ != State::Inactive) {
        // Written by flush(): nobody else can read the table meanwhile.
        dirty_ = true;
        return;
    }
    QList<QList<int>> orders;
    const TableData out = toWrite(rows, orders);
    if (lock_.exclusive() && state_ != State::Inactive) {
        // Nobody else has the table open: its new files go beside its own
        // under a journal and replace them together, so that a program
        // stopped at any step leaves the table as it was or as written.
        const QString pasta = QFileInfo(filePath()).absolutePath();
        ParadoxJournal journal(pasta);
        const StagedTable staged = stageTable(filePath(), out, journal, {}, orders);
        // The order matters: the files are complete, then the journal is committed, then the moves
        // are made and synced, and the journal goes last.
        journal.commit(staged.moves, staged.removals);
        putStagedInPlace(staged);
        ParadoxJournal::syncPath(pasta, true);
        journal.finish();
        return;
    }
    // Reached under a shared lock, and by addIndex() on a closed table, whose state is still
    // inactive; no journal is started here.
    writeTable(filePath(), out, orders);
    noteLoaded(filePath());
}

TableData ParadoxTable::toWrite(const QList<Entry>& rows, QList<QList<int>>& orders)
{
    // The rows are taken from the argument and not from rows_, since addIndex() and
    // regenerateIndexes() write a list that is not yet the table's own.
    TableData out;
    out.fields = data_.fields;
    out.keyFieldCount = data_.keyFieldCount;
    out.primaryIndexName = data_.primaryIndexName;
    out.secondary = data_.secondary;
    out.rows.reserve(rows.size());
    for (const Entry& e : rows)
        out.rows.append(e.values);
    // Where each row of the last write stands now: rows kept since keep
    // their order among themselves, whatever was put in between.
    QList<int> now(writtenIds_.size(), -1);
    qsizetype j = 0;
    for (int i = 0; i < rows.size() && j < writtenIds_.size(); ++i) {
        const quint64 id = rows[i].id;
        // Ids from writtenNextId_ up were given after the last write, so that write has no place
        // for them.
        if (id >= writtenNextId_)
            continue;
        // Both lists are walked once, side by side. With ids 1, 2, 3 written and 1, 7, 3 standing
        // now, the places become 0, -1, 2: row 2 is gone and 7 is new.
        while (j < writtenIds_.size() && writtenIds_[j] != id)
            ++j;
        if (j < writtenIds_.size())
            now[j++] = i;
    }
    // The earlier orders are of use only while there are as many of them as indexes; otherwise
    // each index starts with an empty guess.
    const bool known = writtenOrders_.size() == out.secondary.size();
    for (int k = 0; k < out.secondary.size(); ++k) {
        QList<int> guess;
        if (known) {
            guess.reserve(writtenOrders_[k].size());
            // The old index order carried over to the rows' present places, without those that are
            // gone.
            for (int p : std::as_const(writtenOrders_[k]))
                if (now[p] >= 0)
                    guess.append(now[p]);
        }
        orders.append(secondaryOrder(out, k, guess));
    }
    // Remembered together with the orders, as the starting point of the next write.
    writtenIds_.clear();
    writtenIds_.reserve(rows.size());
    for (const Entry& e : rows)
        writtenIds_.append(e.id);
    writtenNextId_ = nextId_;
    writtenOrders_ = orders;
    return out;
}

QList<int> ParadoxTable::positionsOf(const QStringList& names) const
{
    QList<int> out;
    for (const QString& n : names) {
        const int i = fieldIndex(n);
        if (i < 0)
            throw ParadoxError("Field '" + n + "' not found.");
        out.append(i);
    }
    return out;
}

QList<int> ParadoxTable::currentPositions() const
{
    return positionsOf(currentIndexFields());
}

bool ParadoxTable::currentCaseInsensitive() const
{
    // Only a secondary index can ignore case; the primary order does not.
    return indexNumber_ >= 0 && data_.secondary[indexNumber_].caseInsensitive;
}

QStringList ParadoxTable::currentIndexFields() const
{
    if (indexNumber_ >= 0)
        return data_.secondary[indexNumber_].fields;
    QStringList keys;
    for (int i = 0; i < std::min<qsizetype>(data_.keyFieldCount, data_.fields.size()); ++i)
        keys.append(data_.fields[i].name);
    return keys;
}

void ParadoxTable::rebuildView(quint64 keepId)
{
    QList<int> order(rows_.size());
    for (int i = 0; i < rows_.size(); ++i)
        order[i] = i;
    const QList<int> positions = currentPositions();
    const bool ci = currentCaseInsensitive();
    // rows_ stands in key order already, so only a secondary index needs a sort. It is stable, so
    // rows with equal index values stay in key order.
    if (indexNumber_ >= 0)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compareRows(rows_[a].values, rows_[b].values, positions, ci) < 0;
        });
    view_.clear();
    for (int r : order) {
        if (rangeSet_) {
            bool inside = true;
            // Each field is held against its own bounds. From 1;5 to 3;9 the row 2;3 stays out
            // because of its second field. A field without a bound on one side is open there.
            for (int k = 0; k < positions.size() && inside; ++k) {
                const QVariant& v = rows_[r].values[positions[k]];
                if (k < rangeFrom_.size() && compareValues(v, rangeFrom_[k], ci) < 0)
                    inside = false;
                if (k < rangeTo_.size() && compareValues(v, rangeTo_[k], ci) > 0)
                    inside = false;
            }
            if (!inside)
                continue;
        }
        view_.append(r);
    }
    // Stays 0, the first row, when the row to keep is gone or outside the range.
    int at = 0;
    for (int i = 0; i < view_.size(); ++i)
        if (rows_[view_[i]].id == keepId)
            at = i;
    setCurrent(at);
    bof_ = eof_ = view_.isEmpty();
    // The locate hashes follow the view.
    rebuildLocateIndexes();
}

void ParadoxTable::rebuildLocateIndexes()
{
    for (LocateHash& hash : locateIndex_) {
        // Only marked here; the hash is filled at the next locate() that needs it, so several
        // rebuilds in a row cost one filling at most.
        hash.stale = true;
        hash.first.clear();
    }
}

void ParadoxTable::locateAppended(int viewPosition)
{
    // The last position: a key already there keeps its earlier one. (An
    // empty hash still walks its buckets to find it has nothing.)
    if (locateIndex_.isEmpty())
        return;
    const Row& row = rows_[view_[viewPosition]].values;
    for (LocateHash& hash : locateIndex_) {
        if (hash.stale)
            continue;
        const QString key = locateKey(row, hash.positions, hash.caseInsensitive);
        if (!hash.first.contains(key))
            hash.first.insert(key, viewPosition);
    }
}

void ParadoxTable::locateInserted(int viewPosition)
{
    // Moving the positions on costs a pass over the hash's numbers, where
    // building it again at the next locate would make every row's key anew:
    // a table filled in key order's middle (the month's balances) would pay
    // that at every new row.
    if (locateIndex_.isEmpty())
        return;
    const Row& row = rows_[view_[viewPosition]].values;
    for (LocateHash& hash : locateIndex_) {
        if (hash.stale)
            continue;
        // Every row from the new one's place on has moved by one, so the positions from there on
        // follow.
        for (auto it = hash.first.begin(); it != hash.first.end(); ++it)
            if (it.value() >= viewPosition)
                ++it.value();
        // A key already there keeps its first place: its own, when it stands
        // before the new row.
        const QString key = locateKey(row, hash.positions, hash.caseInsensitive);
        // Say key B stood first at 2 and a new row with key B goes in at 1: the pass above makes
        // it 3, and here it becomes 1.
        const auto at = hash.first.find(key);
        if (at == hash.first.end())
            hash.first.insert(key, viewPosition);
        else if (at.value() > viewPosition)
            at.value() = viewPosition;
    }
}

void ParadoxTable::locateEdited(int viewPosition, const Row& before, const Row& after)
{
    if (locateIndex_.isEmpty())
        return;
    for (LocateHash& hash : locateIndex_) {
        if (hash.stale)
            continue;
        // The values are compared first, since making the two key texts costs more and most edits
        // leave the searched fields alone.
        bool same = true;
        for (int p : hash.positions)
            same = same && before[p] == after[p];
        if (same)
            continue;
        const QString was = locateKey(before, hash.positions, hash.caseInsensitive);
        const QString now = locateKey(after, hash.positions, hash.caseInsensitive);
        // Values can differ and still give one key: Ana and ANA are the same where case is
        // ignored.
        if (was == now)
            continue;
        // The old key's next row is not known here.
        if (hash.first.value(was, -1) == viewPosition) {
            hash.stale = true;
            hash.first.clear();
            continue;
        }
        // The old key's entry names an earlier row and stays right. The new key takes this row
        // only if it has none yet or a later one.
        const auto it = hash.first.find(now);
        if (it == hash.first.end())
            hash.first.insert(now, viewPosition);
        else if (it.value() > viewPosition)
            it.value() = viewPosition;
    }
}

QList<IndexDef> ParadoxTable::indexDefs() const
{
    QList<IndexDef> out;
    // The primary index comes first in the list, which setIndexFieldNames() relies on.
    if (data_.keyFieldCount > 0) {
        IndexDef primary;
        primary.name = data_.primaryIndexName;
        primary.primary = true;
        for (int i = 0; i < data_.keyFieldCount; ++i)
            primary.fields.append(data_.fields[i].name);
        out.append(primary);
    }
    out.append(data_.secondary);
    return out;
}

QStringList ParadoxTable::indexNames() const
{
    QStringList out;
    for (const IndexDef& d : indexDefs())
        out.append(d.name);
    return out;
}

void ParadoxTable::addIndex(const IndexDef& index)
{
    const bool wasActive = active();
    if (wasActive) {
        requireBrowse();
        // Adding an index writes the table's files, so nobody else may have it open, whatever mode
        // this table was opened in.
        lock_.makeExclusive();
    } else {
        lock_.acquire(filePath(), true);
    }
    try {
        if (!wasActive)
            load();
        else
            reloadIfChanged();
        const QList<int> positions = positionsOf(index.fields);
        if (index.fields.isEmpty())
            throw ParadoxError("Index " + index.name + " has no fields.");
        // Saved so that a failed sort, key check or write can put the definitions back.
        TableData saved = data_;
        // Sorted and checked on a copy: rows_ keeps the old order until the write has succeeded.
        QList<Entry> rows = rows_;
        if (index.primary) {
            for (int i = 0; i < positions.size(); ++i)
                if (positions[i] != i)
                    throw ParadoxError("Index " + index.name +
                                       ": the fields of a primary index must be the first "
                                       "fields of the table.");
            data_.keyFieldCount = int(positions.size());
            data_.primaryIndexName = index.name;
        } else {
            for (int i = 0; i < data_.secondary.size(); ++i)
                if (data_.secondary[i].name.compare(index.name, Qt::CaseInsensitive) == 0)
                    data_.secondary.removeAt(i--);
            IndexDef def = index;
            def.fields.clear();
            for (int p : positions)
                def.fields.append(data_.fields[p].name);
            data_.secondary.append(def);
        }
        try {
            // A new primary index may ask for another order of rows, and existing rows may turn
            // out to share a key.
            sortByKey(rows);
            checkKeys(rows);
            persist(rows);
        } catch (...) {
            data_ = saved;
            forgetFieldNames();
            throw;
        }
        rows_ = rows;
    } catch (...) {
        if (!wasActive)
            lock_.release();
        else if (!exclusive_)
            lock_.acquire(filePath(), false);
        throw;
    }
    if (!wasActive) {
        lock_.release();
        // The rows of a closed table were read for this call alone.
        rows_.clear();
    } else {
        // The exclusive lock was only for the write; a table opened shared goes back to a shared
        // one.
        if (!exclusive_)
            lock_.acquire(filePath(), false);
        rebuildView(current_ >= 0 ? rows_.value(view_.value(current_)).id : 0);
    }
}

void ParadoxTable::clearIndexes()
{
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    // Forgets the order chosen for the next open; the indexes of the table itself stay.
    indexName_.clear();
    indexFieldNames_.clear();
    indexNumber_ = -1;
}

void ParadoxTable::regenerateIndexes()
{
    requireBrowse();
    // The caller must hold the table exclusively beforehand; the lock is not raised here.
    if (!lock_.exclusive())
        throw ParadoxError("Table is busy.\nTable: " + filePath());
    reloadIfChanged();
    // A copy again, so that a key violation leaves rows_ as it was.
    QList<Entry> rows = rows_;
    sortByKey(rows);
    checkKeys(rows);
    persist(rows);
    rows_ = rows;
    rebuildView(0);
}

void ParadoxTable::setIndexName(const QString& name)
{
    const QString wanted = name.trimmed();
    if (!active()) {
        // A closed table has no definitions to check the name against, so open() does that. The
        // name and the field list shut each other out, and setting one clears the other.
        indexName_ = wanted;
        indexFieldNames_.clear();
        return;
    }
    // -2 means not found yet, -1 the primary order, and 0 and up a place in data_.secondary. An
    // empty name means the primary order, even in a table without a key.
    int number = -2;
    if (wanted.isEmpty() ||
        (data_.keyFieldCount > 0 && wanted.compare(data_.primaryIndexName, Qt::CaseInsensitive) == 0))
        number = -1;
    for (int i = 0; i < data_.secondary.size() && number == -2; ++i)
        if (data_.secondary[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            number = i;
    if (number == -2)
        throw ParadoxError("Index does not exist.\nIndex: " + wanted);
    if (number == indexNumber_) {
        // The same order: the range stays.
        indexName_ = number >= 0 ? data_.secondary[number].name : wanted;
        indexFieldNames_.clear();
        return;
    }
    // The cursor stays on the same row while the order around it changes.
    const quint64 keep = current_ >= 0 ? rows_[view_[current_]].id : 0;
    indexNumber_ = number;
    indexName_ = number >= 0 ? data_.secondary[number].name : wanted;
    indexFieldNames_.clear();
    // The bounds were meant for the fields of the old order and would be held against the wrong
    // ones.
    rangeSet_ = false;
    rebuildView(keep);
}

void ParadoxTable::setIndexFieldNames(const QString& fields)
{
    const QStringList wanted = splitFieldList(fields);
    if (!active()) {
        indexFieldNames_ = wanted.join(';');
        indexName_.clear();
        return;
    }
    // The lists must agree in length and order: A alone does not find an index on A and B, nor
    // does B;A.
    auto matches = [&](const QStringList& have) {
        if (have.size() != wanted.size())
            return false;
        for (int i = 0; i < have.size(); ++i)
            if (have[i].compare(wanted[i], Qt::CaseInsensitive) != 0)
                return false;
        return true;
    };
    int number = -2;
    if (wanted.isEmpty())
        number = -1;
    else if (data_.keyFieldCount > 0 && matches(indexDefs().first().fields))
        number = -1;
    for (int i = 0; i < data_.secondary.size() && number == -2; ++i)
        if (matches(data_.secondary[i].fields))
            number = i;
    if (number == -2)
        throw ParadoxError("Index not found for fields " + fields + ".");
    const quint64 keep = current_ >= 0 ? rows_[view_[current_]].id : 0;
    indexNumber_ = number;
    indexFieldNames_ = wanted.join(';');
    indexName_.clear();
    // Unlike setIndexName(), naming the order already in use drops the range as well.
    rangeSet_ = false;
    rebuildView(keep);
}

bool ParadoxTable::findKey(const QVariantList& key)
{
    requireBrowse();
    const QList<int> positions = currentPositions();
    if (positions.isEmpty())
        throw ParadoxError("No index is active for a key search.");
    const bool ci = currentCaseInsensitive();
    // A short key is compared by the leading fields alone, so the single value 5 finds the first
    // row with 5 in the first field. Surplus values are ignored.
    const int n = std::min<int>(int(key.size()), int(positions.size()));
    for (int i = 0; i < n; ++i) {
        // A key that does not suit the field's type is refused, as the engine does.
        const FieldDef& f = data_.fields[positions[i]];
        if (f.type != FieldType::Alpha && key[i].typeId() == QMetaType::QString) {
            bool ok = true;
            key[i].toString().trimmed().toDouble(&ok);
            if (!ok)
                throw ParadoxError("'" + key[i].toString() + "' is not a valid value for field " + f.name +
                                   ".");
        }
    }
    // Goes through the view in its order, so the first match wins and rows outside the range are
    // not found. On a miss the cursor stays.
    for (int v = 0; v < view_.size(); ++v) {
        const Row& row = rows_[view_[v]].values;
        bool equal = true;
        for (int i = 0; i < n && equal; ++i)
            equal = compareValues(row[positions[i]],
                                  data_.fields[positions[i]].type == FieldType::Alpha
                                      ? key[i]
                                      : QVariant(key[i].toDouble()),
                                  ci) == 0;
        if (equal) {
            setCurrent(v);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

void ParadoxTable::setRange(const QVariantList& from, const QVariantList& to)
{
    requireBrowse();
    rangeSet_ = true;
    // The bounds stand in the order of the current index's fields, the first for its first field.
    // They are kept, so that each later rebuild applies them again.
    rangeFrom_ = from;
    rangeTo_ = to;
    rebuildView(0);
}

void ParadoxTable::cancelRange()
{
    if (!rangeSet_)
        return;
    rangeSet_ = false;
    // The row under the cursor lies in the wider view too, so the cursor can stay on it.
    if (active())
        rebuildView(current_ >= 0 ? rows_[view_[current_]].id : 0);
}

QString ParadoxTable::locateKey(const Row& row, const QList<int>& positions, bool caseInsensitive) const
{
    QString key;
    for (int p : positions) {
        const QString t = row[p].toString();
        // The separator after each field keeps AB and C apart from A and BC. A null value and an
        // empty text give the same key.
        key += (caseInsensitive ? t.toCaseFolded() : t) + QChar(0x1f);
    }
    return key;
}

void ParadoxTable::buildLocateIndex(LocateHash& hash) const
{
    hash.first.clear();
    hash.first.reserve(view_.size());
    // Walked from the end, so that each key keeps its first position.
    for (int v = int(view_.size()) - 1; v >= 0; --v)
        hash.first.insert(locateKey(rows_[view_[v]].values, hash.positions, hash.caseInsensitive), v);
    hash.stale = false;
}

bool ParadoxTable::locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive,
                          bool partialKey)
{
    requireBrowse();
    const QList<int> positions = positionsOf(fields);
    const bool allText = std::all_of(positions.begin(), positions.end(),
                                     [&](int p) { return data_.fields[p].type == FieldType::Alpha; });
    // The wanted row below has one place per field, so a list that names a field twice with
    // different values could not be put in it; it goes to the plain search.
    const bool repeated = QSet<int>(positions.begin(), positions.end()).size() != positions.size();
    if (!partialKey && allText && !repeated && !positions.isEmpty()) {
        QStringList names;
        for (int p : positions)
            names << data_.fields[p].name.toLower();
        // One hash for each list of fields, in the order given, and for each way of treating case.
        const QString fieldList = names.join(QChar(0x1e)) + QChar(0x1e) + (caseInsensitive ? "i" : "s");
        auto found = locateIndex_.find(fieldList);
        // Put in as stale, so that it is filled just below.
        if (found == locateIndex_.end())
            found = locateIndex_.insert(fieldList, LocateHash{positions, caseInsensitive, true, {}});
        if (found->stale)
            buildLocateIndex(*found);
        // As wide as a table row, because locateKey() and compareRows() read the values by field
        // number.
        Row wanted(data_.fields.size());
        for (int i = 0; i < positions.size(); ++i)
            wanted[positions[i]] = values.value(i);
        const auto it = found->first.constFind(locateKey(wanted, positions, caseInsensitive));
        if (it == found->first.constEnd())
            return false;
        setCurrent(it.value());
        bof_ = eof_ = false;
        return true;
    }
    // Numbers on the first fields of the key, in the key's order over every
    // row: the first row that matches is found by a binary search.
    const bool numbers = std::all_of(positions.begin(), positions.end(), [&](int p) {
        switch (data_.fields[p].type) {
        case FieldType::Short:
        case FieldType::Long:
        case FieldType::AutoInc:
        case FieldType::Number:
        case FieldType::Currency:
            return true;
        default:
            return false;
        }
    });
    bool keyPrefix = !positions.isEmpty() && positions.size() <= data_.keyFieldCount;
    // Only the key's leading fields in their own order are sorted for a binary search: fields 0
    // and 1 qualify, field 1 alone does not.
    for (int i = 0; i < positions.size() && keyPrefix; ++i)
        keyPrefix = positions[i] == i;
    // The primary order over all rows makes a position in rows_ also the place in the view, so the
    // result can go straight to setCurrent().
    if (numbers && keyPrefix && indexNumber_ < 0 && !rangeSet_ && view_.size() == rows_.size()) {
        Row wanted(data_.fields.size());
        for (int i = 0; i < positions.size(); ++i)
            wanted[positions[i]] = values.value(i);
        const auto it = std::lower_bound(rows_.cbegin(), rows_.cend(), wanted, [&](const Entry& e, const Row& w) {
            return compareRows(e.values, w, positions, false) < 0;
        });
        // The search gives the first row not below the wanted one, which need not be equal to it.
        if (it == rows_.cend() || compareRows(it->values, wanted, positions, false) != 0)
            return false;
        setCurrent(int(it - rows_.cbegin()));
        bof_ = eof_ = false;
        return true;
    }
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The slow way for everything else: partial keys, mixed field types, dates, and numbers that
    // are not searched along the key.
    for (int v = 0; v < view_.size(); ++v) {
        const Row& row = rows_[view_[v]].values;
        bool equal = true;
        for (int i = 0; i < positions.size() && equal; ++i) {
            const QVariant want = values.value(i);
            const QVariant& have = row[positions[i]];
            if (data_.fields[positions[i]].type == FieldType::Alpha) {
                // Part of a text is enough in the last field alone: Mar finds Maria there, while
                // the fields before it must match whole.
                const QString h = have.toString(), w = want.toString();
                equal =
                    (partialKey && i == positions.size() - 1) ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
            } else {
                equal = compareValues(have, want, false) == 0;
            }
        }
        if (equal) {
            setCurrent(v);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

int ParadoxTable::addListener(std::function<void()> listener)
{
    // The number is the caller's handle for removeListener() and is not given out again.
    const int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void ParadoxTable::removeListener(int id)
{
    listeners_.erase(id);
}

void ParadoxTable::enableControls()
{
    // Calls may be nested: the listeners hear once, when the last enableControls() brings the
    // count to 0. A call too many does nothing.
    if (disabled_ > 0 && --disabled_ == 0)
        notify();
}

void ParadoxTable::notify()
{
    if (disabled_ > 0)
        return;
    // A copy is walked, so that a listener may add or remove listeners while it runs. One removed
    // in this round is still called once more.
    const auto copy = listeners_;
    for (const auto& [id, listener] : copy)
        listener();
}

}  // namespace kv::paradox
