#pragma once

#include <QByteArray>
#include <QString>

namespace kv {

// Filling the markers of a rich-text template in its own source (the
// contracts and service orders of sales, the letters of the report
// generator), so that
// every formatting of the template stays: a marker is found in the text the
// reader sees (outside font, colour, style and information tables and
// pictures), even when the editor split it with a formatting group or
// control word, and replaced there.
class RtfMarkers {
public:
    explicit RtfMarkers(QByteArray rtf) : rtf_(std::move(rtf)) {}

    // Replaces every occurrence of `marker` (matched with case) by `value`:
    // the value goes where the marker's first character stood, the marker's
    // other characters are removed and the formatting between them stays.
    // Answers how many were replaced.
    int substituir(const QString& marker, const QString& value);

    const QByteArray& rtf() const { return rtf_; }

    // A text as rich-text source: \, { and } escaped, a line break as \par,
    // characters beyond ASCII as \'xx in Windows-1252 (\uN? for the others).
    static QByteArray codificar(const QString& text);

private:
    QByteArray rtf_;
};

}  // namespace kv
