#pragma once

#include "common/Formatting.h"

#include <QChar>
#include <QString>

// The pieces the goods, service and combined lines are built of. None cuts
// its text: a longer one moves the rest of its line.
namespace kv::invoiceprint::linha {

inline const QString kCond = QString(QChar(15));  // condensed print on
inline const QString kNorm = QString(QChar(18));  // condensed print off

// blank(n).
inline QString bl(int n)
{
    return Space(n);
}
// X:w, left-aligned.
inline QString esq(const QString& x, int w)
{
    return PadR(x, w);
}
// X:>w, right-aligned.
inline QString dir(const QString& x, int w)
{
    return PadL(x, w);
}
// X:^w, centred with its extra column.
inline QString centro(const QString& x, int w)
{
    return PadC(x, w);
}
// X[a..b].
inline QString trecho(const QString& x, int a, int b)
{
    return x.mid(a - 1, b - a + 1);
}
// Upper(X): capitals of a to z only, other letters as they are.
inline QString maiusculasAZ(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}
// Trim(X): without the blanks and control characters at either end.
inline QString semControles(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a).unicode() <= 32)
        ++a;
    while (b > a && s.at(b - 1).unicode() <= 32)
        --b;
    return s.mid(a, b - a);
}

}  // namespace kv::invoiceprint::linha
