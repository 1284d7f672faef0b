/*
 * Runs a select, holds its rows in memory with their original and current values, and lets callers
 * move through them, sort, edit and write them back. The cursor current_ is an index into rows_,
 * or -1 without a row, and calculations and filters read their row through it. Editing leaves the
 * Browse state through edit() or an insert and returns to it through post() or cancel();
 * navigation posts an open edit first. With cached updates, changedRows_, deleted_ and undo_
 * record what is still to be written or undone, otherwise a post writes at once. When rows are
 * fetched on demand, pending_ keeps the unfinished query.
 */
#include "db/DataSet.h"

#include "db/CommittedResult.h"

#include "db/CommittedReads.h"
#include "db/DatabaseError.h"
#include "db/FetchedValues.h"
#include "db/FieldValueCheck.h"
#include "db/SqlParameters.h"
#include "db/Statement.h"
#include "db/StatementShapes.h"
#include "db/Transaction.h"
#include "platform/ConversionError.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <iterator>
#include <limits>

namespace kv::db {

namespace {

// Tells listeners before and after rows or fields are added or removed, also
// when the change throws half way.
class RowsChange {
public:
    explicit RowsChange(DataSet* dataSet) : dataSet_(dataSet) { emit dataSet_->rowsAboutToChange(); }
    ~RowsChange() { emit dataSet_->rowsChanged(); }

private:
    DataSet* dataSet_;
};

// Makes a given row current for the time of a callback.
class CurrentRow {
public:
    // The cursor moves without signals and goes back even when the callback throws. Uses may nest,
    // as each puts back the row it found.
    CurrentRow(int& current, int row) : current_(current), saved_(current) { current_ = row; }
    ~CurrentRow() { current_ = saved_; }

private:
    int& current_;
    int saved_;
};

QVariantList nulls(int count)
{
    QVariantList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list << QVariant();
    return list;
}

// Null matches only null. A Decimal key is compared exactly, other keys on numeric fields as
// doubles, and the rest as text. The key "12.50" thus finds a stored "12.5" as a number, but not
// as a partial key, where the stored text would have to start with "12.50".
bool matches(const QVariant& value, const FieldDef& def, const QVariant& wanted, const LocateOptions& options)
{
    if (wanted.isNull() || value.isNull())
        return wanted.isNull() && value.isNull();
    if (def.isNumeric() && !options.partialKey && wanted.metaType() == QMetaType::fromType<Decimal>()) {
        try {
            return Decimal::fromString(Field::toText(value)) == wanted.value<Decimal>();
        } catch (const ConversionError&) {
            // A stored text that is no number is a miss, not an error that would end the search.
            return false;
        }
    }
    if (def.isNumeric() && !options.partialKey) {
        bool ok = false;
        const double w = wanted.toDouble(&ok);
        // A key that does not read as a number falls through to the text comparison.
        if (ok)
            return value.toDouble() == w;
    }
    const QString text = Field::toText(value);
    const QString key = Field::toText(wanted);
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.partialKey ? text.startsWith(key, cs) : text.compare(key, cs) == 0;
}

}  // namespace

// The name is looked up in the data set's present columns, so a change has to be read before those
// columns are replaced. An unknown name gives an invalid value.
QVariant DataSet::RowChange::oldValue(const QString& fieldName) const
{
    const int i = dataSet->fieldIndex(fieldName);
    return i >= 0 ? oldValues.value(i) : QVariant();
}

QVariant DataSet::RowChange::newValue(const QString& fieldName) const
{
    const int i = dataSet->fieldIndex(fieldName);
    return i >= 0 ? newValues.value(i) : QVariant();
}

DataSet::DataSet(QObject* parent) : QObject(parent) {}

DataSet::DataSet(const QString& sql, QObject* parent) : QObject(parent)
{
    setSql(sql);
}

DataSet::~DataSet() = default;

QSqlDatabase DataSet::database() const
{
    return connection(connectionName_);
}

void DataSet::setSql(const QString& text)
{
    sql_ = text.split('\n');
}

QVariant DataSet::param(const QString& name) const
{
    return params_.value(name.toUpper());
}

// Names are kept in upper case, so "id" and "ID" share one value. Setting a parameter does not
// touch rows already open; the next open() or refresh() uses it.
void DataSet::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
}

bool DataSet::hasParamValue(const QString& name) const
{
    return params_.contains(name.toUpper());
}

QStringList DataSet::paramNames() const
{
    return parameterNames(sqlText());
}

// Tells a parameter that was never set (nullopt) from one that was set to null.
std::optional<QVariant> DataSet::paramValue(const QString& name) const
{
    const auto it = params_.constFind(name.toUpper());
    if (it == params_.constEnd())
        return std::nullopt;
    return *it;
}

// ---- open and close ----

