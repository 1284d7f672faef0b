#pragma once

#include <QByteArray>

// The pieces of a printed line, to write what a test expects in the line
// tables' own terms.
namespace kv::test::impresso {

inline const QByteArray kC("\x0f"), kN("\x12");

inline QByteArray bl(int n)
{
    return QByteArray(n, ' ');
}
inline QByteArray esq(const QByteArray& s, int w)
{
    return s.leftJustified(w, ' ');
}
inline QByteArray dir(const QByteArray& s, int w)
{
    return s.rightJustified(w, ' ');
}

}  // namespace kv::test::impresso
