#include "platform/ParadoxFile.h"

#include "platform/ParadoxCompare.h"
#include "platform/ParadoxHeaderCheck.h"
#include "platform/ParadoxJournal.h"
#include "platform/ParadoxLibrary.h"
#include "platform/Win1252.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>

#include <unistd.h>

namespace kv::paradox {

namespace {

// Day 1 of a Paradox date is 1 January of year 1.
constexpr qint64 kJulianDayOfDayZero = 1721425;
constexpr double kMsPerDay = 86400000.0;

void collectError(pxdoc_t*, int type, const char* msg, void* data)
{
    // A warning (a memo file of an odd size, say) is no reason of a failure.
    if (type == PX_Warning)
        return;
    auto* text = static_cast<QString*>(data);
    if (text->isEmpty())
        *text = QString::fromLocal8Bit(msg);
}

// One pxlib document, closed and freed on every path out.
class Doc {
public:
    Doc() { doc_ = px::new3(collectError, nullptr, nullptr, nullptr, &error_); }
    ~Doc()
    {
        closeBlob();
        if (opened_)
            px::close(doc_);
        px::delete_(doc_);
        closeMemory();
    }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;

    pxdoc_t* get() const { return doc_; }
    // Opens `path` with the library once its header has been checked; false
    // (with the reason in error()) when the header or the library refuses it.
    bool open(const QString& path)
    {
        if (const QString problem = headerProblem(path); !problem.isEmpty()) {
            error_ = QStringLiteral("the file %1").arg(problem);
            return false;
        }
        if (px::open_file(doc_, QFile::encodeName(path).constData()) < 0)
            return false;
        opened_ = true;
        return true;
    }
    // The same, with the whole file read first in one piece and the library
    // reading it from memory: on a file it seeks and reads again for every
    // record, several system calls a record. For a reader of every row; a
    // reader of the header alone opens the file.
    bool openInMemory(const QString& path)
    {
        if (const QString problem = headerProblem(path); !problem.isEmpty()) {
            error_ = QStringLiteral("the file %1").arg(problem);
            return false;
        }
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            error_ = in.errorString();
            return false;
        }
        bytes_ = in.readAll();
        if (bytes_.isEmpty())
            return open(path);
        memory_ = ::fmemopen(bytes_.data(), size_t(bytes_.size()), "r");
        if (!memory_)
            return open(path);
        if (px::open_fp(doc_, memory_) < 0)
            return false;
        opened_ = true;
        return true;
    }
    void markOpen() { opened_ = true; }
    // Writes the memo fields' texts into a new memo file `path`.
    void createBlobFile(const QString& path)
    {
        blob_ = px::new_blob(doc_);
        if (!blob_ || px::create_blob_file(blob_, QFile::encodeName(path).constData()) < 0)
            fail("Cannot create the memo file " + path);
        doc_->px_blob = blob_;
    }
    void closeBlob()
    {
        if (!blob_)
            return;
        px::close_blob(blob_);
        px::delete_blob(blob_);
        doc_->px_blob = nullptr;
        blob_ = nullptr;
    }
    void close()
    {
        closeBlob();
        if (opened_)
            px::close(doc_);
        opened_ = false;
        closeMemory();
    }
    [[noreturn]] void fail(const QString& what) const
    {
        throw ParadoxError(error_.isEmpty() ? what : what + ": " + error_);
    }

private:
    pxdoc_t* doc_ = nullptr;
    pxblob_t* blob_ = nullptr;
    // The library leaves a stream it was handed open.
    void closeMemory()
    {
        if (memory_)
            std::fclose(memory_);
        memory_ = nullptr;
        bytes_.clear();
    }