void DataSet::open()
{
    // Opening an open data set does nothing, so changed parameters take effect only after close()
    // or through refresh().
    if (isOpen())
        return;
    // Fired before the text and parameters are read, so a handler can still change both.
    fire(beforeOpen);
    // Rows fetched as a grid scrolls come from one snapshot.
    std::optional<SnapshotReads> snapshot;
    if (fetchOnDemand_ > 0)
        snapshot.emplace();
    QSqlQuery query =
        executeStatement(database(), sqlText(), [this](const QString& n) { return paramValue(n); });
    snapshot.reset();
    const QSqlRecord record = StatementShapes::columns(query, connectionName_, sqlText());
    // Checked before the rows and columns are touched, so a statement without a result leaves them
    // as they were.
    if (record.isEmpty())
        throw DatabaseError(QStringLiteral("The statement returns no rows"), sqlText());

    // A kept select's columns are defined once for as long as it is kept.
    const std::vector<FieldDef>* kept = CommittedResult::keptFieldDefs(query.result());
    std::vector<FieldDef> defs = kept ? *kept : fieldDefsOf(record);
    // Calculated fields always follow the query's own columns; readRows() and recalculate() find
    // them by that position. With 5 columns and 2 calculations they are fields 5 and 6.
    for (const CalculatedField& c : calculated_) {
        FieldDef def;
        def.name = c.name;
        def.calculated = true;
        defs.push_back(def);
    }

    singleRow_ = returnsSingletonRow(query, sqlText());

    {
        RowsChange change(this);
        // Columns and name index must stand before the first row is read: readRows() converts by
        // them, and calculations look fields up by name.
        defs_ = std::move(defs);
        rebuildNameIndex();
        rows_.clear();
        pending_.reset();
        try {
            bool finished = false;
            // A statement of a transaction cannot outlive it: fetched whole.
            const bool onDemand = fetchOnDemand_ > 0 && !Transaction::isActiveOn(connectionName_);
            // -1 reads to the end of the result.
            const int limit = onDemand ? fetchOnDemand_ : -1;
            rows_ = readRows(query, limit, finished);
            // A filter may reject a whole first batch: fetch on until a row
            // passes, so that an empty data set is one without rows.
            while (rows_.empty() && !finished)
                rows_ = readRows(query, limit, finished);
            // A query read to its end is finished at once; one with rows left moves into pending_,
            // where fetchMore() goes on with it.
            if (finished)
                query.finish();
            else
                pending_ = std::make_unique<QSqlQuery>(std::move(query));
        } catch (...) {
            // The Browse state has not been set yet, so the columns and name caches filled above
            // are taken back as well, and no half-opened data set remains.
            rows_.clear();
            defs_.clear();
            nameIndex_.clear();
            updateSources_.clear();
            forgetMarkerSources();
            throw;
        }
        changedRows_.clear();
        undo_.clear();
        deleted_.clear();
        current_ = rows_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = rows_.empty();
    }
    // Done after RowsChange has ended, so that listeners to the state and handlers of afterOpen
    // meet finished rows and a placed cursor.
    setState(State::Browse);
    emit scrolled();
    fire(afterOpen);
}

// Reads up to `limit` rows and returns those the filter keeps. They stand at the end of rows_ only
// while they are calculated and filtered, and are then taken out, so that the caller can announce
// them before adding them. The limit counts rows read, not kept: with 100 read and 30 rejected, 70
// come back.
std::vector<DataSet::Row> DataSet::readRows(QSqlQuery& query, int limit, bool& finished)
{
    const size_t start = rows_.size();
    const int stored = fieldCount() - int(calculated_.size());
    finished = false;
    try {
        for (int read = 0; limit < 0 || read < limit; ++read) {
            // A statement that yields a single row is not asked for another once that row is
            // there.
            if ((singleRow_ && !rows_.empty()) || !nextRow(query, connectionName_, sqlText())) {
                finished = true;
                break;
            }
            Row row;
            row.values.reserve(fieldCount());
            for (int i = 0; i < stored; ++i) {
                row.values << fetchedValue(query.value(i), defs_[i]);
            }
            for (int i = stored; i < fieldCount(); ++i)
                row.values << QVariant();
            // The row has to be in rows_ before it is calculated, because recalculate() and the
            // filter reach it by index and cursor.
            rows_.push_back(std::move(row));
            const int index = int(rows_.size()) - 1;
            recalculate(index);
            if (filter_) {
                CurrentRow at(current_, index);
                if (!filter_(*this)) {
                    rows_.pop_back();
                    continue;
                }
            }
            // Taken after the calculation, so that old and current values start out equal in the
            // calculated fields too.
            rows_.back().original = rows_.back().values;
        }
    } catch (...) {
        // Drops what this batch had added; rows from earlier batches stay.
        rows_.resize(start);
        throw;
    }
    std::vector<Row> fetched(std::make_move_iterator(rows_.begin() + qsizetype(start)),
                             std::make_move_iterator(rows_.end()));
    rows_.resize(start);
    return fetched;
}

