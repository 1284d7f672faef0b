#include "platform/ParadoxCompare.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace kv::paradox {

int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    const bool na = !a.isValid() || a.isNull();
    const bool nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (a.typeId()) {
    case QMetaType::QString: {
        const int c =
            a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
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
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

int compareRows(const QVector<QVariant>& a, const QVector<QVariant>& b, const QList<int>& positions,
                bool caseInsensitive)
{
    for (int p : positions) {
        const int c = compareValues(p < a.size() ? a[p] : QVariant(), p < b.size() ? b[p] : QVariant(),
                                    caseInsensitive);
        if (c != 0)
            return c;
    }
    return 0;
}

}  // namespace kv::paradox
