#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// The order of a Paradox index: nulls first, texts by their characters
// (optionally without regard to case), numbers, dates and times by value.
namespace kv::paradox {

// The order of two values of any type: compareValues, less its shortcut for
// two whole numbers.
int compareAnyValues(const QVariant& a, const QVariant& b, bool caseInsensitive);

// The whole number a variant holds, read from its own bytes without a call
// into the library: the key search of every post compares the keys this way
// at each of its steps. False for anything but a non-null int.
inline bool heldInt(const QVariant& v, int& out)
{
    const QVariant::Private& d = v.data_ptr();
    if (d.is_null || d.typeId() != QMetaType::Int)
        return false;
    out = d.get<int>();
    return true;
}

inline int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    int x = 0, y = 0;
    if (heldInt(a, x) && heldInt(b, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    return compareAnyValues(a, b, caseInsensitive);
}

// Compares two rows on the columns at `positions`, in that order.
int compareRows(const QVector<QVariant>& a, const QVector<QVariant>& b, const QList<int>& positions,
                bool caseInsensitive);

}  // namespace kv::paradox