// Listeners get the exact range before the rows arrive: 50 rows added to 100 are announced as 100
// to 149. An empty batch gives no signal.
void DataSet::appendFetched(std::vector<Row> rows)
{
    if (rows.empty())
        return;
    const int first = recordCount();
    emit rowsAboutToBeFetched(first, first + int(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    // Without a row before, the cursor goes to the first one that came in.
    if (current_ < 0) {
        current_ = 0;
        bof_ = eof_ = false;
    }
    emit rowsFetched();
}

// Returns how many rows were kept. A filter can make that 0 while the query still has rows, so
// only an empty pending_ means the end.
int DataSet::fetchMore(int count)
{
    if (!pending_ || count <= 0)
        return 0;
    bool finished = false;
    std::vector<Row> rows;
    try {
        rows = readRows(*pending_, count, finished);
    } catch (...) {
        // The statement failed: there is nothing more to fetch from it, and
        // the rows fetched before stay.
        pending_.reset();
        throw;
    }
    if (finished) {
        pending_->finish();
        pending_.reset();
    }
    const int fetched = int(rows.size());
    appendFetched(std::move(rows));
    return fetched;
}

void DataSet::fetchAll()
{
    if (pending_)
        fetchMore(std::numeric_limits<int>::max());
}

// Loops because a filter may reject part or all of a batch. With 200 rows held, index 250 and a
// batch size of 50, one batch of 100 is read, and the loop ends if at least 51 of them pass.
void DataSet::fetchUpTo(int index)
{
    while (pending_ && index >= recordCount())
        fetchMore(std::max(fetchOnDemand_, 100));
}

// An open edit is cancelled, not posted, and cached updates that were not applied go with the
// rows.
void DataSet::close()
{
    if (!isOpen())
        return;
    fire(beforeClose);
    if (isEditing())
        cancel();
    {
        RowsChange change(this);
        dropRows();
        defs_.clear();
        nameIndex_.clear();
        updateSources_.clear();
        forgetMarkerSources();
    }
    setState(State::Inactive);
    fire(afterClose);
}

// The columns and the open state stay. The pending query is dropped too, so no later fetch brings
// rows back.
void DataSet::emptyRows()
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("The data set is not open"));
    if (isEditing() || updatesPending())
        throw DatabaseError(QStringLiteral("Apply or cancel the pending updates before emptying the rows"));
    {
        RowsChange change(this);
        dropRows();
    }
    emit scrolled();
}

// Emits nothing: the callers hold a RowsChange around it and tell listeners themselves.
void DataSet::dropRows()
{
    pending_.reset();
    rows_.clear();
    deleted_.clear();
    changedRows_.clear();
    undo_.clear();
    current_ = -1;
    bof_ = eof_ = true;
}

// Runs the statement again with the present parameters and returns to the same row number, not to
// the same record. If row 40 was current and only 30 rows come back, setRecNo() ends on row 30.
void DataSet::refresh()
{
    checkBrowseMode();
    if (updatesPending())
        throw DatabaseError(QStringLiteral("Apply or cancel the pending updates before refreshing"));
    const int rec = recNo();
    close();
    open();
    if (rec > 1)
        setRecNo(rec);
}

// Leaves the rows, columns and state of the data set alone; only the count of affected rows comes
// back.
int DataSet::execSql()
{
    QSqlQuery query =
        executeStatement(database(), sqlText(), [this](const QString& n) { return paramValue(n); });
    return query.numRowsAffected();
}

// ---- fields ----

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const FieldDef& def : defs_)
        names << def.name;
    return names;
}

int DataSet::fieldIndex(const QString& name) const
{
    // Most callers name a field as the engine does, in upper case: found as
    // given, without an upper-case copy of the name at every call.
    if (const auto it = nameIndex_.constFind(name); it != nameIndex_.cend())
        return *it;
    return nameIndex_.value(name.toUpper(), -1);
}

int DataSet::fieldIndex(QLatin1StringView name) const
{
    // Spelled into one text kept by the thread, whose room is reused.
    thread_local QString spelled;
    spelled.resize(name.size());
    QChar* out = spelled.data();
    for (const char c : name)
        *out++ = QLatin1Char(c);
    return fieldIndex(spelled);
}

Field DataSet::field(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, i);
}

Field DataSet::field(QLatin1StringView name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, i);
}

Field DataSet::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DatabaseError(QStringLiteral("Field index %1 out of range").arg(index));
    return Field(this, index);
}

// A row out of range throws, as vector::at() does, while a column out of range gives an invalid
// value.
QVariant DataSet::value(int row, int column) const
{
    return rows_.at(row).values.value(column);
}

QVariant DataSet::currentValue(int index) const
{
    return current_ < 0 ? QVariant() : rows_[current_].values.value(index);
}

// The original values are those last fetched or last written; they stay the same while cached
// changes pile up on the row.
QVariant DataSet::currentOldValue(int index) const
{
    return current_ < 0 ? QVariant() : rows_[current_].original.value(index);
}

