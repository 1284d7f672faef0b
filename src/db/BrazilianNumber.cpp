/*
 * Turns typed Brazilian numbers into a plain text form and turns values back into display text.
 * parse does the reading: it strips blanks and the sign, splits whole part from fraction, and
 * normalises both. decimal and decimalOrZero build on its result, and format also uses it for
 * values that arrive as text. Nothing here keeps state between calls.
 */
#include "db/BrazilianNumber.h"

#include <QLocale>
#include <QRegularExpression>

namespace kv::db {

namespace {

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    // Compared with '0' to '9' directly, since QChar::isDigit would also accept the digits of
    // other scripts.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Digits grouped by three with points: "1.234", "12.345.678".
bool groupedByThousands(const QString& text)
{
    // The first group has at most three digits, so "1234.567" does not match and parse reads its
    // point as decimal.
    static const QRegularExpression grouped(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+$"));
    return grouped.match(text).hasMatch();
}

// The integer part as typed, without its grouping points; empty when it is no
// integer part ("1.23.4", "1..2").
QString integerPart(const QString& text)
{
    // An empty result can serve as the failure sign because a valid integer part has at least one
    // digit.
    if (text.contains(QLatin1Char('.'))) {
        if (!groupedByThousands(text))
            return {};
        return QString(text).remove(QLatin1Char('.'));
    }
    return allDigits(text) ? text : QString();
}

QString withoutLeadingZeros(QString digits)
{
    // Stops at one digit: "007" becomes "7" and "000" becomes "0".
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    return digits;
}

}  // namespace

std::optional<QString> BrazilianNumber::parse(const QString& typed, bool integerOnly)
{
    QString text = typed.trimmed();
    text.remove(QLatin1Char(' '));
    QString sign;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        if (text.front() == QLatin1Char('-'))
            sign = QStringLiteral("-");
        text.remove(0, 1);
    }
    if (text.isEmpty())
        return std::nullopt;

    QString whole;
    QString fraction;
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        // A second comma is refused, as in "1,2,3".
        if (text.indexOf(QLatin1Char(','), comma + 1) >= 0)
            return std::nullopt;
        const QString before = text.left(comma);
        fraction = text.mid(comma + 1);
        if (!fraction.isEmpty() && !allDigits(fraction))
            return std::nullopt;
        // ",5" reads as 0.5 and "5," as 5, but a comma alone is refused further down.
        if (before.isEmpty())
            whole = QStringLiteral("0");
        else if ((whole = integerPart(before)).isEmpty())
            return std::nullopt;
        if (before.isEmpty() && fraction.isEmpty())
            return std::nullopt;
    } else if (text.contains(QLatin1Char('.')) && !groupedByThousands(text)) {
        // One point that groups nothing is the keypad's decimal point.
        const int point = text.indexOf(QLatin1Char('.'));
        // A second point outside a proper grouping is refused, as in "1.23.4".
        if (text.indexOf(QLatin1Char('.'), point + 1) >= 0)
            return std::nullopt;
        whole = point == 0 ? QStringLiteral("0") : text.left(point);
        fraction = text.mid(point + 1);
        if (!allDigits(whole) || (!fraction.isEmpty() && !allDigits(fraction)) ||
            (point == 0 && fraction.isEmpty()))
            return std::nullopt;
    } else if ((whole = integerPart(text)).isEmpty()) {
        return std::nullopt;
    }

    // Done before the integer-only test, so "12,00" passes as the integer 12 while "12,50" is
    // refused.
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (integerOnly && !fraction.isEmpty())
        return std::nullopt;
    whole = withoutLeadingZeros(whole);
    // Zero carries no sign: "-0,00" gives "0".
    if (whole == QLatin1String("0") && fraction.isEmpty())
        sign.clear();
    return sign + whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

std::optional<Decimal> BrazilianNumber::decimal(const QString& typed, bool integerOnly)
{
    const std::optional<QString> plain = parse(typed, integerOnly);
    if (!plain)
        return std::nullopt;
    return Decimal::fromString(*plain);
}

// The caller cannot tell an unreadable text from a typed zero; use decimal where that matters.
Decimal BrazilianNumber::decimalOrZero(const QString& typed)
{
    return decimal(typed).value_or(Decimal());
}

QString BrazilianNumber::format(const QVariant& value, int minDecimals, int maxDecimals, bool thousands)
{
    if (!value.isValid() || value.isNull())
        return {};
    // The exact text of the value where it has one ("1234.5600" of a NUMERIC).
    QString plain;
    if (value.typeId() == QMetaType::QString) {
        // Text values carry a decimal point. Made a comma, "1.234" is read as 1.234 and not as the
        // thousands 1234. Text that parse refuses is shown unchanged.
        const auto read = parse(value.toString().replace(QLatin1Char('.'), QLatin1Char(',')));
        if (!read)
            return value.toString();
        plain = *read;
    } else {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return value.toString();
        plain = QString::number(number, 'f', maxDecimals);
    }
    QString sign;
    if (plain.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        plain.remove(0, 1);
    }
    const int point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    if (fraction.size() > maxDecimals) {
        // More places than shown: rounded through the double, for the eye only.
        const double number = (sign + plain).toDouble();
        // Calls itself once: the double is written with maxDecimals places, so the second pass
        // does not come back here. "1234.567" with two places ends as "1.234,57".
        return format(QVariant(number), minDecimals, maxDecimals, thousands);
    }
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (fraction.size() < minDecimals)
        fraction.append(QLatin1Char('0'));
    const QString digits = whole + fraction;
    // Tested after rounding, so -0.001 shown with two places gives "0,00".
    if (digits.count(QLatin1Char('0')) == digits.size())
        sign.clear();  // no "-0,00"
    // Works from the right, so a point already inserted does not shift the next position:
    // "1234567" becomes "1234.567", then "1.234.567".
    if (thousands)
        for (int i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    return sign + whole + (fraction.isEmpty() ? QString() : QLatin1Char(',') + fraction);
}

QString BrazilianNumber::invalidMessage(const QString& typed)
{
    return QStringLiteral("'%1' não é um valor numérico válido.").arg(typed.trimmed());
}

}  // namespace kv::db
