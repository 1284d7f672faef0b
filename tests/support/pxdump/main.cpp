// pxdump: prints a Paradox table as the tests read it back, through pxlib's
// C API alone (independent of the program's own Paradox layer):
//   pxdump <file.db>
// prints
//   fields N            then one line per field: "<name> <type> <size>"
//   key K               the number of leading fields in the primary key
//   indexes <files>     the table's index files in its folder (.px, .xgN, .ygN), sorted, lower case
//   records R           then one line per record: values separated by "|"
// Types: A text, D date, S short, I long, $ currency, N number, L logical,
// M memo, T time, @ timestamp, + auto-increment. Dates print as yyyy-mm-dd,
// logicals as T/F, numbers with up to 15 significant digits, empty values
// (a field of zero bytes) as nothing. Texts and memos are read as Windows-1252 and printed as UTF-8.
// Exit status 2 when the file cannot be opened.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string utf8(const char* s, int len)
{
    // Windows-1252's 0x80-0x9F differ from Latin-1; the fiscal tables' texts
    // hold accented letters only, which both share.
    std::string out;
    for (int i = 0; i < len && s[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

char typeLetter(int t)
{
    switch (t) {
    case pxfAlpha: return 'A';
    case pxfDate: return 'D';
    case pxfShort: return 'S';
    case pxfLong: return 'I';
    case pxfCurrency: return '$';
    case pxfNumber: return 'N';
    case pxfLogical: return 'L';
    case pxfMemoBLOb: return 'M';
    case pxfTime: return 'T';
    case pxfTimestamp: return '@';
    case pxfAutoInc: return '+';
    default: return '?';
    }
}

std::string number(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string value(pxval_t* v)
{
    if (!v || v->isnull)
        return {};
    switch (v->type) {
    case pxfAlpha:
    case pxfMemoBLOb:
        return v->value.str.val ? utf8(v->value.str.val, v->value.str.len) : std::string();
    case pxfDate: {
        int y = 0, m = 0, d = 0;
        PX_SdnToGregorian(v->value.lval + 1721425, &y, &m, &d);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
        return buf;
    }
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
    case pxfTime:
        return std::to_string(v->value.lval);
    case pxfLogical:
        return v->value.lval ? "T" : "F";
    default:
        return number(v->value.dval);
    }
}

unsigned u32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return unsigned(b[0]) | (unsigned(b[1]) << 8) | (unsigned(b[2]) << 16) | (unsigned(b[3]) << 24);
}

// A memo's text from its record part (the leader, then the place in the
// memo file, the length and the modification number) and the memo file:
// pxlib's own memo reader overruns its stack on files of whole blocks.
std::string memo(const char* field, int len, const std::string& mb)
{
    const int leader = len - 10;
    const unsigned place = u32(field + leader);
    const unsigned length = u32(field + leader + 4);
    if (length == 0)
        return {};
    if (length <= unsigned(leader) && (place == 0 || mb.empty()))
        return utf8(field, int(length));
    const size_t block = place & ~0xFFu;
    const unsigned slot = place & 0xFF;
    size_t start = 0;
    if (slot == 0xFF && block + 9 <= mb.size() && mb[block] == 2)
        start = block + 9;
    else if (slot != 0xFF && block + 17 + slot * 5 <= mb.size() && mb[block] == 3)
        start = block + 16 * static_cast<unsigned char>(mb[block + 12 + slot * 5]);
    if (start == 0 || start + length > mb.size())
        return "<memo outside its file>";
    return utf8(mb.data() + start, int(length));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pxdump <file.db>\n");
        return 1;
    }
    const std::string path = argv[1];
    // pxlib's complaints (a memo it cannot reach without its memo file,
    // which is read here instead) would mix with the rows.
    pxdoc_t* doc = PX_new2([](pxdoc_t*, int, const char*, void*) {}, nullptr, nullptr, nullptr);
    if (!doc || PX_open_file(doc, path.c_str()) < 0) {
        std::fprintf(stderr, "pxdump: cannot open %s\n", path.c_str());
        return 2;
    }
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string base = lower(file.substr(0, file.rfind('.')));
    // A memo's text lives in the .mb beside the table (any case), read here.
    std::vector<std::string> indexes;
    std::string memoFile;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            const std::string name = lower(e->d_name);
            if (name.size() <= base.size() + 1 || name.compare(0, base.size() + 1, base + ".") != 0)
                continue;
            const std::string ext = name.substr(base.size() + 1);
            if (ext == "mb") {
                std::ifstream in(folder + "/" + e->d_name, std::ios::binary);
                memoFile.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            if (ext == "px" || (ext.size() == 3 && (ext[0] == 'x' || ext[0] == 'y') && ext[1] == 'g' &&
                                std::isdigit(static_cast<unsigned char>(ext[2]))))
                indexes.push_back(name);
        }
        closedir(dir);
    }
    std::sort(indexes.begin(), indexes.end());

    pxhead_t* head = doc->px_head;
    std::printf("fields %d\n", head->px_numfields);
    for (int i = 0; i < head->px_numfields; ++i) {
        const pxfield_t& f = head->px_fields[i];
        const bool sized = f.px_ftype == pxfAlpha;
        std::printf("%s %c %d\n", utf8(f.px_fname, int(std::strlen(f.px_fname))).c_str(), typeLetter(f.px_ftype),
                    f.px_ftype == pxfMemoBLOb ? f.px_flen - 10 : sized ? f.px_flen : 0);
    }
    std::printf("key %d\n", head->px_primarykeyfields);
    std::printf("indexes");
    for (const std::string& i : indexes)
        std::printf(" %s", i.c_str());
    std::printf("\nrecords %d\n", head->px_numrecords);
    std::vector<char> raw(size_t(head->px_recordsize) + 1);
    for (int r = 0; r < head->px_numrecords; ++r) {
        pxval_t** row = PX_retrieve_record(doc, r);
        PX_get_record(doc, r, raw.data());
        std::string line;
        int at = 0;
        for (int i = 0; i < head->px_numfields; ++i) {
            if (i)
                line += '|';
            const pxfield_t& f = head->px_fields[i];
            // A field of zero bytes is empty whatever its type (pxlib
            // reads an empty integer as its lowest value).
            const bool empty = std::all_of(raw.begin() + at, raw.begin() + at + f.px_flen, [](char c) { return c == 0; });
            if (f.px_ftype == pxfMemoBLOb && !empty)
                line += memo(raw.data() + at, f.px_flen, memoFile);
            at += f.px_flen;
            if (row) {
                if (f.px_ftype != pxfMemoBLOb && !empty)
                    line += value(row[i]);
                if (row[i]) {
                    if ((row[i]->type == pxfAlpha || row[i]->type == pxfMemoBLOb) && row[i]->value.str.val)
                        doc->free(doc, row[i]->value.str.val);
                    doc->free(doc, row[i]);
                }
            }
        }
        if (row)
            doc->free(doc, row);
        std::printf("%s\n", line.c_str());
    }
    PX_close(doc);
    PX_delete(doc);
    return 0;
}
