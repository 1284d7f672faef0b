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

}  // namespace kv::invoiceprint::linha