    QString error_;
    bool opened_ = false;
    QByteArray bytes_;
    FILE* memory_ = nullptr;
};

char pxType(FieldType t)
{
    switch (t) {
    case FieldType::Alpha:
        return pxfAlpha;
    case FieldType::Date:
        return pxfDate;
    case FieldType::Short:
        return pxfShort;
    case FieldType::Long:
        return pxfLong;
    case FieldType::Currency:
        return pxfCurrency;
    case FieldType::Number:
        return pxfNumber;
    case FieldType::Logical:
        return pxfLogical;
    case FieldType::Time:
        return pxfTime;
    case FieldType::Timestamp:
        return pxfTimestamp;
    case FieldType::AutoInc:
        return pxfAutoInc;
    case FieldType::Memo:
        return pxfMemoBLOb;
    }
    return pxfAlpha;
}

FieldType fieldType(char t, const QString& name)
{
    switch (t) {
    case pxfAlpha:
        return FieldType::Alpha;
    case pxfDate:
        return FieldType::Date;
    case pxfShort:
        return FieldType::Short;
    case pxfLong:
        return FieldType::Long;
    case pxfCurrency:
        return FieldType::Currency;
    case pxfNumber:
        return FieldType::Number;
    case pxfLogical:
        return FieldType::Logical;
    case pxfTime:
        return FieldType::Time;
    case pxfTimestamp:
        return FieldType::Timestamp;
    case pxfAutoInc:
        return FieldType::AutoInc;
    case pxfMemoBLOb:
        return FieldType::Memo;
    default:
        break;
    }
    throw ParadoxError(
        QString("Field %1 has a type this program does not handle (%2).").arg(name).arg(int(t)));
}

pxfield_t* makeFields(const QList<FieldDef>& defs)
{
    auto* f = static_cast<pxfield_t*>(std::calloc(std::max<qsizetype>(defs.size(), 1), sizeof(pxfield_t)));
    for (int i = 0; i < defs.size(); ++i) {
        f[i].px_fname = strdup(win1252::encode(defs[i].name).constData());
        f[i].px_ftype = pxType(defs[i].type);
        f[i].px_flen = fieldBytes(defs[i]);
        f[i].px_fdc = 0;
    }
    return f;
}

bool allZero(const char* data, int len)
{
    for (int i = 0; i < len; ++i)
        if (data[i] != 0)
            return false;
    return true;
}

// The memo file of a table, read whole. The library's own reader of memo
// files overruns its stack on files whose size is a whole number of blocks,
// as every file the desktop engine writes is, so the texts are found here.
class MemoFile {
public:
    void load(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw ParadoxError("Cannot read the memo file " + path + ": " + file.errorString());
        bytes_ = file.readAll();
        path_ = path;
    }

    // The text of a memo field whose record part is data (len bytes: the
    // text's first len - 10 bytes, then its place in the memo file, its
    // length and its modification number).
    QByteArray text(const FieldDef& f, const char* data, int len) const
    {
        const int leader = len - 10;
        const quint32 place = u32(data + leader);
        const quint32 length = u32(data + leader + 4);
        if (length == 0)
            return {};
        if (length <= quint32(leader) && (place == 0 || bytes_.isEmpty()))
            return QByteArray(data, int(length));
        if (bytes_.isEmpty())
            throw ParadoxError("Cannot read the memo of field " + f.name + ": the table's .mb file is missing.");
        const qint64 block = place & ~quint32(0xFF);
        const int slot = int(place & 0xFF);
        qint64 start = -1;
        if (slot == 0xFF) {
            // A block of its own: type 2, its size in blocks, the length and
            // the modification number, then the text.
            if (block + 9 <= bytes_.size() && bytes_[block] == 2)
                start = block + 9;
        } else if (block + 12 + slot * 5 + 5 <= bytes_.size() && bytes_[block] == 3) {
            // A block shared by small texts: slot n's entry gives where the
            // text starts, in paragraphs of 16 bytes.
            start = block + 16 * qint64(static_cast<unsigned char>(bytes_[block + 12 + slot * 5]));
        }
        if (start < 0 || start + qint64(length) > bytes_.size())
            throw ParadoxError("The memo of field " + f.name + " lies outside " + path_ + ".");
        return bytes_.mid(start, length);
    }

private:
    static quint32 u32(const char* p)
    {
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    }

