#include "platform/ParadoxFile.h"

#include "platform/FolderFiles.h"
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
#include <optional>
#include <vector>
#include <string>

#include <unistd.h>

namespace kv::paradox {

namespace {

// Day 1 of a Paradox date is 1 January of year 1.
constexpr qint64 kJulianDayOfDayZero = 1721425;
constexpr double kMsPerDay = 86400000.0;

// A table file held whole in memory while the library reads or writes it.
// The library reaches its file a few bytes at a time, with a seek and a
// position query around each: over a thousand calls a record it writes,
// each a system call on a disk file and a trip through the C library's
// stream layer on a memory one. Here each is a copy or an assignment.
struct MemoryImage {
    std::string bytes;
    long pos = 0;

    size_t read(size_t n, void* buffer)
    {
        if (pos < 0 || size_t(pos) >= bytes.size())
            return 0;
        n = std::min(n, bytes.size() - size_t(pos));
        std::memcpy(buffer, bytes.data() + pos, n);
        pos += long(n);
        return n;
    }
    size_t write(size_t n, const void* buffer)
    {
        if (bytes.size() < size_t(pos) + n)
            bytes.resize(size_t(pos) + n);
        std::memcpy(bytes.data() + pos, buffer, n);
        pos += long(n);
        return n;
    }
    int seek(long offset, int whence)
    {
        const long base = whence == SEEK_CUR ? pos : whence == SEEK_END ? long(bytes.size()) : 0;
        if (base + offset < 0)
            return -1;
        pos = base + offset;
        return 0;
    }
};

// What a document's error handler is handed: the first error's text and the
// memory image the document's file lives in.
struct DocContext {
    QString error;
    MemoryImage* image = nullptr;
};

void collectError(pxdoc_t*, int type, const char* msg, void* data)
{
    // A warning (a memo file of an odd size, say) is no reason of a failure.
    if (type == PX_Warning)
        return;
    auto* context = static_cast<DocContext*>(data);
    if (context->error.isEmpty())
        context->error = QString::fromLocal8Bit(msg);
}

MemoryImage& imageOf(pxdoc_t* p)
{
    return *static_cast<DocContext*>(p->errorhandler_user_data)->image;
}

size_t imageRead(pxdoc_t* p, pxstream_t*, size_t n, void* buffer)
{
    return imageOf(p).read(n, buffer);
}
int imageSeek(pxdoc_t* p, pxstream_t*, long offset, int whence)
{
    return imageOf(p).seek(offset, whence);
}
long imageTell(pxdoc_t* p, pxstream_t*)
{
    return imageOf(p).pos;
}
size_t imageWrite(pxdoc_t* p, pxstream_t*, size_t n, void* buffer)
{
    return imageOf(p).write(n, buffer);
}

// The C stream over an image that the library's create and open calls are
// given: they read or write the first header through it, before the
// document's own access functions can be pointed at the image.
FILE* streamOver(MemoryImage& image, const char* mode)
{
    cookie_io_functions_t io{};
    io.read = [](void* c, char* buffer, size_t n) -> ssize_t {
        return ssize_t(static_cast<MemoryImage*>(c)->read(n, buffer));
    };
    io.write = [](void* c, const char* buffer, size_t n) -> ssize_t {
        return ssize_t(static_cast<MemoryImage*>(c)->write(n, buffer));
    };
    io.seek = [](void* c, off64_t* offset, int whence) -> int {
        auto* image = static_cast<MemoryImage*>(c);
        if (image->seek(long(*offset), whence) < 0)
            return -1;
        *offset = image->pos;
        return 0;
    };
    io.close = nullptr;
    FILE* fp = ::fopencookie(&image, mode, io);
    if (!fp)
        throw ParadoxError("Cannot set up a table in memory.");
    return fp;
}

// One pxlib document over a memory image, closed and freed on every path
// out.
class Doc {
public:
    Doc() { doc_ = px::new3(collectError, nullptr, nullptr, nullptr, &context_); }
    ~Doc()
    {
        closeBlob();
        if (opened_)
            px::close(doc_);
        px::delete_(doc_);
        if (fp_)
            std::fclose(fp_);
    }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;