// Whether the value fits its column is checked later, in post(). Calculated fields are refused
// because the next recalculation would overwrite what was written.
void DataSet::writeValue(int index, const QVariant& value)
{
    if (!isEditing())
        throw DatabaseError(QStringLiteral("Data set is not in edit or insert mode"));
    if (defs_[index].calculated)
        throw DatabaseError(
            QStringLiteral("Field '%1' is calculated and cannot be modified").arg(defs_[index].name));
    // A Decimal is kept as its text, as NUMERIC values are fetched.
    rows_[current_].values[index] =
        value.metaType() == QMetaType::fromType<Decimal>() ? QVariant(value.value<Decimal>().toString()) : value;
    recalculate(current_, index);
    emit dataChanged();
}

// While the data set is closed the name is taken unchecked, so masks can be set before the columns
// are known. Setting the same mask again sends no signal.
void DataSet::setEditMask(const QString& fieldName, const QString& mask)
{
    if (isOpen())
        field(fieldName);  // the field-not-found error
    const QString key = fieldName.toUpper();
    if (editMasks_.value(key) == mask)
        return;
    if (mask.isEmpty())
        editMasks_.remove(key);
    else
        editMasks_.insert(key, mask);
    emit editMaskChanged(fieldName);
}

QString DataSet::editMask(const QString& fieldName) const
{
    return editMasks_.value(fieldName.toUpper());
}

void DataSet::addCalculatedField(const QString& name, Calculation calculation, const QStringList& inputs)
{
    // The -1 stands for inputs not yet resolved and makes the calculation run at any write;
    // rebuildNameIndex() replaces it with field indexes.
    calculated_.push_back({name, std::move(calculation), inputs, {-1}});
    if (!isOpen())
        return;
    {
        RowsChange change(this);
        FieldDef def;
        def.name = name;
        def.calculated = true;
        defs_.push_back(def);
        rebuildNameIndex();
        // The value lists must stay as long as defs_. Deleted rows and rows kept for undo are
        // widened as well, because cancelUpdates() can put them back among the others.
        auto widen = [](Row& row) {
            row.values << QVariant();
            row.original << QVariant();
        };
        for (auto* rows : {&rows_, &deleted_})
            std::for_each(rows->begin(), rows->end(), widen);
        // An undo entry for an inserted row holds no values, only a position.
        for (Undo& undo : undo_)
            if (undo.kind != Undo::Kind::Inserted)
                widen(undo.row);
        for (int i = 0; i < recordCount(); ++i)
            recalculate(i);
    }
    emit dataChanged();
}