    QByteArray bytes_;
    QString path_;
};

QVariant decodeValue(pxdoc_t* doc, const FieldDef& f, char* data, const MemoFile* memos = nullptr)
{
    const int len = fieldBytes(f);
    if (allZero(data, len))
        return {};
    switch (f.type) {
    case FieldType::Alpha: {
        int n = 0;
        while (n < len && data[n] != 0)
            ++n;
        return win1252::decode(QByteArray(data, n));
    }
    case FieldType::Date: {
        long v = 0;
        px::get_data_long(doc, data, len, &v);
        return QDate::fromJulianDay(v + kJulianDayOfDayZero);
    }
    case FieldType::Short: {
        short v = 0;
        px::get_data_short(doc, data, len, &v);
        return int(v);
    }
    case FieldType::Long:
    case FieldType::AutoInc: {
        long v = 0;
        px::get_data_long(doc, data, len, &v);
        return int(v);
    }
    case FieldType::Currency:
    case FieldType::Number: {
        double v = 0;
        px::get_data_double(doc, data, len, &v);
        return v;
    }
    case FieldType::Logical:
        return (static_cast<unsigned char>(data[0]) & 0x7F) != 0;
    case FieldType::Time: {
        long v = 0;
        px::get_data_long(doc, data, len, &v);
        return QTime::fromMSecsSinceStartOfDay(int(v));
    }
    case FieldType::Timestamp: {
        double v = 0;
        px::get_data_double(doc, data, len, &v);
        const double days = std::floor(v / kMsPerDay);
        const QDate d = QDate::fromJulianDay(qint64(days) + kJulianDayOfDayZero);
        return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(std::llround(v - days * kMsPerDay))));
    }
    case FieldType::Memo: {
        const MemoFile none;
        const QByteArray bytes = (memos ? memos : &none)->text(f, data, len);
        int n = 0;
        while (n < bytes.size() && bytes[n] != 0)
            ++n;
        return n == 0 ? QVariant() : QVariant(win1252::decode(bytes.left(n)));
    }
    }
    return {};
}

void encodeValue(pxdoc_t* doc, const FieldDef& f, const QVariant& value, char* data)
{
    const int len = fieldBytes(f);
    std::memset(data, 0, len);
    if (!value.isValid() || value.isNull())
        return;
    switch (f.type) {
    case FieldType::Alpha: {
        // Longer texts are cut to the field's width, as the engine stores them.
        const QByteArray bytes = win1252::encode(value.toString()).left(len);
        std::memcpy(data, bytes.constData(), bytes.size());
        return;
    }
    case FieldType::Date: {
        const QDate d = value.toDate();
        if (d.isValid())
            px::put_data_long(doc, data, len, long(d.toJulianDay() - kJulianDayOfDayZero));
        return;
    }
    case FieldType::Short:
        px::put_data_short(doc, data, len, short(value.toInt()));
        return;
    case FieldType::Long:
    case FieldType::AutoInc:
        px::put_data_long(doc, data, len, long(value.toInt()));
        return;
    case FieldType::Currency:
    case FieldType::Number:
        px::put_data_double(doc, data, len, value.toDouble());
        return;
    case FieldType::Logical:
        data[0] = char(0x80 | (value.toBool() ? 1 : 0));
        return;
    case FieldType::Time: {
        const QTime t = value.toTime();
        if (t.isValid())
            px::put_data_long(doc, data, len, long(t.msecsSinceStartOfDay()));
        return;
    }
    case FieldType::Timestamp: {
        const QDateTime dt = value.toDateTime();
        if (dt.isValid()) {
            const double days = double(dt.date().toJulianDay() - kJulianDayOfDayZero);
            px::put_data_double(doc, data, len, days * kMsPerDay + dt.time().msecsSinceStartOfDay());
        }
        return;
    }
    case FieldType::Memo: {
        QByteArray bytes = win1252::encode(value.toString());
        if (!bytes.isEmpty())
            px::put_data_blob(doc, data, len, bytes.data(), int(bytes.size()));
        return;
    }
    }
}

