#include "platform/ParadoxCompare.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace kv::paradox {

int compareAnyValues(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    const bool na = !a.isValid() || a.isNull();
    const bool nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (a.typeId()) {
    case QMetaType::QString: {
        const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // Two texts are compared where they lie, without a copy of either.
        const int c = b.typeId() == QMetaType::QString
                          ? static_cast<const QString*>(a.constData())
                                ->compare(*static_cast<const QString*>(b.constData()), cs)
                          : a.toString().compare(b.toString(), cs);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case QMetaType::QDate: {
        const qint64 x = a.toDate().toJulianDay(), y = b.toDate().toJulianDay();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QMetaType::QTime: {
        const int x = a.toTime().msecsSinceStartOfDay(), y = b.toTime().msecsSinceStartOfDay();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QMetaType::QDateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QMetaType::Bool:
        return int(a.toBool()) - int(b.toBool());
    default: {
        // Two reals are read where they lie (two whole numbers never reach
        // here): every number is exact as a real, so the order is the one
        // the conversion below gives, without its cost at every comparison.
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
            const double x = *static_cast<const double*>(a.constData()),
                         y = *static_cast<const double*>(b.constData());
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

int compareRows(const QVector<QVariant>& a, const QVector<QVariant>& b, const QList<int>& positions,
                bool caseInsensitive)
{
    static const QVariant none;
    for (int p : positions) {
        const int c = compareValues(p < a.size() ? a[p] : none, p < b.size() ? b[p] : none, caseInsensitive);
        if (c != 0)
            return c;
    }
    return 0;
}

}  // namespace kv::paradox
