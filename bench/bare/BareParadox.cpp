/*
 * Copies one table through pxlib by loading all rows into a single array of values, then producing
 * every output file from that array. Sorting moves row numbers only, so the data file and each
 * index read the same values in different orders. Copied texts still point into the rows read from
 * the old file, which is why that document stays open and its rows stay allocated until the last
 * index is saved. The data file comes first, because its order decides the record numbers stored
 * in the secondary indexes. A failed save stops further index files but still reaches the cleanup.
 */
#include "bare/BareParadox.h"

#include "platform/ParadoxFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <strings.h>

namespace kv::bench {

namespace {

// A stream in memory, written to its file once.
class Memory {
public:
    // The stream writes straight into bytes_, so bytes_ must be declared before fp_: members are
    // initialised in declaration order, and the buffer must outlive the fclose in the destructor.
    // The capacity is fixed; the stream cannot grow past it.
    explicit Memory(size_t capacity) : bytes_(new char[capacity]), fp_(fmemopen(bytes_.get(), capacity, "w+")) {}
    ~Memory() { std::fclose(fp_); }
    FILE* fp() const { return fp_; }
    bool saveAs(const QString& path)
    {
        // Buffered output reaches bytes_ only after the flush. The end position then gives the
        // number of bytes produced, which is usually less than the capacity.
        std::fflush(fp_);
        std::fseek(fp_, 0, SEEK_END);
        const long size = std::ftell(fp_);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes_.get(), size) == size;
    }

private:
    std::unique_ptr<char[]> bytes_;
    FILE* fp_;
};

bool isNumber(char type)
{
    return type == pxfNumber || type == pxfCurrency || type == pxfTimestamp || type == pxfBCD;
}

// Orders two values of the same column as -1, 0 or 1. Nulls sort before everything and equal each
// other, which keeps the ordering consistent for the sort. Other than texts, values are compared
// as doubles, taken from dval or lval according to the type.
int compare(const pxval_t& a, const pxval_t& b, bool caseInsensitive)
{
    if (a.isnull || b.isnull)
        return a.isnull == b.isnull ? 0 : (a.isnull ? -1 : 1);
    if (a.type == pxfAlpha) {
        const int c = caseInsensitive ? strcasecmp(a.value.str.val, b.value.str.val)
                                      : std::strcmp(a.value.str.val, b.value.str.val);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const double x = isNumber(a.type) ? a.value.dval : double(a.value.lval);
    const double y = isNumber(b.type) ? b.value.dval : double(b.value.lval);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int fieldNumber(const std::vector<pxfield_t>& fields, const QString& name)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (name.compare(QString::fromLatin1(fields[i].px_fname), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Turns "A;B" into field numbers in the listed order. The names must belong to the layout, since
// callers use the numbers directly as subscripts.
std::vector<int> fieldsOf(const std::vector<pxfield_t>& fields, const QString& index)
{
    std::vector<int> out;
    for (const QString& name : index.split(';', Qt::SkipEmptyParts))
        out.push_back(fieldNumber(fields, name.trimmed()));
    return out;
}

pxfield_t* copyFields(const std::vector<pxfield_t>& fields, const std::vector<int>& which, bool recno)
{
    // The extra slot holds the record number field. calloc leaves whatever is not assigned below
    // at zero, and each name is duplicated so the array shares no string with the job's layout.
    auto* out = static_cast<pxfield_t*>(std::calloc(which.size() + 1, sizeof(pxfield_t)));
    for (size_t i = 0; i < which.size(); ++i) {
        out[i] = fields[size_t(which[i])];
        out[i].px_fname = strdup(fields[size_t(which[i])].px_fname);
    }
    if (recno) {
        out[which.size()].px_fname = strdup("RECNO");
        out[which.size()].px_ftype = pxfLong;
        out[which.size()].px_flen = 4;
    }
    return out;
}

size_t capacityFor(size_t records, int recordSize)
{
    // Room for three times the raw rows plus 1 MiB for headers and partly filled blocks. For 1,000
    // records of 100 bytes: 1,048,576 + 1,001 * 100 * 3 = 1,348,876 bytes.
    return (size_t(1) << 20) + (records + 1) * size_t(recordSize) * 3;
}

}  // namespace

std::vector<pxfield_t> bareFields(const QList<paradox::FieldDef>& fields)
{
    std::vector<pxfield_t> out(size_t(fields.size()));
    // Subscripted by the numeric value of the field's type, so the order here must follow that
    // enumeration exactly.
    const char code[] = {pxfAlpha,   pxfDate, pxfShort,     pxfLong,    pxfCurrency, pxfNumber,
                         pxfLogical, pxfTime, pxfTimestamp, pxfAutoInc, pxfMemoBLOb};
    for (int i = 0; i < fields.size(); ++i) {
        out[size_t(i)].px_fname = strdup(fields[i].name.toLatin1().constData());
        out[size_t(i)].px_flen = paradox::fieldBytes(fields[i]);
        out[size_t(i)].px_ftype = code[int(fields[i].type)];
    }
    return out;
}

bool bareCopy(const BareCopyJob& job)
{
    const std::vector<pxfield_t>& fields = job.fields;
    const int n = int(fields.size());
    pxdoc_t* from = PX_new();
    if (PX_open_file(from, QFile::encodeName(job.from).constData()) < 0)
        return false;
    pxhead_t* head = from->px_head;
    // For each new field, the number of the old field with the same name, or -1 when the old table
    // has none; such a column stays null in every row.
    std::vector<int> source(size_t(n), -1);
    int recordSize = 0;
    for (int i = 0; i < n; ++i) {
        recordSize += fields[size_t(i)].px_flen;
        for (int j = 0; j < head->px_numfields; ++j)
            if (QString::fromLatin1(fields[size_t(i)].px_fname)
                    .compare(QString::fromLatin1(head->px_fields[j].px_fname), Qt::CaseInsensitive) == 0)
                source[size_t(i)] = j;
    }

    // Every row in the new layout; the texts stay in the old rows (or in
    // `converted`) until the files are written.
    const int count = head->px_numrecords;
    std::vector<pxval_t**> old(static_cast<size_t>(count));
    // One flat array, row after row: with 5 fields, field 3 of row 2 is element 13. It is never
    // resized, so pointers to its elements stay valid while records are inserted.
    std::vector<pxval_t> values(size_t(count) * size_t(n));
    std::vector<std::unique_ptr<char[]>> converted;
    for (int r = 0; r < count; ++r) {
        pxval_t** row = PX_retrieve_record(from, r);
        old[size_t(r)] = row;
        for (int i = 0; i < n; ++i) {
            pxval_t& v = values[size_t(r) * size_t(n) + size_t(i)];
            const pxfield_t& to = fields[size_t(i)];
            v.type = to.px_ftype;
            v.isnull = 1;
            const int s = source[size_t(i)];
            if (s < 0 || !row[s] || row[s]->isnull)
                continue;
            std::string text;
            if (row[s]->type == to.px_ftype) {
                // A shallow copy: a text keeps pointing at the old row's memory.
                v = *row[s];
            } else if (job.convert && job.convert(to, *row[s], text)) {
                // `text` ends with this iteration, so its bytes move to a block of their own.
                // Growing `converted` moves only the owning pointers, not the blocks, so str.val
                // stays valid.
                converted.emplace_back(new char[text.size() + 1]);
                std::memcpy(converted.back().get(), text.c_str(), text.size() + 1);
                v.isnull = 0;
                v.value.str.val = converted.back().get();
                v.value.str.len = int(text.size());
            }
        }
    }
    const auto at = [&](int r, int field) -> pxval_t& { return values[size_t(r) * size_t(n) + size_t(field)]; };
    const auto ordered = [&](const std::vector<int>& by, bool caseInsensitive) {
        std::vector<int> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        // Rows that tie on every field keep their order from the old file, because the sort is
        // stable and starts from 0, 1, 2 and so on.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int f : by)
                if (const int c = compare(at(a, f), at(b, f), caseInsensitive); c != 0)
                    return c < 0;
            return false;
        });
        return order;
    };

    bool ok = true;
    // The data file in key order, with its primary index.
    const std::vector<int> key = fieldsOf(fields, job.indexes.value(0));
    const std::vector<int> keyOrder = ordered(key, false);
    {
        auto* defs = copyFields(fields, [&] {
            std::vector<int> all(static_cast<size_t>(n));
            std::iota(all.begin(), all.end(), 0);
            return all;
        }(), false);
        Memory data(capacityFor(size_t(count), recordSize));
        pxdoc_t* to = PX_new();
        PX_create_fp(to, defs, n, data.fp(), pxfFileTypIndexDB);
        PX_set_value(to, "numprimkeys", float(key.size()));
        PX_set_value(to, "codepage", 1252.0F);
        std::vector<pxval_t*> row(static_cast<size_t>(n));
        for (int r : keyOrder) {
            for (int i = 0; i < n; ++i)
                row[size_t(i)] = &at(r, i);
            PX_insert_record(to, row.data());
        }
        Memory primary(capacityFor(size_t(count), recordSize));
        pxdoc_t* index = PX_new();
        PX_create_fp(index, copyFields(fields, key, false), int(key.size()), primary.fp(), pxfFileTypPrimIndex);
        // The index is derived from the data document, so this comes after the last insert and
        // before that document is closed.
        PX_write_primary_index(to, index);
        PX_close(index);
        PX_delete(index);
        PX_close(to);
        PX_delete(to);
        ok = data.saveAs(QDir(job.folder).filePath(job.base + ".db")) &&
             primary.saveAs(QDir(job.folder).filePath(job.base + ".px"));
    }
    // Each secondary index: its fields and the record number, in its order.
    std::vector<int> position(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p)
        position[size_t(keyOrder[size_t(p)])] = p + 1;
    for (int k = 1; k < job.indexes.size() && ok; ++k) {
        const std::vector<int> by = fieldsOf(fields, job.indexes[k]);
        // Starts at the 4 bytes of the record number field that copyFields appends.
        int size = 4;
        for (int f : by)
            size += fields[size_t(f)].px_flen;
        Memory file(capacityFor(size_t(count), size));
        pxdoc_t* index = PX_new();
        PX_create_fp(index, copyFields(fields, by, true), int(by.size()) + 1, file.fp(), pxfFileTypNonIndexDB);
        PX_set_value(index, "codepage", 1252.0F);
        std::vector<pxval_t*> row(by.size() + 1);
        pxval_t recno{};
        recno.type = pxfLong;
        // The last column points at one shared value, which the loop sets before each insert.
        row.back() = &recno;
        for (int r : ordered(by, true)) {
            for (size_t i = 0; i < by.size(); ++i)
                row[i] = &at(r, by[i]);
            recno.value.lval = position[size_t(r)];
            PX_insert_record(index, row.data());
        }
        PX_close(index);
        PX_delete(index);
        ok = file.saveAs(QDir(job.folder).filePath(job.base + QStringLiteral(".XG%1").arg(k - 1)));
    }

    // Released only now because `values` shares these texts. Within a row the text goes first,
    // then its value, then the array of pointers, all through the document's own free function, so
    // this must precede PX_delete.
    for (pxval_t** row : old) {
        for (int j = 0; j < head->px_numfields; ++j) {
            if (row[j] && row[j]->type == pxfAlpha)
                from->free(from, row[j]->value.str.val);
            from->free(from, row[j]);
        }
        from->free(from, row);
    }
    PX_close(from);
    PX_delete(from);
    return ok;
}

}  // namespace kv::bench