QList<FieldDef> readFields(pxdoc_t* doc)
{
    QList<FieldDef> out;
    const int n = px::get_num_fields(doc);
    pxfield_t* f = px::get_fields(doc);
    for (int i = 0; i < n; ++i) {
        FieldDef d;
        d.name = win1252::decode(QByteArray(f[i].px_fname));
        d.type = fieldType(f[i].px_ftype, d.name);
        d.size = d.type == FieldType::Alpha ? f[i].px_flen : d.type == FieldType::Memo ? f[i].px_flen - 10 : 0;
        out.append(d);
    }
    return out;
}

QString headerName(const QString& path)
{
    Doc doc;
    if (!doc.open(path))
        doc.fail("Cannot open " + path);
    const char* name = doc.get()->px_head->px_tablename;
    return name ? win1252::decode(QByteArray(name)) : QString();
}

bool hasMemo(const QList<FieldDef>& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const FieldDef& f) { return f.type == FieldType::Memo; });
}

// "x/t.db" -> "x/t.mb": the memo file beside a data file.
QString memoFileOf(const QString& dbPath)
{
    return dbPath.left(dbPath.size() - 3) + ".mb";
}

// A file built in memory. pxlib seeks and reads its header again for every
// record it writes, over a thousand calls a record: on a disk file each is a
// system call, which made a table of 2,000 rows take seconds to write.
class MemoryFile {
public:
    explicit MemoryFile(size_t capacity) : bytes_(new char[capacity]), capacity_(capacity)
    {
        fp_ = ::fmemopen(bytes_.get(), capacity_, "w+");
        if (!fp_)
            throw ParadoxError("Cannot set up a table in memory.");
    }
    ~MemoryFile() { std::fclose(fp_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    FILE* fp() const { return fp_; }
    // Writes what was built to path.
    void saveAs(const QString& path)
    {
        std::fflush(fp_);
        std::fseek(fp_, 0, SEEK_END);
        const long size = std::ftell(fp_);
        QFile out(path);
        if (size < 0 || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(bytes_.get(), size) != size || !out.flush())
            throw ParadoxError("Cannot write " + path + ": " + out.errorString());
    }

private:
    std::unique_ptr<char[]> bytes_;
    size_t capacity_ = 0;
    FILE* fp_ = nullptr;
};

// Creates a Paradox file with the rows given, in that order; the texts of
// memo fields go into a new memo file beside it.
void writeFile(const QString& path, const QList<FieldDef>& fields, int keyCount, const QString& headerName,
               const QList<Row>& rows, const QString& primaryIndexPath = {},
               const QString& primaryIndexName = {})
{
    int bytesPerRow = 0;
    for (const FieldDef& f : fields)
        bytesPerRow += fieldBytes(f);
    // The header, and blocks that waste less than the record's size each.
    MemoryFile memory((size_t(1) << 20) + size_t(rows.size() + 1) * size_t(bytesPerRow) * 3);
    {
    Doc doc;
    const int type = keyCount > 0 ? pxfFileTypIndexDB : pxfFileTypNonIndexDB;
    if (px::create_fp(doc.get(), makeFields(fields), int(fields.size()), memory.fp(), type) < 0)
        doc.fail("Cannot create " + path);
    doc.markOpen();
    px::set_value(doc.get(), "numprimkeys", float(keyCount));
    px::set_value(doc.get(), "codepage", 1252.0F);
    px::set_parameter(doc.get(), "tablename", win1252::encode(headerName.left(79)).constData());
    if (hasMemo(fields))
        doc.createBlobFile(memoFileOf(path));
    const int recordSize = px::get_recordsize(doc.get());
    QByteArray buffer(recordSize, 0);
    for (const Row& row : rows) {
        int offset = 0;
        for (int i = 0; i < fields.size(); ++i) {
            encodeValue(doc.get(), fields[i], i < row.size() ? row[i] : QVariant(), buffer.data() + offset);
            offset += fieldBytes(fields[i]);
        }
        if (px::put_record(doc.get(), buffer.data()) < 0)
            doc.fail("Cannot write a record of " + path);
    }
    if (!primaryIndexPath.isEmpty()) {
        Doc index;
        if (px::create_file(index.get(), makeFields(fields.mid(0, keyCount)), keyCount,
                            QFile::encodeName(primaryIndexPath).constData(), pxfFileTypPrimIndex) < 0)
            index.fail("Cannot create " + primaryIndexPath);
        index.markOpen();
        px::set_parameter(index.get(), "tablename", win1252::encode(primaryIndexName.left(79)).constData());
        if (!rows.isEmpty() && px::write_primary_index(doc.get(), index.get()) < 0)
            index.fail("Cannot write the primary index " + primaryIndexPath);
        index.close();
    }
    doc.close();
    }
    memory.saveAs(path);
}

void copyInto(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw ParadoxError("Cannot read " + from);
    const QByteArray bytes = in.readAll();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush())
        throw ParadoxError("Cannot write " + to + ": " + out.errorString());
}

void removeFiles(const QStringList& paths)
{
    for (const QString& p : paths)
        QFile::remove(p);
}

QString kCaseInsensitiveMark()
{
    return QStringLiteral(";CI");
}

}  // namespace

