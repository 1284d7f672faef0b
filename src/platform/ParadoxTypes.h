#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// The pieces of a local Paradox table that the tables, the maintenance
// routines and the searches share.
namespace kv::paradox {

// Field types of a Paradox table, as the desktop modules declare them.
enum class FieldType {
    Alpha,      // A: fixed-width Windows-1252 text, size in characters
    Date,       // D
    Short,      // S: 16-bit integer
    Long,       // I: 32-bit integer
    Currency,   // $
    Number,     // N: double
    Logical,    // L
    Time,       // T
    Timestamp,  // @
    AutoInc,    // +: 32-bit integer given by the table on insert
    Memo,       // M: text of any length, kept in the table's .mb file; the
                // size is the part the record holds itself (1 to 240)
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Alpha;
    int size = 0;  // characters for Alpha and Memo, 0 for the fixed-size types
    bool required = false;
};

// An index of a table: the primary one (on the table's first fields, keeping
// the rows in key order) or a secondary one, optionally case-insensitive.
struct IndexDef {
    QString name;
    QStringList fields;
    bool primary = false;
    bool caseInsensitive = false;
};

// An error of the Paradox layer. Its text follows the engine's own wording
// where callers test it ("Table is busy.", "File is locked.", "Key violation.").
class ParadoxError : public std::runtime_error {
public:
    explicit ParadoxError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Whether an error text is the engine's "busy" or "locked" answer about a
// table another holder keeps open.
bool isBusyOrLocked(const QString& message);

// Splits "F1;F2" into its names, trimmed, dropping empty ones.
QStringList splitFieldList(const QString& fields);

}  // namespace kv::paradox
