/*
 * Turns rows into the entries of a pick list, takes codes and descriptions back out of them, and
 * builds the bound condition that matches a set of codes. The first dash parts an entry, so
 * reading it back relies on codes that hold no dash.
 */
#include "ui/FilterListRules.h"

#include "common/Formatting.h"

#include <QVariantMap>

namespace kv::ui {

QString FilterListRules::padded(const QString& typed, int width)
{
    bool ok = false;
    const qlonglong n = typed.trimmed().toLongLong(&ok);
    return StrZero(ok ? n : 0, width);
}

QString FilterListRules::entry(const QString& first, const QString& second)
{
    // Trimming serves only the test for blank; the parts are joined as they came.
    const bool a = !first.trimmed().isEmpty();
    const bool b = !second.trimmed().isEmpty();
    if (a && b)
        return first + QLatin1Char('-') + second;
    return a ? first : (b ? second : QString());
}

int FilterListRules::addRows(QStringList& list, const QList<QStringList>& rows)
{
    int left = 0;
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            continue;
        if (row.at(0) == QLatin1String("0000"))
            continue;
        const QString e = entry(row.at(0), row.size() > 1 ? row.at(1) : QString());
        if (e.isEmpty())
            continue;
        if (list.size() >= kMaxEntries) {
            // The loop goes on when the list is full so that the remaining usable rows are
            // counted: with 1498 entries and three such rows, one is added and 2 is returned.
            ++left;
            continue;
        }
        list << e;
    }
    return left;
}

QString FilterListRules::code(const QString& entry)
{
    if (entry == QLatin1String("-"))
        return {};
    const int dash = entry.indexOf(QLatin1Char('-'));
    return dash < 0 ? entry : entry.left(dash);
}

QString FilterListRules::description(const QString& entry)
{
    if (entry == QLatin1String("-"))
        return {};
    const int dash = entry.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : entry.mid(dash + 1).trimmed();
}

QStringList FilterListRules::selectedCodes(const QStringList& list, const QList<int>& selected)
{
    QStringList codes;
    // Walking the list gives the codes in list order, whatever the order of the selection, and
    // ignores positions outside it.
    for (int k = 0; k < list.size(); ++k)
        if (selected.contains(k))
            codes << code(list.at(k));
    return codes;
}

QString FilterListRules::inCondition(const QString& column, const QStringList& codes, const QString& prefix,
                                     QVariantMap& params)
{
    // SQL has no empty "in ()" list, and dropping the condition would match every row.
    if (codes.isEmpty())
        return QStringLiteral("(1 = 0)");
    QStringList names;
    for (int k = 0; k < codes.size(); ++k) {
        // The prefix keeps names apart within a shared map: "E" with two codes gives "(cecodemp in
        // (:E0, :E1))".
        const QString name = prefix + QString::number(k);
        names << QLatin1Char(':') + name;
        params.insert(name, codes.at(k));
    }
    return QStringLiteral("(%1 in (%2))").arg(column, names.join(QStringLiteral(", ")));
}

}  // namespace kv::ui
