#pragma once

#include <QString>

#include <ostream>

// A QString in a failed assertion's message as its text in quotes, not as
// GoogleTest's dump of its bytes. In the global namespace, beside QString,
// where GoogleTest looks for it.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
