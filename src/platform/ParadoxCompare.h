#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// The order of a Paradox index: nulls first, texts by their characters
// (optionally without regard to case), numbers, dates and times by value.
namespace kv::paradox {

int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive);

// Compares two rows on the columns at `positions`, in that order.
int compareRows(const QVector<QVariant>& a, const QVector<QVariant>& b, const QList<int>& positions,
                bool caseInsensitive);

}  // namespace kv::paradox
