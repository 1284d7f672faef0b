#include "platform/ParadoxTable.h"

#include "platform/ParadoxCompare.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>

namespace kv::paradox {

namespace {

bool sameRow(const Row& a, const Row& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (compareValues(a[i], b[i], false) != 0)
            return false;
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

void ParadoxTable::createTable(int keyFieldCount, const QString& primaryIndexName)
{
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    if (pendingFields_.isEmpty())
        throw ParadoxError("No fields defined for table " + name_ + ".");
    const QString base = tableBaseName(name_);
    // A table of the same name is replaced whole: no index of the old one stays.
    QStringList old = filesOfTable(folder_, base, {".db", ".px", ".X*", ".Y*", ".val", ".mb"});
    if (!old.isEmpty() && ParadoxLock::heldElsewhere(filePath()))
        throw ParadoxError("Table is busy.\nTable: " + filePath());
    for (const QString& f : old)
        QFile::remove(f);
    TableData data;
    data.fields = pendingFields_;
    data.keyFieldCount = std::clamp(keyFieldCount, 0, int(pendingFields_.size()));
    data.primaryIndexName = primaryIndexName;
    writeTable(QDir(folder_).filePath(base + ".db"), data);
}

void ParadoxTable::open()
{
    if (active())
        return;
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        throw ParadoxError("Table does not exist.\nTable: " + path);
    lock_.acquire(path, exclusive_);
    try {
        load();
    } catch (...) {
        lock_.release();
        throw;
    }
    state_ = State::Browse;
    indexNumber_ = -1;
    if (!indexName_.isEmpty() || !indexFieldNames_.isEmpty()) {
        try {
            if (!indexName_.isEmpty())
                setIndexName(indexName_);
            else
                setIndexFieldNames(indexFieldNames_);
        } catch (...) {
            close();
            throw;
        }
    }
    rebuildView(0);
    first();
}

void ParadoxTable::close()
{
    if (!active())
        return;
    if (state_ != State::Browse)
        state_ = State::Browse;
    try {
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
    current_ = -1;
    bof_ = eof_ = true;
    rangeSet_ = false;
    notify();
}

void ParadoxTable::load()
{
    const QString path = filePath();
    const QFileInfo info(path);
    data_ = readTable(path);
    loadedSize_ = info.size();
    loadedTime_ = info.lastModified().toMSecsSinceEpoch();
    // An index file that names fields the table no longer has is stale.
    QList<IndexDef> valid;
    for (const IndexDef& def : data_.secondary) {
        bool ok = !def.fields.isEmpty();
        for (const QString& f : def.fields)
            ok = ok && fieldIndex(f) >= 0;
        if (ok)
            valid.append(def);
    }
    data_.secondary = valid;
    locateIndex_.clear();
    rows_.clear();
    for (const Row& r : data_.rows)
        rows_.append(Entry{nextId_++, r});
    data_.rows.clear();
    // Rows are kept in key order, as posting keeps them: a file written out
    // of order is put in order once here.
    if (data_.keyFieldCount > 0) {
        QList<int> keys;
        for (int i = 0; i < data_.keyFieldCount; ++i)
            keys.append(i);
        if (!std::is_sorted(rows_.begin(), rows_.end(), [&](const Entry& a, const Entry& b) {
                return compareRows(a.values, b.values, keys, false) < 0;
            }))
            sortByKey(rows_);
    }
}

bool ParadoxTable::reloadIfChanged()
{
    const QFileInfo info(filePath());
    if (info.size() == loadedSize_ && info.lastModified().toMSecsSinceEpoch() == loadedTime_)
        return false;
    load();
    return true;
}

void ParadoxTable::refresh()
{
    requireBrowse();
    const quint64 keep = current_ >= 0 ? rows_[view_[current_]].id : 0;
    const Row keepRow = current_ >= 0 ? rows_[view_[current_]].values : Row();
    load();
    int found = keepRow.isEmpty() ? -1 : findEntry(keepRow);
    rebuildView(found >= 0 ? rows_[found].id : keep);
}

int ParadoxTable::fieldIndex(const QString& name) const
{
    for (int i = 0; i < data_.fields.size(); ++i)
        if (data_.fields[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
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
    hidden_[name.toUpper()] = !visible;
}

bool ParadoxTable::fieldVisible(int index) const
{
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
        current_ = std::clamp(index, 0, int(view_.size()) - 1);
    }
    notify();
}

void ParadoxTable::first()
{
    requireActive();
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
    bof_ = target < 0;
    eof_ = target >= view_.size();
    current_ = std::clamp(target, 0, int(view_.size()) - 1);
    if (current_ == before && distance != 0) {
        notify();
        return 0;
    }
    notify();
    return current_ - before;
}

void ParadoxTable::setRecNo(int recNo)
{
    requireBrowse();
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
    if (state_ == State::Insert || state_ == State::Edit)
        return buffer_.value(i);
    if (current_ < 0)
        return {};
    return rows_[view_[current_]].values.value(i);
}

QString ParadoxTable::text(const QString& name) const
{
    const QVariant v = value(name);
    if (!v.isValid() || v.isNull())
        return {};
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

void ParadoxTable::setValueAt(int i, const QVariant& value)
{
    requireActive();
    if (state_ != State::Insert && state_ != State::Edit)
        throw ParadoxError("Dataset not in edit or insert mode.");
    if (i < 0 || i >= data_.fields.size())
        throw ParadoxError("Field number " + QString::number(i + 1) + " not found.");
    QVariant v = value;
    if (v.isValid() && !v.isNull()) {
        const FieldDef& f = data_.fields[i];
        bool ok = true;
        switch (f.type) {
        case FieldType::Alpha:
            v = v.toString().left(f.size);
            break;
        case FieldType::Memo:
            v = v.toString();
            break;
        case FieldType::Short:
        case FieldType::Long:
        case FieldType::AutoInc: {
            const QString s = v.toString().trimmed();
            v = s.isEmpty() ? QVariant() : QVariant(s.toInt(&ok));
            break;
        }
        case FieldType::Number:
        case FieldType::Currency:
            v = v.toString().trimmed().replace(',', '.').toDouble(&ok);
            break;
        case FieldType::Date:
            if (v.typeId() == QMetaType::QDateTime)
                v = v.toDateTime().date();
            ok = v.toDate().isValid();
            v = v.toDate();
            break;
        case FieldType::Timestamp:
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
        if (!ok)
            throw ParadoxError("'" + value.toString() + "' is not a valid value for field " + f.name + ".");
    }
    buffer_[i] = v;
    notify();
}

void ParadoxTable::append()
{
    requireActive();
    if (state_ != State::Browse)
        cancel();
    buffer_ = Row(data_.fields.size());
    state_ = State::Insert;
    notify();
}

void ParadoxTable::edit()
{
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (current_ < 0) {
        append();
        return;
    }
    buffer_ = rows_[view_[current_]].values;
    original_ = buffer_;
    editId_ = rows_[view_[current_]].id;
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
        const int at = keyPosition(original);
        return keyTaken(at, original) ? at : -1;
    }
    for (int i = 0; i < rows_.size(); ++i)
        if (sameRow(rows_[i].values, original))
            return i;
    return -1;
}

int ParadoxTable::keyPosition(const Row& values) const
{
    QList<int> keys;
    for (int i = 0; i < data_.keyFieldCount; ++i)
        keys.append(i);
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), values, [&](const Entry& e, const Row& v) {
        return compareRows(e.values, v, keys, false) < 0;
    });
    return int(at - rows_.begin());
}

bool ParadoxTable::keyTaken(int position, const Row& values) const
{
    QList<int> keys;
    for (int i = 0; i < data_.keyFieldCount; ++i)
        keys.append(i);
    return position < rows_.size() && compareRows(rows_[position].values, values, keys, false) == 0;
}

void ParadoxTable::post()
{
    requireActive();
    if (state_ == State::Browse)
        return;
    for (int i = 0; i < data_.fields.size(); ++i) {
        const FieldDef& f = data_.fields[i];
        if (f.required && f.type != FieldType::AutoInc && (!buffer_[i].isValid() || buffer_[i].isNull()))
            throw ParadoxError("Field value required.\nField: " + f.name);
    }
    // The row goes in its place among rows kept in key order: no copy or
    // sort of the table per row. What is changed in rows_ is put back when
    // the key is taken or the file cannot be written.
    const bool keyed = data_.keyFieldCount > 0;
    quint64 id = 0;
    int placed = -1;  // where the row now stands in rows_
    std::function<void()> undo;
    if (state_ == State::Insert) {
        reloadIfChanged();
        for (int i = 0; i < data_.fields.size(); ++i) {
            if (data_.fields[i].type != FieldType::AutoInc || (buffer_[i].isValid() && !buffer_[i].isNull()))
                continue;
            int highest = 0;
            for (const Entry& e : rows_)
                highest = std::max(highest, e.values[i].toInt());
            buffer_[i] = highest + 1;
        }
        const int at = keyed ? keyPosition(buffer_) : int(rows_.size());
        if (keyed && keyTaken(at, buffer_))
            throw ParadoxError("Key violation.");
        id = nextId_++;
        rows_.insert(at, Entry{id, buffer_});
        placed = at;
        undo = [this, at] { rows_.removeAt(at); };
    } else {
        int at = -1;
        if (reloadIfChanged()) {
            at = findEntry(original_);
        } else {
            for (int i = 0; i < rows_.size(); ++i)
                if (rows_[i].id == editId_)
                    at = i;
        }
        if (at < 0)
            throw ParadoxError("Record has been changed or deleted by another user.");
        Entry old = rows_[at];
        id = old.id;
        rows_.removeAt(at);
        const int to = keyed ? keyPosition(buffer_) : at;
        if (keyed && keyTaken(to, buffer_)) {
            rows_.insert(at, old);
            throw ParadoxError("Key violation.");
        }
        rows_.insert(to, Entry{id, buffer_});
        placed = to;
        undo = [this, at, to, old] {
            rows_.removeAt(to);
            rows_.insert(at, old);
        };
    }
    try {
        persist(rows_);
    } catch (...) {
        undo();
        throw;
    }
    state_ = State::Browse;
    buffer_.clear();
    // In the primary order without a range the view holds every row where it
    // stands, so it grows by one and the cursor goes to the row's place: no
    // sort or search of the whole table at each post of a bulk copy.
    if (indexNumber_ < 0 && !rangeSet_ && view_.size() + 1 >= rows_.size() && view_.size() <= rows_.size()) {
        while (view_.size() < rows_.size())
            view_.append(int(view_.size()));
        bof_ = eof_ = false;
        setCurrent(placed);
        // Rows after the new one moved one place: the locate hashes follow.
        rebuildLocateIndexes();
        return;
    }
    rebuildView(id);
}

void ParadoxTable::deleteRecord()
{
    requireActive();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    if (current_ < 0)
        throw ParadoxError("Cannot perform this operation on an empty dataset.");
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
    rebuildView(0);
    setCurrent(position);
}

void ParadoxTable::sortByKey(QList<Entry>& rows) const
{
    if (data_.keyFieldCount <= 0)
        return;
    QList<int> keys;
    for (int i = 0; i < data_.keyFieldCount; ++i)
        keys.append(i);
    std::stable_sort(rows.begin(), rows.end(), [&](const Entry& a, const Entry& b) {
        return compareRows(a.values, b.values, keys, false) < 0;
    });
}

void ParadoxTable::checkKeys(const QList<Entry>& rows) const
{
    if (data_.keyFieldCount <= 0)
        return;
    QList<int> keys;
    for (int i = 0; i < data_.keyFieldCount; ++i)
        keys.append(i);
    for (int i = 1; i < rows.size(); ++i)
        if (compareRows(rows[i - 1].values, rows[i].values, keys, false) == 0)
            throw ParadoxError("Key violation.");
}

void ParadoxTable::flush()
{
    if (!dirty_ || !active())
        return;
    const bool deferred = deferWrites_;
    deferWrites_ = false;
    dirty_ = false;
    try {
        persist(rows_);
    } catch (...) {
        dirty_ = true;
        deferWrites_ = deferred;
        throw;
    }
    deferWrites_ = deferred;
}

ParadoxTable::Savepoint ParadoxTable::savepoint() const
{
    requireActive();
    return {rows_, nextId_, dirty_};
}

void ParadoxTable::rollbackTo(const Savepoint& savepoint)
{
    requireActive();
    if (state_ != State::Browse)
        cancel();
    rows_ = savepoint.rows;
    nextId_ = savepoint.nextId;
    dirty_ = savepoint.dirty;
    rebuildView(0);
    first();
    notify();
}

void ParadoxTable::persist(const QList<Entry>& rows)
{
    if (deferWrites_ && lock_.exclusive() && state_ != State::Inactive) {
        // Written by flush(): nobody else can read the table meanwhile.
        dirty_ = true;
        return;
    }
    TableData out;
    out.fields = data_.fields;
    out.keyFieldCount = data_.keyFieldCount;
    out.primaryIndexName = data_.primaryIndexName;
    out.secondary = data_.secondary;
    for (const Entry& e : rows)
        out.rows.append(e.values);
    writeTable(filePath(), out);
    const QFileInfo info(filePath());
    loadedSize_ = info.size();
    loadedTime_ = info.lastModified().toMSecsSinceEpoch();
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
    if (indexNumber_ >= 0)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compareRows(rows_[a].values, rows_[b].values, positions, ci) < 0;
        });
    view_.clear();
    for (int r : order) {
        if (rangeSet_) {
            bool inside = true;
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
    const QStringList fieldLists = locateIndex_.keys();
    locateIndex_.clear();
    for (const QString& fieldList : fieldLists) {
        try {
            buildLocateIndex(fieldList);
        } catch (const ParadoxError&) {
            // A field the table no longer has: that hash goes.
        }
    }
}

QList<IndexDef> ParadoxTable::indexDefs() const
{
    QList<IndexDef> out;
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
        TableData saved = data_;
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
            sortByKey(rows);
            checkKeys(rows);
            persist(rows);
        } catch (...) {
            data_ = saved;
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
        rows_.clear();
    } else {
        if (!exclusive_)
            lock_.acquire(filePath(), false);
        rebuildView(current_ >= 0 ? rows_.value(view_.value(current_)).id : 0);
    }
}

void ParadoxTable::clearIndexes()
{
    if (active())
        throw ParadoxError("Cannot perform this operation on an open table.");
    indexName_.clear();
    indexFieldNames_.clear();
    indexNumber_ = -1;
}

void ParadoxTable::regenerateIndexes()
{
    requireBrowse();
    if (!lock_.exclusive())
        throw ParadoxError("Table is busy.\nTable: " + filePath());
    reloadIfChanged();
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
        indexName_ = wanted;
        indexFieldNames_.clear();
        return;
    }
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
    const quint64 keep = current_ >= 0 ? rows_[view_[current_]].id : 0;
    indexNumber_ = number;
    indexName_ = number >= 0 ? data_.secondary[number].name : wanted;
    indexFieldNames_.clear();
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
    rangeFrom_ = from;
    rangeTo_ = to;
    rebuildView(0);
}

void ParadoxTable::cancelRange()
{
    if (!rangeSet_)
        return;
    rangeSet_ = false;
    if (active())
        rebuildView(current_ >= 0 ? rows_[view_[current_]].id : 0);
}

QString ParadoxTable::locateKey(const Row& row, const QList<int>& positions, bool caseInsensitive) const
{
    QString key;
    for (int p : positions) {
        const QString t = row[p].toString();
        key += (caseInsensitive ? t.toCaseFolded() : t) + QChar(0x1f);
    }
    return key;
}

void ParadoxTable::buildLocateIndex(const QString& fieldList)
{
    const QStringList parts = fieldList.split(QChar(0x1e));
    const bool ci = parts.last() == QLatin1String("i");
    const QList<int> positions = positionsOf(parts.mid(0, parts.size() - 1));
    QHash<QString, int> index;
    index.reserve(view_.size());
    // Walked from the end, so that each key keeps its first position.
    for (int v = int(view_.size()) - 1; v >= 0; --v)
        index.insert(locateKey(rows_[view_[v]].values, positions, ci), v);
    locateIndex_.insert(fieldList, index);
}

bool ParadoxTable::locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive,
                          bool partialKey)
{
    requireBrowse();
    const QList<int> positions = positionsOf(fields);
    const bool allText = std::all_of(positions.begin(), positions.end(),
                                     [&](int p) { return data_.fields[p].type == FieldType::Alpha; });
    const bool repeated = QSet<int>(positions.begin(), positions.end()).size() != positions.size();
    if (!partialKey && allText && !repeated && !positions.isEmpty()) {
        QStringList names;
        for (int p : positions)
            names << data_.fields[p].name.toLower();
        const QString fieldList = names.join(QChar(0x1e)) + QChar(0x1e) + (caseInsensitive ? "i" : "s");
        if (!locateIndex_.contains(fieldList))
            buildLocateIndex(fieldList);
        Row wanted(data_.fields.size());
        for (int i = 0; i < positions.size(); ++i)
            wanted[positions[i]] = values.value(i);
        const auto it = locateIndex_[fieldList].constFind(locateKey(wanted, positions, caseInsensitive));
        if (it == locateIndex_[fieldList].constEnd())
            return false;
        setCurrent(it.value());
        bof_ = eof_ = false;
        return true;
    }
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int v = 0; v < view_.size(); ++v) {
        const Row& row = rows_[view_[v]].values;
        bool equal = true;
        for (int i = 0; i < positions.size() && equal; ++i) {
            const QVariant want = values.value(i);
            const QVariant& have = row[positions[i]];
            if (data_.fields[positions[i]].type == FieldType::Alpha) {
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
    if (disabled_ > 0 && --disabled_ == 0)
        notify();
}

void ParadoxTable::notify()
{
    if (disabled_ > 0)
        return;
    const auto copy = listeners_;
    for (const auto& [id, listener] : copy)
        listener();
}

}  // namespace kv::paradox