bool DataSet::hasCalculatedField(const QString& name) const
{
    return std::any_of(calculated_.begin(), calculated_.end(), [&](const CalculatedField& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Calculations run in the order they were added, so a later one can read the fresh result of an
// earlier one. The calculated fields are the last ones: of 7 fields with 2 calculated, the first
// is at 5.
void DataSet::recalculate(int row)
{
    if (calculated_.empty() || row < 0)
        return;
    CurrentRow at(current_, row);
    const int first = fieldCount() - int(calculated_.size());
    for (size_t i = 0; i < calculated_.size(); ++i)
        rows_[row].values[first + int(i)] = calculated_[i].calculation(*this);
}

// After a write to one field, runs only the calculations that name it among their inputs, and
// those whose inputs are marked unknown by a leading -1.
void DataSet::recalculate(int row, int written)
{
    if (calculated_.empty() || row < 0)
        return;
    CurrentRow at(current_, row);
    const int first = fieldCount() - int(calculated_.size());
    for (size_t i = 0; i < calculated_.size(); ++i) {
        const std::vector<int>& reads = calculated_[i].inputFields;
        if (reads.front() < 0 || std::find(reads.begin(), reads.end(), written) != reads.end())
            rows_[row].values[first + int(i)] = calculated_[i].calculation(*this);
    }
}

// Has to run after a change to defs_: the update sources and marker sources hold field indexes too
// and would point at wrong columns, so they are dropped here.
void DataSet::rebuildNameIndex()
{
    nameIndex_.clear();
    updateSources_.clear();
    forgetMarkerSources();
    for (int i = 0; i < fieldCount(); ++i) {
        const QString key = defs_[i].name.toUpper();
        // Of two columns with the same name, such as ID from two joined tables, the first keeps
        // the name; the other is reached by index only.
        if (!nameIndex_.contains(key))
            nameIndex_.insert(key, i);
    }
    for (CalculatedField& c : calculated_) {
        c.inputFields.clear();
        for (const QString& input : c.inputs) {
            const int i = fieldIndex(input);
            // One input that is no field makes the whole list unknown, so the calculation runs at
            // any write instead of missing one.
            if (i < 0) {
                c.inputFields.clear();
                break;
            }
            c.inputFields.push_back(i);
        }
        if (c.inputFields.empty())
            c.inputFields.push_back(-1);
    }
}

// ---- navigation ----

void DataSet::setCurrent(int index, bool bof, bool eof)
{
    // The flags are set even when the cursor stays where it is, but the signal and afterScroll
    // come only when the index changes.
    const bool moved = index != current_;
    current_ = index;
    bof_ = bof;
    eof_ = eof;
    if (moved) {
        emit scrolled();
        fire(afterScroll);
    }
}

void DataSet::first()
{
    checkBrowseMode();
    setCurrent(isEmpty() ? -1 : 0, true, isEmpty());
}

// Has to fetch the whole result first, since the last row is not known before.
void DataSet::last()
{
    checkBrowseMode();
    fetchAll();
    setCurrent(recordCount() - 1, isEmpty(), true);
}

// eof_ is set by trying to step beyond the last row, not by reaching it. With 3 rows and the
// cursor on the first, the third call sets it, so a loop until eof_ also handles the last row.
void DataSet::next()
{
    checkBrowseMode();
    fetchUpTo(current_ + 1);
    if (current_ < recordCount() - 1)
        setCurrent(current_ + 1, false, false);
    else
        eof_ = true;
}

void DataSet::prior()
{
    checkBrowseMode();
    if (current_ > 0)
        setCurrent(current_ - 1, false, false);
    else
        bof_ = true;
}

// Returns the distance really moved. With 10 rows and the cursor at index 7, moving by 5 wants 12,
// stops at 9, sets eof_ and returns 2.
int DataSet::moveBy(int distance)
{
    checkBrowseMode();
    if (distance > 0)
        fetchUpTo(current_ + distance);
    if (isEmpty())
        return 0;
    const int wanted = current_ + distance;
    const int target = std::clamp(wanted, 0, recordCount() - 1);
    const int moved = target - current_;
    setCurrent(target, wanted<0, wanted> recordCount() - 1);
    return moved;
}

// Numbers count from 1 and are held within the rows there are. Both end flags are cleared, even on
// the first or last row.
void DataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    fetchUpTo(recNo - 1);
    if (isEmpty())
        return;
    setCurrent(std::clamp(recNo, 1, recordCount()) - 1, false, false);
}

namespace {

// The order of two values of one field: null first, numbers (NUMERIC ones
// are fetched as their text) as numbers.
Decimal numberOf(const QVariant& value)
{
    try {
        return value.metaType() == QMetaType::fromType<Decimal>() ? value.value<Decimal>()
                                                                  : Decimal::fromString(Field::toText(value));
    } catch (const ConversionError&) {
        // A text that is no number counts as a default Decimal, so that no exception breaks off a
        // sort half way.
        return Decimal();
    }
}

bool valueBefore(const QVariant& a, const QVariant& b, bool numeric)
{
    // Two nulls are neither before the other, as the strict ordering of std::stable_sort requires.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    const auto decimal = QMetaType::fromType<Decimal>();
    if (numeric || a.metaType() == decimal || b.metaType() == decimal)
        return numberOf(a) < numberOf(b);
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

}  // namespace

void DataSet::sortBy(const QString& fieldName, bool ascending)
{
    checkBrowseMode();
    // The changed rows and the undo entries are known by position, which sorting would make wrong.
    if (updatesPending())
        throw DatabaseError(QStringLiteral("Apply or cancel the pending updates before sorting"));
    const int index = field(fieldName).index();
    const bool numeric = defs_[index].isNumeric();
    fetchAll();
    {
        RowsChange change(this);
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
            const QVariant& x = a.values.at(index);
            const QVariant& y = b.values.at(index);
            // Descending swaps the operands instead of negating the result, so equal rows keep
            // their order in both directions; nulls then come last.
            return ascending ? valueBefore(x, y, numeric) : valueBefore(y, x, numeric);
        });
    }
    setCurrent(isEmpty() ? -1 : 0, true, isEmpty());
}

// Looks for the first row from options.fromRow on that matches every key, fetching only as far as
// it has to. Without a match the cursor stays, though an open edit has been posted by then.
bool DataSet::locate(const QString& fieldNames, const QVariant& values, LocateOptions options)
{
    checkBrowseMode();
    const QStringList names = fieldNames.split(';', Qt::SkipEmptyParts);
    // One field takes the value as it is; several, as in "A;B", take a list with one value per
    // field in the same order.
    const QVariantList keys = names.size() > 1 ? values.toList() : QVariantList{values};
    std::vector<int> columns;
    for (const QString& name : names)
        columns.push_back(field(name.trimmed()).index());
    if (int(columns.size()) != keys.size())
        throw DatabaseError(QStringLiteral("Locate needs one value per field"));
    for (int r = std::max(0, options.fromRow);; ++r) {
        fetchUpTo(r);
        if (r >= recordCount())
            break;
        bool all = true;
        for (size_t k = 0; k < columns.size() && all; ++k)
            all = matches(rows_[r].values[columns[k]], defs_[columns[k]], keys[int(k)], options);
        if (all) {
            setCurrent(r, false, false);
            return true;
        }
    }
    return false;
}

// ---- editing ----

void DataSet::setState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

// Does more than check: an open edit is posted here. If the post fails, its exception also stops
// the caller, and the row stays in edit.
void DataSet::checkBrowseMode()
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed data set"));
    if (isEditing())
        post();
}

