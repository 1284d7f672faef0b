#pragma once

#include <QString>
#include <QStringList>

namespace kv::db {

// A statement with its :named parameters replaced by positional markers.
struct ParsedSql {
    QString positional;  // the text with every :name turned into ?
    QStringList names;   // one entry per marker, in order, as written (a name may repeat)
    QStringList pieces;  // the text around the markers (names.size() + 1 pieces)

    // The text with marker i written as NULL where nullAt(i) is true, else as ?.
    template <typename Pred> QString withNulls(Pred nullAt) const
    {
        return withMarkers([&](int i) { return nullAt(i) ? QStringLiteral("NULL") : QStringLiteral("?"); });
    }
    // The text with marker i written as markerAt(i).
    template <typename Fn> QString withMarkers(Fn markerAt) const
    {
        QString text;
        text.reserve(positional.size() + 48 * names.size());
        // Appended one after the other: a sum of the two would build a
        // string of its own for every marker of a wide statement. The
        // pieces are appended where they are, without a copy each.
        const auto piece = [&](qsizetype i) {
            if (i < pieces.size())
                text += QStringView(pieces.at(i));
        };
        piece(0);
        for (int i = 0; i < names.size(); ++i) {
            text += markerAt(i);
            piece(i + 1);
        }
        return text;
    }
};

// Finds :name parameters, skipping quoted literals ('...'), quoted identifiers
// ("...") and comments (-- and /* */).
ParsedSql parseParameters(const QString& sql);

// The distinct names of a statement's parameters, in order of first use.
QStringList parameterNames(const QString& sql);

}  // namespace kv::db