int fieldBytes(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Alpha:
        return field.size;
    case FieldType::Date:
    case FieldType::Long:
    case FieldType::Time:
    case FieldType::AutoInc:
        return 4;
    case FieldType::Short:
        return 2;
    case FieldType::Memo:
        // The record keeps the text's first `size` bytes, then where the
        // rest lies in the memo file (offset, length, modifier).
        return field.size + 10;
    case FieldType::Currency:
    case FieldType::Number:
    case FieldType::Timestamp:
        return 8;
    case FieldType::Logical:
        return 1;
    }
    return 0;
}

QString resolveFile(const QString& folder, const QString& name)
{
    QDir dir(folder);
    const QString direct = dir.filePath(name);
    if (QFile::exists(direct))
        return direct;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return direct;
}

QStringList filesOfTable(const QString& folder, const QString& baseName, const QStringList& extensions)
{
    QStringList out;
    QDir dir(folder);
    QList<QRegularExpression> patterns;
    for (const QString& ext : extensions)
        patterns.append(QRegularExpression(
            "^" + QRegularExpression::escape(baseName + ext).replace("\\?", ".").replace("\\*", ".*") + "$",
            QRegularExpression::CaseInsensitiveOption));
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        for (const auto& re : patterns) {
            if (re.match(e).hasMatch()) {
                out.append(dir.filePath(e));
                break;
            }
        }
    }
    return out;
}

QString tableBaseName(const QString& tableName)
{
    if (tableName.endsWith(".db", Qt::CaseInsensitive))
        return tableName.left(tableName.size() - 3);
    return tableName;
}

namespace {

// Opens an existing table's data file and reads its fields and key count.
TableData openStructure(Doc& doc, const QString& dbPath, bool inMemory = false)
{
    if (!QFile::exists(dbPath))
        throw ParadoxError("Table does not exist.\nTable: " + dbPath);
    if (!(inMemory ? doc.openInMemory(dbPath) : doc.open(dbPath)))
        doc.fail("Cannot open " + dbPath);
    TableData data;
    data.fields = readFields(doc.get());
    data.keyFieldCount = doc.get()->px_head->px_primarykeyfields;
    return data;
}

}  // namespace

TableData readStructure(const QString& dbPath)
{
    Doc doc;
    return openStructure(doc, dbPath);
}

int recordCountOf(const QString& dbPath)
{
    Doc doc;
    openStructure(doc, dbPath);
    return px::get_num_records(doc.get());
}

namespace {

std::atomic<int> readTimeLimitMs{60000};

}  // namespace

void setReadTimeLimit(int milliseconds)
{
    readTimeLimitMs = milliseconds;
}