    pxdoc_t* get() const { return doc_; }
    MemoryImage& image() { return image_; }
    // Opens `path`, read whole, with the library once its header has been
    // checked; false (with the reason in error()) when the header or the
    // library refuses it.
    bool open(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            context_.error = QStringLiteral("the file cannot be read (%1)").arg(file.errorString());
            return false;
        }
        const QByteArray bytes = file.readAll();
        if (bytes.size() != file.size()) {
            context_.error = QStringLiteral("the file cannot be read whole");
            return false;
        }
        if (const QString problem = headerProblem(bytes); !problem.isEmpty()) {
            context_.error = QStringLiteral("the file %1").arg(problem);
            return false;
        }
        image_.bytes.assign(bytes.constData(), size_t(bytes.size()));
        fp_ = streamOver(image_, "r");
        if (px::open_fp(doc_, fp_) < 0)
            return false;
        opened_ = true;
        useImage();
        return true;
    }
    // Creates the file in memory; saveAs() writes it.
    bool create(pxfield_t* fields, int numFields, int type)
    {
        fp_ = streamOver(image_, "w+");
        if (px::create_fp(doc_, fields, numFields, fp_, type) < 0)
            return false;
        opened_ = true;
        std::fflush(fp_);
        useImage();
        return true;
    }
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
    }
    [[noreturn]] void fail(const QString& what) const
    {
        throw ParadoxError(context_.error.isEmpty() ? what : what + ": " + context_.error);
    }

private:
    // From here on the library reads and writes the image directly.
    void useImage()
    {
        context_.image = &image_;
        doc_->read = imageRead;
        doc_->seek = imageSeek;
        doc_->tell = imageTell;
        doc_->write = imageWrite;
        if (pxstream_t* s = doc_->px_stream) {
            s->read = imageRead;
            s->seek = imageSeek;
            s->tell = imageTell;
            s->write = imageWrite;
        }
    }

    pxdoc_t* doc_ = nullptr;
    pxblob_t* blob_ = nullptr;
    DocContext context_;
    MemoryImage image_;
    FILE* fp_ = nullptr;
    bool opened_ = false;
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

// Adds a record after the last one the way the library's own append lays it
// out, straight into the image: the next place of the last block, or a new
// block linked after it (its head, the rest of it zeros). The library's
// append also rewrites the whole header each time; the header is put once,
// by the library, with the last record.
void appendRecord(pxdoc_t* doc, MemoryImage& image, const char* record)
{
    pxhead_t* h = doc->px_head;
    const long blockSize = long(h->px_maxtablesize) * 0x400;
    constexpr long kBlockHead = 6;  // next block, previous block, bytes used less one record
    const int perBlock = int((blockSize - kBlockHead) / h->px_recordsize);
    const int position = doc->last_position + 1;
    const int block = position / perBlock + 1;
    const int slot = position % perBlock;
    const auto blockAt = [&](int number) { return long(h->px_headersize) + long(number - 1) * blockSize; };
    const auto putShort = [&](long at, int value) {
        image.bytes[size_t(at)] = char(value & 0xFF);
        image.bytes[size_t(at) + 1] = char((value >> 8) & 0xFF);
    };
    if (block > h->px_fileblocks) {
        const int after = h->px_lastblock;
        const long at = blockAt(block);
        if (image.bytes.size() < size_t(at + blockSize))
            image.bytes.resize(size_t(at + blockSize));
        putShort(at, 0);
        putShort(at + 2, after);
        if (after != 0)
            putShort(blockAt(after), block);
        else
            h->px_firstblock = block;
        h->px_fileblocks = block;
        h->px_lastblock = block;
    }
    const long at = blockAt(block);
    putShort(at + 4, slot * h->px_recordsize);
    std::memcpy(image.bytes.data() + at + kBlockHead + long(slot) * h->px_recordsize, record,
                size_t(h->px_recordsize));
    ++h->px_numrecords;
    doc->last_position = position;
}

// Makes a Paradox file with the rows given, in that order, into `out`, and
// its primary index into `primaryIndex` when one is asked for; the texts of
// memo fields go into a new memo file `memoPath`.
void writeFile(std::string& out, const QList<FieldDef>& fields, int keyCount, const QString& headerName,
               const QList<Row>& rows, std::string* primaryIndex = nullptr, const QString& primaryIndexName = {},
               const QString& memoPath = {})
{
    const QString path = tableBaseName(headerName);
    Doc doc;
    const int type = keyCount > 0 ? pxfFileTypIndexDB : pxfFileTypNonIndexDB;
    if (!doc.create(makeFields(fields), int(fields.size()), type))
        doc.fail("Cannot create " + path);
    px::set_value(doc.get(), "numprimkeys", float(keyCount));
    px::set_value(doc.get(), "codepage", 1252.0F);
    px::set_parameter(doc.get(), "tablename", win1252::encode(headerName.left(79)).constData());
    if (hasMemo(fields))
        doc.createBlobFile(memoPath);
    const int recordSize = px::get_recordsize(doc.get());
    QByteArray buffer(recordSize, 0);
    // The header is put once, by the library, with the last record (see
    // appendRecord).
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        int offset = 0;
        for (int i = 0; i < fields.size(); ++i) {
            encodeValue(doc.get(), fields[i], i < row.size() ? row[i] : QVariant(), buffer.data() + offset);
            offset += fieldBytes(fields[i]);
        }
        if (r + 1 == rows.size()) {
            if (px::put_record(doc.get(), buffer.data()) < 0)
                doc.fail("Cannot write a record of " + path);
        } else {
            appendRecord(doc.get(), doc.image(), buffer.constData());
        }
    }
    if (primaryIndex) {
        Doc index;
        if (!index.create(makeFields(fields.mid(0, keyCount)), keyCount, pxfFileTypPrimIndex))
            index.fail("Cannot create the primary index of " + path);
        px::set_parameter(index.get(), "tablename", win1252::encode(primaryIndexName.left(79)).constData());
        if (!rows.isEmpty() && px::write_primary_index(doc.get(), index.get()) < 0)
            index.fail("Cannot write the primary index of " + path);
        index.close();
        *primaryIndex = std::move(index.image().bytes);
    }
    doc.close();
    out = std::move(doc.image().bytes);
}