void DataSet::insert()
{
    checkBrowseMode();
    beginInsert(current_ < 0 ? 0 : current_);
}

void DataSet::append()
{
    checkBrowseMode();
    beginInsert(recordCount());
}

void DataSet::beginInsert(int position)
{
    // A new row goes among rows that are all there.
    if (pending_) {
        // An append must still land at the end after the rest is fetched: with 50 rows held of 80,
        // position 50 becomes 80.
        const bool atEnd = position == recordCount();
        fetchAll();
        if (atEnd)
            position = recordCount();
    }
    fire(beforeInsert);
    // Remembered so that cancel() can return to the row that was current before.
    insertedFrom_ = current_;
    {
        RowsChange change(this);
        Row row;
        row.values = nulls(fieldCount());
        row.original = row.values;
        row.status = RowStatus::Inserted;
        rows_.insert(rows_.begin() + position, row);
        // Existing marks are shifted before the new row gets its own, which would otherwise be
        // moved on to the next row.
        rowInserted(position);
        markChanged(position);
        current_ = position;
        bof_ = eof_ = false;
    }
    // Set before onNewRecord, because writeValue() accepts values only while editing and the
    // handler may fill in defaults.
    setState(State::Insert);
    emit scrolled();
    try {
        fire(onNewRecord);
        recalculate(current_);
    } catch (...) {
        // A handler or calculation that fails takes the new row out again.
        cancel();
        throw;
    }
    emit dataChanged();
    fire(afterInsert);
}

void DataSet::edit()
{
    if (isEditing())
        return;
    checkBrowseMode();
    if (isEmpty()) {
        // Without a row to edit, a new one is started instead.
        append();
        return;
    }
    fire(beforeEdit);
    // The whole row is kept, status included: cancel() puts it back, and post() compares against
    // it to find what changed.
    editSaved_ = rows_[current_];
    setState(State::Edit);
    fire(afterEdit);
}

DataSet::RowChange DataSet::changeOf(const Row& row, RowChange::Kind kind) const
{
    return RowChange{kind, this, row.original, row.values};
}

// The commit is reached only when the statement went through; an exception from it goes on to the
// caller.
void DataSet::applyNow(const RowChange& change)
{
    Transaction transaction(connectionName_);
    applyChange(change, transaction);
    transaction.commit();
}

// Checks the values, then either records the change for later (cached updates) or writes it at
// once in a transaction. The state changes only at the end, so a failed check or write leaves the
// row in edit with its values.
void DataSet::post()
{
    if (!isEditing())
        return;
    fire(beforePost);
    Row& row = rows_[current_];
    // What the user changed must fit its column; the row stays in edit with
    // its values when it does not.
    for (size_t i = 0; i < defs_.size() && i < row.values.size(); ++i)
        if (state_ != State::Edit || i >= editSaved_.values.size() || row.values[i] != editSaved_.values[i])
            checkStorable(defs_[i], row.values[i]);
    if (state_ == State::Edit) {
        // An edit that changed nothing is neither written nor marked as pending.
        if (row.values == editSaved_.values) {
            // nothing to write
        } else if (cachedUpdates_) {
            // A row inserted and not yet applied keeps its Inserted status when edited again, so
            // it is later written as one insert with its latest values.
            if (row.status == RowStatus::Unchanged)
                row.status = RowStatus::Modified;
            row.sequence = ++sequence_;
            markChanged(current_);
            // Holds the row as it was before this edit; cancelUpdates() goes back through such
            // entries one at a time.
            undo_.push_back({Undo::Kind::Modified, current_, editSaved_});
        } else {
            applyNow(changeOf(row, RowChange::Kind::Modify));
            row.original = row.values;
        }
    } else if (cachedUpdates_) {
        row.sequence = ++sequence_;
        undo_.push_back({Undo::Kind::Inserted, current_, {}});
    } else {
        applyNow(changeOf(row, RowChange::Kind::Insert));
        row.original = row.values;
        row.status = RowStatus::Unchanged;
        // beginInsert() had marked the row as changed; now that it is written, nothing is pending
        // for it.
        unmarkChanged(current_);
    }
    insertedFrom_ = -1;
    setState(State::Browse);
    emit dataChanged();
    fire(afterPost);
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    fire(beforeCancel);
    if (state_ == State::Insert) {
        {
            RowsChange change(this);
            rows_.erase(rows_.begin() + current_);
            rowErased(current_);
            // Back to the row that was current before the insert, kept within the rows that
            // remain.
            current_ = isEmpty() ? -1 : std::clamp(insertedFrom_, 0, recordCount() - 1);
            bof_ = eof_ = isEmpty();
        }
        insertedFrom_ = -1;
        setState(State::Browse);
        emit scrolled();
    } else {
        rows_[current_] = editSaved_;
        setState(State::Browse);
        emit dataChanged();
    }
    fire(afterCancel);
}

