/*
 * Writes a decimal through a display mask. formatNumber picks the section of the mask for the sign
 * and passes the absolute value to formatSection, which splits the section into prefix, number and
 * suffix and fills in the digits. The sign is added last, in front of the prefix.
 */
#include "ui/NumberMask.h"

namespace kv::ui {

namespace {

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

// With "###,###,##0.00" and 1234.56 the integer mask asks for at least 1 digit and the decimal
// mask for exactly 2. The digits "1234" and "56" become "1.234" and "56", joined as "1.234,56".
QString formatSection(const Decimal& magnitude, const QString& mask)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (first < 0 && (isPlaceholder(c) || c == u',' || c == u'.'))
            first = i;
        if (isPlaceholder(c))
            last = i;
    }
    // A mask without any digit place is plain text and is returned unchanged, without the amount.
    if (first < 0 || last < first)
        return mask;
    const QString prefix = mask.left(first);
    const QString suffix = mask.mid(last + 1);
    const QString number = mask.mid(first, last - first + 1);
    const int point = number.indexOf(u'.');
    const QString integerMask = point < 0 ? number : number.left(point);
    const QString decimalMask = point < 0 ? QString() : number.mid(point + 1);
    const bool thousands = integerMask.contains(u',');
    const int minimumDigits = int(integerMask.count(u'0'));
    const int requiredDecimals = int(decimalMask.count(u'0'));
    const int decimals = requiredDecimals + int(decimalMask.count(u'#'));

    const QString digits = magnitude.toString(decimals);
    const int dot = digits.indexOf(u'.');
    QString integer = dot < 0 ? digits : digits.left(dot);
    QString fraction = dot < 0 ? QString() : digits.mid(dot + 1);
    // Even a lone "0" goes, so 0.5 has no integer digits under "#.0" and gives ",5"; under "0.0"
    // the padding below puts the zero back.
    while (integer.startsWith(u'0'))
        integer.remove(0, 1);
    if (integer.size() < minimumDigits)
        integer = QString(minimumDigits - integer.size(), u'0') + integer;
    while (fraction.size() > requiredDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Grouping follows the padding so that added zeros are grouped too: 5 under "0,000" becomes
    // "0005", then "0.005". Going from right to left keeps the remaining positions valid.
    if (thousands)
        for (int i = int(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(i, u'.');
    return prefix + integer + (fraction.isEmpty() ? QString() : QStringLiteral(",") + fraction) + suffix;
}

// Has to count the same decimals as formatSection, or the zero test for the sign would not match
// the digits written.
int decimalsOf(const QString& mask)
{
    const int point = mask.indexOf(u'.');
    if (point < 0)
        return 0;
    int count = 0;
    for (int i = point + 1; i < mask.size(); ++i)
        if (isPlaceholder(mask.at(i)))
            ++count;
    return count;
}

}  // namespace

QString formatNumber(const Decimal& value, const QString& mask)
{
    const int separator = mask.indexOf(u';');
    const QString positive = separator < 0 ? mask : mask.left(separator);
    const QString negative = separator < 0 ? QString() : mask.mid(separator + 1);
    const bool isNegative = value.sign() < 0;
    // An empty second section, as in "0.00;", counts as none: the first one is used, with a minus
    // sign.
    const QString& section = isNegative && !negative.isEmpty() ? negative : positive;
    const Decimal magnitude = value.abs();
    // Tested on the rounded amount: -0.004 under "0.00" is written "0,00", without a sign.
    const bool roundsToZero = magnitude.rounded(decimalsOf(section)).isZero();
    const QString text = formatSection(magnitude, section);
    if (isNegative && negative.isEmpty() && !roundsToZero)
        return QStringLiteral("-") + text;
    return text;
}

}  // namespace kv::ui
