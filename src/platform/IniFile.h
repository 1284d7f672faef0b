#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kv {

// Raised when an INI file cannot be read or written.
class IniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An INI file read and written the way the Windows profile routines do, since
// the suite's sibling programs share these files:
// - sections and keys are compared without regard to case; the first section
//   (and, in it, the first key) of a name is the one that counts;
// - the file is Windows-1252 text; nothing is escaped;
// - a value is everything after the first '=', trimmed of blanks; a value
//   wholly enclosed in double or single quotes loses them;
// - lines starting with ';' are comments; lines that are neither a section
//   header nor "key=value" are ignored, and kept;
// - a write keeps every other line as it was: it replaces the key's line, or
//   adds the key after the last line of its section, or adds the section at the
//   end of the file; lines end with CR LF.
// The file is read at every call and written at every change, so nothing is
// cached between calls. A file that does not exist reads as empty.
class IniFile {
public:
    explicit IniFile(const QString& fileName);

    const QString& fileName() const { return fileName_; }

    // `defaultValue` when the key is absent; an empty value reads as empty.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    void writeString(const QString& section, const QString& key, const QString& value);

    // Decimal, "0x..." or "$..." hexadecimal; `defaultValue` when absent or not a number.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    void writeInteger(const QString& section, const QString& key, int value);

    // readInteger(section, key, defaultValue ? 1 : 0) != 0, so "1" is true,
    // "0" false and "True" (not a number) the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // Writes "1" or "0".
    void writeBool(const QString& section, const QString& key, bool value);

    // True when the section holds at least one key (an empty section counts as absent).
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // Keys of the section, in file order, as spelt in the file.
    QStringList readSection(const QString& section) const;
    // Section names, in file order.
    QStringList readSections() const;
    // Removes every section of that name with all its lines.
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

private:
    QStringList load() const;
    void save(const QStringList& lines) const;

    QString fileName_;
};

}  // namespace kv
