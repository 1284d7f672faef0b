#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

#include <algorithm>

namespace kv {

// Blank as the suite has always meant it: every character up to the space.
inline bool isBlankChar(QChar c)
{
    return c.unicode() <= u' ';
}

// Nothing but blank characters; the empty text too.
inline bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), isBlankChar);
}

// A lookup key that selects nothing: null, or only white space.
inline bool isBlankKey(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

}  // namespace kv