TableData readTable(const QString& dbPath)
{
    Doc doc;
    TableData data = openStructure(doc, dbPath, true);
    const QFileInfo info(dbPath);
    const QString base = tableBaseName(info.fileName());
    const QString folder = info.absolutePath();
    MemoFile memos;
    if (hasMemo(data.fields))
        if (const QStringList mb = filesOfTable(folder, base, {".mb"}); !mb.isEmpty())
            memos.load(mb.first());
    const int n = px::get_num_records(doc.get());
    QByteArray buffer(px::get_recordsize(doc.get()), 0);
    // A guard beside the header check: a table whose rows take longer than
    // any table of the local modules would is given up, not read for ever.
    QElapsedTimer clock;
    clock.start();
    for (int r = 0; r < n; ++r) {
        if (clock.elapsed() > readTimeLimitMs)
            throw ParadoxError(QStringLiteral("Reading %1 was stopped after %2 s, at record %3 of %4.")
                                   .arg(dbPath)
                                   .arg(readTimeLimitMs / 1000.0)
                                   .arg(r + 1)
                                   .arg(n));
        if (!px::get_record(doc.get(), r, buffer.data()))
            doc.fail("Cannot read a record of " + dbPath);
        Row row;
        int offset = 0;
        for (const FieldDef& f : data.fields) {
            row.append(decodeValue(doc.get(), f, buffer.data() + offset, &memos));
            offset += fieldBytes(f);
        }
        data.rows.append(row);
    }
    doc.close();

    if (data.keyFieldCount > 0) {
        const QStringList px = filesOfTable(folder, base, {".px"});
        if (!px.isEmpty())
            data.primaryIndexName = headerName(px.first());
    }
    for (const QString& file : filesOfTable(folder, base, {".XG?"})) {
        Doc index;
        if (!index.open(file))
            continue;  // a damaged index file is left for the rebuild
        IndexDef def;
        QString name = index.get()->px_head->px_tablename
                           ? win1252::decode(QByteArray(index.get()->px_head->px_tablename))
                           : QString();
        if (name.endsWith(kCaseInsensitiveMark())) {
            def.caseInsensitive = true;
            name.chop(kCaseInsensitiveMark().size());
        }
        def.name = name;
        const QList<FieldDef> fields = readFields(index.get());
        for (int i = 0; i + 1 < fields.size(); ++i)
            def.fields.append(fields[i].name);
        data.secondary.append(def);
    }
    return data;
}

namespace {

// A table's files built in a scratch folder, before any reaches the table's
// own folder.
struct BuiltTable {
    QString base, folder;
    QString db, px, memo;  // px and memo empty when the table has none
    QStringList indexes;   // .XG0, .XG1, ... in order
};

BuiltTable buildTable(const QTemporaryDir& scratch, const QString& dbPath, const TableData& data)
{
    BuiltTable b;
    const QFileInfo info(dbPath);
    b.base = tableBaseName(info.fileName());
    b.folder = info.absolutePath();

    b.db = scratch.filePath("t.db");
    b.px = data.keyFieldCount > 0 ? scratch.filePath("t.px") : QString();
    writeFile(b.db, data.fields, data.keyFieldCount, b.base, data.rows, b.px, data.primaryIndexName);
    if (hasMemo(data.fields))
        b.memo = memoFileOf(b.db);

    for (int k = 0; k < data.secondary.size(); ++k) {
        const IndexDef& def = data.secondary[k];
        QList<FieldDef> fields;
        QList<int> positions;
        for (const QString& name : def.fields) {
            auto it = std::find_if(data.fields.begin(), data.fields.end(), [&](const FieldDef& f) {
                return f.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (it == data.fields.end())
                throw ParadoxError("Field " + name + " of index " + def.name + " is not in the table.");
            fields.append(*it);
            positions.append(int(it - data.fields.begin()));
        }
        fields.append(FieldDef{"RECNO", FieldType::Long, 0, false});
        QList<int> order(data.rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compareRows(data.rows[a], data.rows[b], positions, def.caseInsensitive) < 0;
        });
        QList<Row> rows;
        for (int r : order) {
            Row row;
            for (int p : positions)
                row.append(data.rows[r][p]);
            row.append(r + 1);
            rows.append(row);
        }
        const QString tmp = scratch.filePath(QString("t.XG%1").arg(k));
        writeFile(tmp, fields, 0, def.name + (def.caseInsensitive ? kCaseInsensitiveMark() : QString()),
                  rows);
        b.indexes.append(tmp);
    }
    return b;
}

// A copy synced to the disk, so that a journal naming it as complete never
// lies after a crash.
void copySynced(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw ParadoxError("Cannot read " + from);
    const QByteArray bytes = in.readAll();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush() || ::fsync(out.handle()) != 0)
        throw ParadoxError("Cannot write " + to + ": " + out.errorString());
}

}  // namespace

