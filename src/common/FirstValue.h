#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace kv {

// The first column of the first row of a statement on the main connection,
// its :names bound from params; an invalid value when no row comes back.
// Database errors reach the caller.
QVariant firstValue(const QString& sql, const QVariantMap& params = {});

// The first row of a statement as column name → value (the names as the
// statement returns them); empty when no row comes back.
QVariantMap firstRow(const QString& sql, const QVariantMap& params = {});

// A computation that reads the same reference rows over and over while it
// writes nothing (an invoice's save works out every item's taxes several
// times before it writes) takes each statement's first answer for the
// rest: while an object of this class is alive on the thread, firstValue
// and firstRow answer a statement run again with the same text and values
// from memory. Not for a span that writes: its later reads would not see
// its own writes; end() closes the span early.
class RepeatedReads {
public:
    RepeatedReads();
    ~RepeatedReads();
    RepeatedReads(const RepeatedReads&) = delete;
    RepeatedReads& operator=(const RepeatedReads&) = delete;

    void end();

    // The span open on this thread (the innermost), or null.
    static RepeatedReads* current();
    std::optional<QVariant> find(const QString& key) const;
    void keep(const QString& key, const QVariant& value);

    // The answer firstValue or firstRow would give for the statement with
    // these values, given ahead (one statement read the rows of many keys);
    // an invalid value, or an empty row, is "no row".
    void keepValue(const QString& sql, const QVariantMap& params, const QVariant& value);
    void keepRow(const QString& sql, const QVariantMap& params, const QVariantMap& row);

private:
    RepeatedReads* previous_ = nullptr;
    bool open_ = true;
    QHash<QString, QVariant> answers_;
};

}  // namespace kv