// Writes bytes to path (an existing file rewritten in place).
void writeBytes(const std::string& bytes, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ParadoxError("Cannot write " + path + ": " + out.errorString());
    ParadoxJournal::fileStep("write", path);
    if (out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !out.flush())
        throw ParadoxError("Cannot write " + path + ": " + out.errorString());
}

void copyInto(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw ParadoxError("Cannot read " + from);
    const QByteArray bytes = in.readAll();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ParadoxError("Cannot write " + to + ": " + out.errorString());
    ParadoxJournal::fileStep("write", to);
    if (out.write(bytes) != bytes.size() || !out.flush())
        throw ParadoxError("Cannot write " + to + ": " + out.errorString());
}

void removeFiles(const QStringList& paths)
{
    for (const QString& p : paths) {
        ParadoxJournal::fileStep("unlink", p);
        QFile::remove(p);
    }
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
    QStringList iguais;
    for (const QString& e : folderFileNames(folder))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            iguais << e;
    if (iguais.isEmpty())
        return direct;
    if (iguais.size() == 1)
        return dir.filePath(iguais.first());
    // Names apart only by case: the first in the folder's own listing order,
    // as it always was.
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return direct;
}

namespace {

// Whether `name` is `pattern` without regard to case, "?" in the pattern
// standing for any one character and "*" for any run of them.
bool wildcardMatch(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0, estrela = -1, retomada = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            estrela = p++;
            retomada = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (estrela >= 0) {
            p = estrela + 1;
            n = ++retomada;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// The names among `names` (file names, in their order) that are baseName +
// one of the extensions, as paths in folder.
QStringList matchingFiles(const QString& folder, const QStringList& names, const QString& baseName,
                          const QStringList& extensions)
{
    QStringList out;
    QDir dir(folder);
    QStringList patterns;
    for (const QString& ext : extensions)
        patterns.append(baseName + ext);
    // A year's folder holds every month's tables: a name that does not begin
    // with the table's (one without wildcards) matches none of its patterns,
    // and is passed over before any of them is tried.
    const bool prefixo = !baseName.contains(QLatin1Char('?')) && !baseName.contains(QLatin1Char('*'));
    for (const QString& e : names) {
        if (prefixo && !e.startsWith(baseName, Qt::CaseInsensitive))
            continue;
        for (const QString& pattern : patterns) {
            if (wildcardMatch(e, pattern)) {
                out.append(dir.filePath(e));
                break;
            }
        }
    }
    return out;
}

}  // namespace

QStringList filesOfTable(const QString& folder, const QString& baseName, const QStringList& extensions)
{
    return matchingFiles(folder, folderFileNames(folder), baseName,
                         extensions);
}

QString tableBaseName(const QString& tableName)
{
    if (tableName.endsWith(".db", Qt::CaseInsensitive))
        return tableName.left(tableName.size() - 3);
    return tableName;
}

namespace {

// Opens an existing table's data file and reads its fields and key count.
TableData openStructure(Doc& doc, const QString& dbPath)
{
    if (!QFile::exists(dbPath))
        throw ParadoxError("Table does not exist.\nTable: " + dbPath);
    if (!doc.open(dbPath))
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

// A table's records read one after another, each where the library would
// find it, straight from the file's image. The library finds record r by
// counting the records of every block before r's in its list of the
// file's blocks, so reading a whole table through it costs the square of its
// blocks; the cursor keeps its place in that list instead. A table the
// library lists no blocks of (or lists a block of fewer than no records
// in), and a record that would lie beyond the file, is read by the library.
class RecordCursor {
public:
    RecordCursor(pxdoc_t* doc, const MemoryImage& image) : doc_(doc), image_(image)
    {
        const auto* blocks = static_cast<const pxpindex_t*>(doc->px_indexdata);
        direct_ = blocks != nullptr;
        for (int j = 0; direct_ && j < doc->px_indexdatalen; ++j)
            direct_ = blocks[j].level != 1 || blocks[j].numrecords >= 0;
    }

    // Record r, r taking every number from 0 up in turn, into buffer; false
    // when the library cannot read it.
    bool read(int r, char* buffer)
    {
        if (direct_ && copy(buffer))
            return true;
        direct_ = false;  // the library's from here on, the cursor's place being lost
        return px::get_record(doc_, r, buffer) != nullptr;
    }

private:
    // The next record from the image; false when the list has no more or
    // the record's block lies outside the file.
    bool copy(char* buffer)
    {
        const auto* blocks = static_cast<const pxpindex_t*>(doc_->px_indexdata);
        while (block_ < doc_->px_indexdatalen &&
               (blocks[block_].level != 1 || inBlock_ >= blocks[block_].numrecords)) {
            ++block_;
            inBlock_ = 0;
        }
        if (block_ >= doc_->px_indexdatalen)
            return false;
        const pxhead_t* h = doc_->px_head;
        constexpr long kBlockHead = 6;  // next block, previous block, bytes used less one record
        const long block =
            long(h->px_headersize) + long(blocks[block_].blocknumber - 1) * h->px_maxtablesize * 0x400;
        const long at = block + kBlockHead + long(inBlock_) * h->px_recordsize;
        if (block < 0 || size_t(at) + size_t(h->px_recordsize) > image_.bytes.size())
            return false;
        std::memcpy(buffer, image_.bytes.data() + at, size_t(h->px_recordsize));
        ++inBlock_;
        return true;
    }

    pxdoc_t* doc_;
    const MemoryImage& image_;
    bool direct_ = false;
    int block_ = 0;    // the place in the library's list of blocks
    int inBlock_ = 0;  // the next record of that block
};

}  // namespace

void setReadTimeLimit(int milliseconds)
{
    readTimeLimitMs = milliseconds;
}

TableData readTable(const QString& dbPath)
{
    Doc doc;
    TableData data = openStructure(doc, dbPath);
    const QFileInfo info(dbPath);
    const QString base = tableBaseName(info.fileName());
    const QString folder = info.absolutePath();
    // The folder's files, listed once for the memo and index files.
    const QStringList names = folderFileNames(folder);
    MemoFile memos;
    if (hasMemo(data.fields))
        if (const QStringList mb = matchingFiles(folder, names, base, {".mb"}); !mb.isEmpty())
            memos.load(mb.first());
    const int n = px::get_num_records(doc.get());
    QByteArray buffer(px::get_recordsize(doc.get()), 0);
    // A guard beside the header check: a table whose rows take longer than
    // any table of the local modules would is given up, not read for ever.
    QElapsedTimer clock;
    clock.start();
    RecordCursor records(doc.get(), doc.image());
    data.rows.reserve(n);
    for (int r = 0; r < n; ++r) {
        if (clock.elapsed() > readTimeLimitMs)
            throw ParadoxError(QStringLiteral("Reading %1 was stopped after %2 s, at record %3 of %4.")
                                   .arg(dbPath)
                                   .arg(readTimeLimitMs / 1000.0)
                                   .arg(r + 1)
                                   .arg(n));
        if (!records.read(r, buffer.data()))
            doc.fail("Cannot read a record of " + dbPath);
        Row row;
        row.reserve(data.fields.size());
        int offset = 0;
        for (const FieldDef& f : data.fields) {
            row.append(decodeValue(doc.get(), f, buffer.data() + offset, &memos));
            offset += fieldBytes(f);
        }
        data.rows.append(row);
    }
    doc.close();

    if (data.keyFieldCount > 0) {
        const QStringList px = matchingFiles(folder, names, base, {".px"});
        if (!px.isEmpty())
            data.primaryIndexName = headerName(px.first());
    }
    for (const QString& file : matchingFiles(folder, names, base, {".XG?"})) {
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

// The index's fields by their position in the table (and the fields
// themselves in `fields`).
QList<int> indexPositions(const TableData& data, const IndexDef& def, QList<FieldDef>* fields = nullptr)
{
    QList<int> positions;
    for (const QString& name : def.fields) {
        auto it = std::find_if(data.fields.begin(), data.fields.end(), [&](const FieldDef& f) {
            return f.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it == data.fields.end())
            throw ParadoxError("Field " + name + " of index " + def.name + " is not in the table.");
        if (fields)
            fields->append(*it);
        positions.append(int(it - data.fields.begin()));
    }
    return positions;
}

}  // namespace

QList<int> secondaryOrder(const TableData& data, int index, const QList<int>& guess)
{
    const IndexDef& def = data.secondary[index];
    const QList<int> positions = indexPositions(data, def);
    const int n = int(data.rows.size());
    // Equal fields in row order: a total order, so any sort by it is the
    // stable one and an order that follows it row by row is the only one.
    const auto before = [&](int a, int b) {
        const int c = compareRows(data.rows[a], data.rows[b], positions, def.caseInsensitive);
        return c != 0 ? c < 0 : a < b;
    };
    // The rows of `base` (distinct rows, in order when `inOrder`) with the
    // others sorted and merged in; none when `base` turns out out of order.
    // Each comparison of the merge orders the pair it puts side by side; two
    // rows of `base` side by side are compared once more unless in order.
    const auto mergedInto = [&](const QList<int>& base, bool inOrder) -> std::optional<QList<int>> {
        std::vector<char> seen(std::size_t(n), 0);
        for (int p : base) {
            if (p < 0 || p >= n || seen[std::size_t(p)])
                return std::nullopt;
            seen[std::size_t(p)] = 1;
        }
        QList<int> added;
        added.reserve(n - base.size());
        for (int p = 0; p < n; ++p)
            if (!seen[std::size_t(p)])
                added.append(p);
        std::stable_sort(added.begin(), added.end(), before);
        QList<int> order;
        order.reserve(n);
        qsizetype i = 0, j = 0;
        bool lastFromBase = false;
        while (i < base.size() || j < added.size()) {
            if (j < added.size() && (i == base.size() || before(added[j], base[i]))) {
                order.append(added[j++]);
                lastFromBase = false;
            } else {
                const int p = base[i++];
                if (!inOrder && lastFromBase && !before(order.last(), p))
                    return std::nullopt;
                order.append(p);
                lastFromBase = true;
            }
        }
        return order;
    };
    if (!guess.isEmpty() && guess.size() <= n)
        if (std::optional<QList<int>> order = mergedInto(guess, false))
            return *order;
    // Rows often stand nearly in an index's order already (numbers and days
    // given as rows are added): the rows in order from the first on, when
    // they are most of them, need only the others sorted in.
    QList<int> run;
    run.reserve(n);
    for (int p = 0; p < n; ++p)
        if (run.isEmpty() || before(run.last(), p))
            run.append(p);
    if (run.size() == n)
        return run;
    if (run.size() >= n / 2)
        return *mergedInto(run, true);
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

namespace {

// A table's files built in memory (the memo file alone in a scratch
// folder), before any reaches the table's own folder.
struct BuiltTable {
    QString base, folder;
    std::string db, px;
    bool hasPx = false;
    std::unique_ptr<QTemporaryDir> scratch;  // the memo file's, when the table has memos
    QString memo;                            // empty when the table has none
    std::vector<std::string> indexes;        // .XG0, .XG1, ... in order
};

BuiltTable buildTable(const QString& dbPath, const TableData& data, const QList<QList<int>>& orders)
{
    BuiltTable b;
    const QFileInfo info(dbPath);
    b.base = tableBaseName(info.fileName());
    b.folder = info.absolutePath();

    if (hasMemo(data.fields)) {
        b.scratch = std::make_unique<QTemporaryDir>();
        if (!b.scratch->isValid())
            throw ParadoxError("Cannot create a work folder: " + b.scratch->errorString());
        b.memo = b.scratch->filePath("t.mb");
    }
    b.hasPx = data.keyFieldCount > 0;
    writeFile(b.db, data.fields, data.keyFieldCount, b.base, data.rows, b.hasPx ? &b.px : nullptr,
              data.primaryIndexName, b.memo);

    for (int k = 0; k < data.secondary.size(); ++k) {
        const IndexDef& def = data.secondary[k];
        QList<FieldDef> fields;
        const QList<int> positions = indexPositions(data, def, &fields);
        fields.append(FieldDef{"RECNO", FieldType::Long, 0, false});
        const QList<int> order = k < orders.size() ? orders[k] : secondaryOrder(data, k);
        QList<Row> rows;
        rows.reserve(order.size());
        for (int r : order) {
            Row row;
            row.reserve(positions.size() + 1);
            for (int p : positions)
                row.append(data.rows[r][p]);
            row.append(r + 1);
            rows.append(row);
        }
        b.indexes.emplace_back();
        writeFile(b.indexes.back(), fields, 0, def.name + (def.caseInsensitive ? kCaseInsensitiveMark() : QString()),
                  rows);
    }
    return b;
}

}  // namespace

void writeTable(const QString& dbPath, const TableData& data, const QList<QList<int>>& orders)
{
    const BuiltTable b = buildTable(dbPath, data, orders);
    const QString& base = b.base;
    const QString& folder = b.folder;
    // The table's files as they are now, listed once.
    const QStringList names = folderFileNames(folder);

    // The data file last but one: index files of another shape beside an old
    // data file are ignored by the reader, so a failure here never loses rows.
    removeFiles(matchingFiles(folder, names, base, {".XG?", ".YG?"}));
    // The memo file goes in right before the data file it belongs to.
    const QStringList oldMemo = matchingFiles(folder, names, base, {".mb"});
    if (!b.memo.isEmpty())
        copyInto(b.memo, oldMemo.isEmpty() ? QDir(folder).filePath(base + ".mb") : oldMemo.first());
    else
        removeFiles(oldMemo);
    for (std::size_t k = 0; k < b.indexes.size(); ++k)
        writeBytes(b.indexes[k], QDir(folder).filePath(base + QString(".XG%1").arg(k)));
    writeBytes(b.db, dbPath);
    removeFiles(matchingFiles(folder, names, base, {".px"}));
    if (b.hasPx)
        writeBytes(b.px, QDir(folder).filePath(base + ".px"));
}

StagedTable stageTable(const QString& dbPath, const TableData& data, ParadoxJournal& journal,
                       const std::function<void(const QString& file)>& beforeFile,
                       const QList<QList<int>>& orders)
{
    const BuiltTable b = buildTable(dbPath, data, orders);
    const QDir dir(b.folder);
    // The folder's files, listed once: no file of the table changes before
    // the moves.
    const QStringList names = folderFileNames(b.folder);
    // Each new file beside the one it replaces (that one's spelling kept).
    const auto target = [&](const QString& ext) {
        const QStringList there = matchingFiles(b.folder, names, b.base, {ext});
        return there.isEmpty() ? dir.filePath(b.base + ext) : there.first();
    };
    StagedTable s;
    const auto stageAs = [&](const QString& to, const std::function<void(const QString& staged)>& write) {
        if (beforeFile)
            beforeFile(QFileInfo(to).fileName());
        const QString staged = journal.stagedName(to);
        write(staged);
        s.moves.append({staged, to});
    };
    // Synced to the disk, every one of the write together, by the journal's
    // commit.
    const auto stage = [&](const std::string& bytes, const QString& to) {
        stageAs(to, [&](const QString& staged) { writeBytes(bytes, staged); });
    };
    // In the order they are put in place: indexes, memo, data, primary index.
    QStringList targets;
    for (std::size_t k = 0; k < b.indexes.size(); ++k) {
        targets << target(QString(".XG%1").arg(k));
        stage(b.indexes[k], targets.last());
    }
    if (!b.memo.isEmpty()) {
        targets << target(".mb");
        stageAs(targets.last(), [&](const QString& staged) { copyInto(b.memo, staged); });
    }
    stage(b.db, dbPath);
    s.stagedDataFile = s.moves.last().first;
    targets << dbPath;
    if (b.hasPx) {
        targets << target(".px");
        stage(b.px, targets.last());
    }
    const auto same = [&](const QString& f) {
        return std::any_of(targets.begin(), targets.end(),
                           [&](const QString& t) { return t.compare(f, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& old : matchingFiles(b.folder, names, b.base, {".XG?", ".YG?", ".mb", ".px"}))
        if (!same(old))
            s.removals << old;
    return s;
}

}  // namespace kv::paradox