void DataSet::deleteRecord()
{
    // A row still being inserted has not been written, so deleting it just cancels the insert.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    // Cancelled first, because checkBrowseMode() would post the edit and so write values to a row
    // about to go.
    if (state_ == State::Edit)
        cancel();
    checkBrowseMode();
    if (isEmpty())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty data set"));
    fire(beforeDelete);
    Row row = rows_[current_];
    if (cachedUpdates_) {
        undo_.push_back({Undo::Kind::Deleted, current_, row});
        // A row inserted under cached updates is unknown to the database, so no delete is queued
        // for it. Its undo entry is kept all the same, since undoing must pass through each step.
        if (row.status != RowStatus::Inserted) {
            row.sequence = ++sequence_;
            deleted_.push_back(row);
        }
    } else {
        // Written before the row is taken out, so that a failing delete leaves it in place.
        applyNow(changeOf(row, RowChange::Kind::Delete));
    }
    {
        RowsChange change(this);
        rows_.erase(rows_.begin() + current_);
        rowErased(current_);
        // The index stays and so names the following row. Deleting index 4 of 5 rows gives 3;
        // deleting the only row gives -1.
        current_ = std::min(current_, recordCount() - 1);
        bof_ = eof_ = isEmpty();
    }
    emit scrolled();
    fire(afterDelete);
}

// ---- changed rows ----

void DataSet::markChanged(int row)
{
    if (std::find(changedRows_.begin(), changedRows_.end(), row) == changedRows_.end())
        changedRows_.push_back(row);
}

void DataSet::unmarkChanged(int row)
{
    changedRows_.erase(std::remove(changedRows_.begin(), changedRows_.end(), row), changedRows_.end());
}

// Keeps the marks on their rows: marks at 2 and 5 become 2 and 6 when a row goes in at 3.
void DataSet::rowInserted(int position)
{
    for (int& row : changedRows_)
        if (row >= position)
            ++row;
}

// The erased row's own mark goes first, then those behind it move up: marks at 2 and 6 become a
// single one at 5 when row 2 is erased.
void DataSet::rowErased(int position)
{
    unmarkChanged(position);
    for (int& row : changedRows_)
        if (row > position)
            --row;
}

// ---- update statements ----

namespace {

// An exact amount's text as a Decimal, so that it is bound exactly; any
// other value (a double, a text that is no number) as it is.
QVariant exactWhereNumeric(const FieldDef& def, const QVariant& value)
{
    if (!def.isExactNumeric() || value.isNull() || value.typeId() != QMetaType::QString)
        return value;
    try {
        return QVariant::fromValue(Decimal::fromString(value.toString()).rounded(def.scale));
    } catch (const ConversionError&) {
        return value;
    }
}

}  // namespace

// OLD_PRICE means the original value of PRICE. If there is no field PRICE, a field really called
// OLD_PRICE is tried. When neither exists the index stays negative and updateValue() turns to the
// parameters. The answer is kept until the columns change.
DataSet::UpdateSource DataSet::updateSource(const QString& name) const
{
    if (const auto it = updateSources_.constFind(name); it != updateSources_.cend())
        return *it;
    UpdateSource source;
    if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
        source.field = fieldIndex(name.mid(4));
        source.old = source.field >= 0;
    }
    if (source.field < 0)
        source.field = fieldIndex(name);
    updateSources_.insert(name, source);
    return source;
}

std::optional<QVariant> DataSet::updateValue(const RowChange& change, const QString& name) const
{
    return updateValue(change, name, updateSource(name));
}

std::optional<QVariant> DataSet::updateValue(const RowChange& change, const QString& name, UpdateSource source) const
{
    // A marker that names no field takes the data set's parameter of that name, or nullopt when
    // none was set.
    if (source.field < 0)
        return paramValue(name);
    const QVariantList& values = source.old ? change.oldValues : change.newValues;
    return exactWhereNumeric(defs_[source.field], values.value(source.field));
}

