/*
 * Reads and edits INI files as a list of text lines, so that comments, blank lines and lines it
 * does not understand survive a change to one key. Nothing read is kept between calls: a read
 * loads the file anew, and an edit loads it, changes the lines and saves them whole. classify()
 * decides what a line is, and the section and key searches rest on it.
 */
#include "platform/IniFile.h"

#include "platform/Win1252.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace kv {

namespace {

// One line of the file as the profile routines see it.
struct Line {
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    QString name;   // section name or key
    QString value;  // entry value
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString unquoted(const QString& value)
{
    // One pair of equal quotes comes off and blanks inside it stay. The size test keeps a lone
    // quote from counting as both ends of a pair.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The header test comes before the search for '=', so "[a=b]" is a section named "a=b". A ';'
// starts a comment only at the front of a line: "k=1;x" holds the value "1;x". A line without '='
// or with an empty key is Other and matches no key.
Line classify(const QString& text)
{
    const QString line = trimBlanks(text);
    if (line.startsWith(u'[')) {
        const qsizetype close = line.indexOf(u']');
        // Without a closing bracket the rest of the line is the name, as mid() takes -1 to mean up
        // to the end. In "[Net]" the bracket is at 4, so 3 characters are taken.
        return {Line::Kind::Section, trimBlanks(line.mid(1, close < 0 ? -1 : close - 1)), {}};
    }
    if (line.startsWith(u';'))
        return {};
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    const QString key = trimBlanks(line.left(equals));
    if (key.isEmpty())
        return {};
    return {Line::Kind::Entry, key, unquoted(trimBlanks(line.mid(equals + 1)))};
}

// Only b is trimmed, so a must be a name that came from classify(); b may come straight from a
// caller.
bool sameIniName(const QString& a, const QString& b)
{
    return a.compare(trimBlanks(b), Qt::CaseInsensitive) == 0;
}

// A line break in a written text would cut the value and start a stray line.
QString oneLine(const QString& text)
{
    QString result = text;
    result.replace(u'\r', u' ').replace(u'\n', u' ');
    return result;
}

// Lines [begin, end) of one section's body: after its header, up to the next header.
struct Range {
    qsizetype header;
    qsizetype begin;
    qsizetype end;
};

// The first section of that name wins. For the lines "[A]", "x=1", "[B]", section A has header 0,
// begin 1 and end 2; the last section ends at the end of the file.
std::optional<Range> findSection(const QStringList& lines, const QString& section, qsizetype from = 0)
{
    for (qsizetype i = from; i < lines.size(); ++i) {
        const Line line = classify(lines.at(i));
        if (line.kind != Line::Kind::Section || !sameIniName(line.name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && classify(lines.at(end)).kind != Line::Kind::Section)
            ++end;
        return Range{i, i + 1, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const QStringList& lines, const Range& range, const QString& key)
{
    for (qsizetype i = range.begin; i < range.end; ++i) {
        const Line line = classify(lines.at(i));
        if (line.kind == Line::Kind::Entry && sameIniName(line.name, key))
            return i;
    }
    return std::nullopt;
}

// "31", "0x1F" and "$1F" all give 31. An empty result lets readInteger() fall back to its default.
std::optional<int> parseInteger(const QString& text)
{
    QString digits = text;
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && digits.size() > 2) {
        digits = digits.mid(2);
        base = 16;
    } else if (digits.startsWith(u'$')) {
        digits = digits.mid(1);
        base = 16;
    }
    // toInt() would skip a leading blank, so "$ 1F" has to be refused here.
    if (digits.isEmpty() || isBlank(digits.front()))
        return std::nullopt;
    bool ok = false;
    // toInt() refuses hexadecimal values above 7FFFFFFF, hence the second, unsigned reading below.
    const int value = digits.toInt(&ok, base);
    if (ok)
        return value;
    // Hexadecimal texts name the 32 bits ("$FFFFFFFF" is -1).
    const uint bits = base == 16 && !digits.startsWith(u'-') ? digits.toUInt(&ok, 16) : 0;
    return ok ? std::optional<int>(static_cast<int>(bits)) : std::nullopt;
}

}  // namespace

IniFile::IniFile(const QString& fileName) : fileName_(fileName) {}

QStringList IniFile::load() const
{
    QFile file(fileName_);
    // A missing file reads as no lines, so a first write can create it. One that exists but cannot
    // be opened throws, or an edit would take it for empty and replace its content.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw IniFileError("Cannot read " + fileName_.toStdString() + ": " +
                           file.errorString().toStdString());
    const QString text = win1252::decode(file.readAll());
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // split() leaves an empty piece after a final line break; kept, it would add a blank line at
    // every save.
    if (text.endsWith(u'\n'))
        lines.removeLast();
    // save() writes its own CR LF, so a CR left here would be doubled.
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

void IniFile::save(const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += win1252::encode(line) + "\r\n";
    // QSaveFile replaces the old file only on commit(), so a failed write leaves the previous
    // content in place.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniFileError("Unable to write to " + fileName_.toStdString() + ": " +
                           file.errorString().toStdString());
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QStringList lines = load();
    const auto range = findSection(lines, section);
    if (!range)
        return defaultValue;
    const auto index = findKey(lines, *range, key);
    return index ? classify(lines.at(*index)).value : defaultValue;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = load();
    // Names are cleaned before the search, so that the name looked for is the name written.
    const QString sectionName = oneLine(trimBlanks(section));
    const QString keyName = oneLine(trimBlanks(key));
    const auto range = findSection(lines, sectionName);
    if (!range) {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!lines.isEmpty() && !trimBlanks(lines.back()).isEmpty())
            lines << QString();
        lines << u'[' + sectionName + u']' << keyName + u'=' + oneLine(value);
    } else if (const auto index = findKey(lines, *range, keyName)) {
        // The key keeps the spelling it has in the file.
        lines[*index] = classify(lines.at(*index)).name + u'=' + oneLine(value);
    } else {
        // Steps back over the blank lines that close the section, so the new key joins the others
        // and the gap before the next header stays. With "x=1" at 1, a blank at 2 and "[B]" at 3,
        // the key goes in at 2.
        qsizetype at = range->end;
        while (at > range->begin && trimBlanks(lines.at(at - 1)).isEmpty())
            --at;
        lines.insert(at, keyName + u'=' + oneLine(value));
    }
    save(lines);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    // Text that parseInteger() refuses, such as "12a", gives the default and no error.
    return parseInteger(readString(section, key)).value_or(defaultValue);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // A number other than 0 is true; words such as "yes" are not numbers and give the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const
{
    // A header with no keys under it counts as no section.
    return !readSection(section).isEmpty();
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    const QStringList keys = readSection(section);
    return std::any_of(keys.begin(), keys.end(), [&](const QString& k) { return sameIniName(k, key); });
}

QStringList IniFile::readSection(const QString& section) const
{
    const QStringList lines = load();
    QStringList keys;
    if (const auto range = findSection(lines, section))
        for (qsizetype i = range->begin; i < range->end; ++i) {
            const Line line = classify(lines.at(i));
            // Keys differing only in case are listed once, in the first spelling, which is also
            // the entry findKey() returns.
            if (line.kind == Line::Kind::Entry &&
                std::none_of(keys.begin(), keys.end(),
                             [&](const QString& k) { return sameIniName(k, line.name); }))
                keys << line.name;
        }
    return keys;
}

QStringList IniFile::readSections() const
{
    QStringList sections;
    for (const QString& text : load()) {
        const Line line = classify(text);
        if (line.kind == Line::Kind::Section &&
            std::none_of(sections.begin(), sections.end(),
                         [&](const QString& s) { return sameIniName(s, line.name); }))
            sections << line.name;
    }
    return sections;
}

void IniFile::eraseSection(const QString& section)
{
    QStringList lines = load();
    bool changed = false;
    // Repeated sections of the name all go. The search restarts after each removal because the
    // indexes have shifted, and it ends since each pass removes at least a header.
    while (const auto range = findSection(lines, section)) {
        lines.remove(range->header, range->end - range->header);
        changed = true;
    }
    // Without a match nothing is saved, so a missing file is not created.
    if (changed)
        save(lines);
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    QStringList lines = load();
    const auto range = findSection(lines, section);
    if (!range)
        return;
    bool changed = false;
    // Runs backwards so that a removal does not shift the lines still to be checked. Repeats of
    // the key go too, or the next one would become the value read.
    for (qsizetype i = range->end - 1; i >= range->begin; --i) {
        const Line line = classify(lines.at(i));
        if (line.kind == Line::Kind::Entry && sameIniName(line.name, key)) {
            lines.removeAt(i);
            changed = true;
        }
    }
    if (changed)
        save(lines);
}

}  // namespace kv
