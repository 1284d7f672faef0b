#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::ui {

// The rules of the multi-pick filter list: its entries are "code-description"
// (or either part alone), and the report forms read the selected codes.
class FilterListRules {
public:
    // The list never holds more than this many entries.
    static constexpr int kMaxEntries = 1499;
    // Above this many rows, "++" asks before adding.
    static constexpr int kAskAbove = 1500;

    // A typed code as a number zero-padded to `width` ("0" padded when it is not one).
    static QString padded(const QString& typed, int width);

    // The entry of a row: first-second, either alone, or empty (not added).
    static QString entry(const QString& first, const QString& second);

    // Adds the rows (first and optional second column) in order, skipping a
    // first column "0000" and rows that give no entry, and stopping when the
    // list is full. Returns how many rows could not be added because it was.
    static int addRows(QStringList& list, const QList<QStringList>& rows);

    // The code of an entry (text before the first "-"); an entry "-" has none.
    static QString code(const QString& entry);
    // The description (text after the first "-"), trimmed.
    static QString description(const QString& entry);

    // The codes of the selected entries, as values to bind one by one into
    // an "in" condition (the list's codes never become SQL text).
    static QStringList selectedCodes(const QStringList& list, const QList<int>& selected);
    // An "in" condition over `column` with one named parameter per code,
    // and the values to bind; an empty list gives a condition that is false.
    static QString inCondition(const QString& column, const QStringList& codes, const QString& prefix,
                               QVariantMap& params);
};

}  // namespace kv::ui