void DataSet::applyChange(const RowChange& change, Transaction& transaction)
{
    const QString* sql = nullptr;
    const char* what = "";
    switch (change.kind) {
    case RowChange::Kind::Insert:
        sql = &insertSql_;
        what = "insert";
        break;
    case RowChange::Kind::Modify:
        sql = &modifySql_;
        what = "modify";
        break;
    case RowChange::Kind::Delete:
        sql = &deleteSql_;
        what = "delete";
        break;
    }
    if (sql->trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("The data set has no %1 statement").arg(QLatin1String(what)));
    // The statement's markers are asked for in the order of its text: each
    // takes the source found for its place at the first row, and a name
    // that is not the one of its place is looked up as it comes.
    MarkerSources& sources = markerSources_[int(change.kind)];
    // Found once per kind of change and reused for the following rows, until the statement's text
    // differs or the columns change.
    if (sources.sql != *sql || sources.markers.empty()) {
        sources.sql = *sql;
        sources.markers.clear();
        for (const QString& name : parseParameters(*sql).names)
            sources.markers.emplace_back(name, updateSource(name));
    }
    size_t next = 0;
    executeStatement(transaction.database(), *sql, [&](const QString& name) {
        if (next < sources.markers.size() && sources.markers[next].first == name)
            return updateValue(change, name, sources.markers[next++].second);
        // After a name out of turn the places can no longer be relied on, so the remaining markers
        // are looked up by name.
        next = sources.markers.size();
        return updateValue(change, name);
    });
}

void DataSet::setCachedUpdates(bool cached)
{
    if (cached == cachedUpdates_)
        return;
    // Switching off with updates pending keeps the undo entries, so cancelUpdates() can still take
    // those changes back.
    cachedUpdates_ = cached;
    // Turned on while open: what is shown now is what cancelUpdates() restores.
    if (cached || !updatesPending())
        undo_.clear();
}

// A row being inserted counts already, as beginInsert() marks it; changes in an open edit count
// only once posted.
bool DataSet::updatesPending() const
{
    return !deleted_.empty() || !changedRows_.empty();
}

// Writes the pending changes but neither commits nor forgets them. The caller commits the
// transaction and then calls commitUpdates(); if something fails before that, the changes are
// still pending here.
void DataSet::applyUpdates(Transaction& transaction)
{
    checkBrowseMode();
    std::vector<std::pair<quint64, RowChange>> changes;
    for (const Row& row : deleted_)
        changes.emplace_back(row.sequence, changeOf(row, RowChange::Kind::Delete));
    for (const int index : changedRows_) {
        const Row& row = rows_[index];
        if (row.status == RowStatus::Inserted)
            changes.emplace_back(row.sequence, changeOf(row, RowChange::Kind::Insert));
        else if (row.status == RowStatus::Modified)
            changes.emplace_back(row.sequence, changeOf(row, RowChange::Kind::Modify));
    }
    // Deletes and changes are merged into the order in which they were made. If a row with key 7
    // was deleted and a new row with key 7 posted after it, the delete runs first and the keys do
    // not clash.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (changes.empty())
        return;
    // Calls endApplying() even when a change throws. It is created after beginApplying(), so a
    // failure there does not lead to the closing call.
    struct Batch {
        DataSet* dataSet;
        ~Batch() { dataSet->endApplying(); }
    };
    beginApplying(int(changes.size()), transaction);
    Batch batch{this};
    for (const auto& [sequence, change] : changes)
        applyChange(change, transaction);
}

void DataSet::beginApplying(int, Transaction&) {}

void DataSet::endApplying() {}

void DataSet::applyUpdates()
{
    checkBrowseMode();
    if (!updatesPending())
        return;
    Transaction transaction(connectionName_);
    applyUpdates(transaction);
    transaction.commit();
    // Only after the commit: a failure before it leaves the changes pending, to be applied again
    // or cancelled.
    commitUpdates();
}

// Makes the current values the original ones, so that later updates compare with what is now in
// the database.
void DataSet::commitUpdates()
{
    for (const int index : changedRows_) {
        Row& row = rows_[index];
        row.original = row.values;
        row.status = RowStatus::Unchanged;
    }
    changedRows_.clear();
    deleted_.clear();
    undo_.clear();
}

void DataSet::cancelUpdates()
{
    if (isEditing())
        cancel();
    if (!updatesPending())
        return;
    {
        RowsChange change(this);
        // Newest first, each change is undone on the rows as it left them.
        for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) {
            switch (undo->kind) {
            case Undo::Kind::Inserted:
                rows_.erase(rows_.begin() + undo->position);
                // Removes the row's mark and moves those behind it, matching the erase just done.
                rowErased(undo->position);
                break;
            case Undo::Kind::Modified:
                rows_[undo->position] = std::move(undo->row);
                // A row that was inserted or changed by an earlier step is still pending after
                // this one, so its mark stays until that step is undone too.
                if (rows_[undo->position].status == RowStatus::Unchanged)
                    unmarkChanged(undo->position);
                break;
            case Undo::Kind::Deleted:
                rows_.insert(rows_.begin() + undo->position, std::move(undo->row));
                rowInserted(undo->position);
                // The row may have been changed before it was deleted; its mark was lost with the
                // erase and is set again for the steps still to be undone.
                if (rows_[undo->position].status != RowStatus::Unchanged)
                    markChanged(undo->position);
                break;
            }
        }
        undo_.clear();
        deleted_.clear();
        current_ = isEmpty() ? -1 : std::clamp(current_, 0, recordCount() - 1);
        bof_ = eof_ = isEmpty();
    }
    emit scrolled();
}

}  // namespace kv::db