void writeTable(const QString& dbPath, const TableData& data)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw ParadoxError("Cannot create a work folder: " + scratch.errorString());
    const BuiltTable b = buildTable(scratch, dbPath, data);
    const QString& base = b.base;
    const QString& folder = b.folder;

    // The data file last but one: index files of another shape beside an old
    // data file are ignored by the reader, so a failure here never loses rows.
    removeFiles(filesOfTable(folder, base, {".XG?", ".YG?"}));
    // The memo file goes in right before the data file it belongs to.
    const QStringList oldMemo = filesOfTable(folder, base, {".mb"});
    if (!b.memo.isEmpty())
        copyInto(b.memo, oldMemo.isEmpty() ? QDir(folder).filePath(base + ".mb") : oldMemo.first());
    else
        removeFiles(oldMemo);
    for (int k = 0; k < b.indexes.size(); ++k)
        copyInto(b.indexes[k], QDir(folder).filePath(base + QString(".XG%1").arg(k)));
    copyInto(b.db, dbPath);
    removeFiles(filesOfTable(folder, base, {".px"}));
    if (!b.px.isEmpty())
        copyInto(b.px, QDir(folder).filePath(base + ".px"));
}

StagedTable stageTable(const QString& dbPath, const TableData& data, ParadoxJournal& journal,
                       const std::function<void(const QString& file)>& beforeFile)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw ParadoxError("Cannot create a work folder: " + scratch.errorString());
    const BuiltTable b = buildTable(scratch, dbPath, data);
    const QDir dir(b.folder);
    // Each new file beside the one it replaces (that one's spelling kept).
    const auto target = [&](const QString& ext) {
        const QStringList there = filesOfTable(b.folder, b.base, {ext});
        return there.isEmpty() ? dir.filePath(b.base + ext) : there.first();
    };
    StagedTable s;
    const auto stage = [&](const QString& built, const QString& to) {
        if (beforeFile)
            beforeFile(QFileInfo(to).fileName());
        const QString staged = journal.stagedName(to);
        copySynced(built, staged);
        s.moves.append({staged, to});
    };
    // In the order they are put in place: indexes, memo, data, primary index.
    QStringList targets;
    for (int k = 0; k < b.indexes.size(); ++k) {
        targets << target(QString(".XG%1").arg(k));
        stage(b.indexes[k], targets.last());
    }
    if (!b.memo.isEmpty()) {
        targets << target(".mb");
        stage(b.memo, targets.last());
    }
    stage(b.db, dbPath);
    s.stagedDataFile = s.moves.last().first;
    targets << dbPath;
    if (!b.px.isEmpty()) {
        targets << target(".px");
        stage(b.px, targets.last());
    }
    const auto same = [&](const QString& f) {
        return std::any_of(targets.begin(), targets.end(),
                           [&](const QString& t) { return t.compare(f, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& old : filesOfTable(b.folder, b.base, {".XG?", ".YG?", ".mb", ".px"}))
        if (!same(old))
            s.removals << old;
    return s;
}

}  // namespace kv::paradox
