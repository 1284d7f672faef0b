#include "platform/Decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "platform/ConversionError.h"

namespace kv {

namespace {

using Units = __int128;

constexpr int kMaxDigits = 38;  // 10^38 still fits a signed 128-bit integer

Units pow10(int n)
{
    Units p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

Units checkedMul(Units a, Units b)
{
    Units r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("Decimal: value out of range");
    return r;
}

Units checkedAdd(Units a, Units b)
{
    Units r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("Decimal: value out of range");
    return r;
}

Units magnitude(Units u)
{
    return u < 0 ? -u : u;
}

QString digitsOf(Units u)  // u >= 0
{
    if (u == 0)
        return QStringLiteral("0");
    QString s;
    while (u > 0) {
        s.prepend(QChar(u'0' + static_cast<int>(u % 10)));
        u /= 10;
    }
    return s;
}

// A Decimal in a QVariant converts to its text and to a double
// (QVariant::value, qvariant_cast, QMetaType::convert).
[[maybe_unused]] const bool kConvertersRegistered = [] {
    QMetaType::registerConverter<Decimal, QString>([](const Decimal& d) { return d.toString(); });
    QMetaType::registerConverter<Decimal, double>([](const Decimal& d) { return d.toDouble(); });
    return true;
}();

}  // namespace

Decimal::Decimal(qint64 value) : m_units(value), m_scale(0) {}

Decimal Decimal::fromUnits(qint64 units, int scale)
{
    if (scale < 0 || scale > maxScale)
        throw std::invalid_argument("Decimal::fromUnits: scale out of range");
    return Decimal(Units(units), scale);
}

Decimal Decimal::fromString(const QString& input)
{
    const QString text = input.trimmed();
    const auto fail = [&]() -> Decimal {
        throw ConversionError(QStringLiteral("'%1' is not a valid number").arg(input));
    };

    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    QString digits;  // significant digits, leading zeros dropped
    int fraction = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (point)
                ++fraction;
            if (!digits.isEmpty() || c != u'0')
                digits.append(c);
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return fail();

    long exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            expNegative = text[i++] == u'-';
        bool expDigit = false;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            expDigit = true;
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (!expDigit)
            return fail();
        if (expNegative)
            exponent = -exponent;
    }
    if (i != text.size())
        return fail();

    long scale = fraction - exponent;
    if (digits.isEmpty())
        return Decimal(Units(0), static_cast<int>(std::clamp<long>(scale, 0, maxScale)));

    bool roundUp = false;
    if (scale > maxScale) {
        const long drop = scale - maxScale;
        if (drop <= digits.size()) {
            const qsizetype keep = digits.size() - drop;
            roundUp = digits[keep] >= u'5';
            digits.truncate(keep);
        } else {
            digits.clear();
        }
        scale = maxScale;
    } else if (scale < 0) {
        if (digits.size() - scale > kMaxDigits)
            return fail();
        digits.append(QString(-scale, u'0'));
        scale = 0;
    }
    if (digits.size() > kMaxDigits)
        return fail();

    Units units = 0;
    for (const QChar c : digits)
        units = units * 10 + (c.unicode() - u'0');
    if (roundUp)
        units += 1;
    return Decimal(negative ? -units : units, static_cast<int>(scale));
}

Decimal Decimal::fromDouble(double value, int significantDigits)
{
    if (!std::isfinite(value))
        throw ConversionError("Decimal::fromDouble: not a finite number");
    // Whole cents, the usual case, without the text. A double that is the
    // nearest one to a number of cents below 10^13 lies nearer to it than
    // half a unit of its 15th significant digit, so the text would be those
    // cents, trailing zeros dropped, and read back as they are here.
    if (significantDigits == 15 && std::fabs(value) < 1e13) {
        const qint64 cents = std::llround(value * 100);
        if (double(cents) / 100 == value) {
            qint64 units = cents;
            int scale = 2;
            while (scale > 0 && units % 10 == 0) {
                units /= 10;
                --scale;
            }
            return Decimal(Units(units), scale);
        }
    }
    return fromString(QString::number(value, 'g', significantDigits));
}

namespace {

// Writes u (u >= 0) as units of 10^-places before `end`, back to front:
// `places` digits (zeros where u runs out), the point, and the whole digits
// (at least one); returns where the text begins. Done in 64 bits whenever
// the units fit, far cheaper than dividing in 128.
template <typename Unsigned> char16_t* writeUnits(Unsigned u, int places, char16_t* end)
{
    char16_t* p = end;
    for (int i = 0; i < places; ++i) {
        *--p = char16_t(u'0' + int(u % 10));
        u /= 10;
    }
    if (places > 0)
        *--p = u'.';
    do {
        *--p = char16_t(u'0' + int(u % 10));
        u /= 10;
    } while (u > 0);
    return p;
}

}  // namespace

QString Decimal::toString() const
{
    // Written back to front into one buffer: the places (zeros where the
    // units run out, at least "0" before the point), the point, the whole
    // part, the sign.
    if (m_scale > maxScale) {
        QString digits = digitsOf(magnitude(m_units));
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale + 1 - digits.size(), u'0'));
        digits.insert(digits.size() - m_scale, u'.');
        if (m_units < 0)
            digits.prepend(u'-');
        return digits;
    }
    char16_t buffer[kMaxDigits + maxScale + 4];
    char16_t* const end = buffer + std::size(buffer);
    const Units u = magnitude(m_units);
    const int places = std::max(m_scale, 0);
    char16_t* p = u <= Units(std::numeric_limits<quint64>::max()) ? writeUnits(quint64(u), places, end)
                                                                  : writeUnits(u, places, end);
    if (m_units < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), qsizetype(end - p));
}

QString Decimal::toString(int decimals) const
{
    return rounded(std::max(decimals, 0)).toString();
}

double Decimal::toDouble() const
{
    // With the units and the power of ten both exact in a double, one
    // division rounds the exact quotient to the nearest double, as reading
    // the decimal digits does.
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr Units kExact = Units(1) << 53;
    if (m_scale >= 0 && m_scale <= 22 && m_units < kExact && m_units > -kExact)
        return double(static_cast<qint64>(m_units)) / kPow10[m_scale];
    return toString().toDouble();
}

qint64 Decimal::toInt64() const
{
    const Units whole = m_units / pow10(m_scale);
    if (whole > std::numeric_limits<qint64>::max() || whole < std::numeric_limits<qint64>::min())
        throw std::overflow_error("Decimal::toInt64: value out of range");
    return static_cast<qint64>(whole);
}

Decimal Decimal::abs() const
{
    return Decimal(magnitude(m_units), m_scale);
}

Decimal Decimal::withScale(int scale) const
{
    if (scale <= m_scale)
        return *this;
    return Decimal(checkedMul(m_units, pow10(scale - m_scale)), scale);
}

Decimal Decimal::rounded(int decimals, Rounding mode) const
{
    const int target = std::clamp(decimals, 0, maxScale);
    if (decimals >= m_scale)
        return withScale(target);

    const long drop = long(m_scale) - decimals;
    Units kept = 0;
    if (drop <= kMaxDigits) {
        const Units p = pow10(static_cast<int>(drop));
        kept = m_units / p;
        const Units rest = magnitude(m_units % p);
        // Half away from zero: the first dropped digit is 5 or more.
        if (mode == Rounding::HalfAwayFromZero && rest >= p - rest)
            kept += m_units < 0 ? -1 : 1;
    }
    // Beyond 38 dropped digits every kept and every deciding digit is 0.
    if (decimals < 0 && kept != 0)
        kept = checkedMul(kept, pow10(-decimals));
    return Decimal(kept, target);
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_units, m_scale);
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    const int scale = std::max(m_scale, other.m_scale);
    const Units a = withScale(scale).m_units;
    const Units b = other.withScale(scale).m_units;
    m_units = checkedAdd(a, b);
    m_scale = scale;
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    return *this += -other;
}

Decimal& Decimal::operator*=(qint64 factor)
{
    m_units = checkedMul(m_units, Units(factor));
    return *this;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const Decimal product(checkedMul(a.m_units, b.m_units), a.m_scale + b.m_scale);
    if (product.m_scale > Decimal::maxScale)
        return product.rounded(Decimal::maxScale);
    return product;
}

Decimal Decimal::divided(const Decimal& divisor, int decimals, Rounding mode) const
{
    if (divisor.m_units == 0)
        throw std::domain_error("Decimal: division by zero");
    if (decimals < 0 || decimals > maxScale)
        throw std::invalid_argument("Decimal::divided: decimals out of range");
    // a / b * 10^d = A * 10^(sb + d - sa) / B with a = A / 10^sa, b = B / 10^sb.
    const int shift = divisor.m_scale + decimals - m_scale;
    Units numerator = m_units;
    Units denominator = divisor.m_units;
    if (shift >= 0)
        numerator = checkedMul(numerator, pow10(shift));
    else if (-shift <= kMaxDigits)
        denominator = checkedMul(denominator, pow10(-shift));
    else
        return Decimal(Units(0), decimals);  // far below the last place kept
    Units quotient = numerator / denominator;
    const Units rest = magnitude(numerator % denominator);
    if (mode == Rounding::HalfAwayFromZero && rest >= magnitude(denominator) - rest)
        quotient += (numerator < 0) != (denominator < 0) ? -1 : 1;
    return Decimal(quotient, decimals);
}

QList<Decimal> Decimal::split(int parts, int decimals) const
{
    if (parts < 1)
        throw std::invalid_argument("Decimal::split: fewer than one part");
    const Decimal whole = rounded(decimals);
    const Decimal share = whole.divided(Decimal(qint64(parts)), whole.m_scale, Rounding::TowardZero);
    QList<Decimal> shares(parts, share);
    shares.back() = whole - share * qint64(parts - 1);
    return shares;
}

int Decimal::compare(const Decimal& a, const Decimal& b)
{
    const auto cmp = [](Units x, Units y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (a.m_scale == b.m_scale)
        return cmp(a.m_units, b.m_units);
    // Bring the one with fewer decimals up; when that overflows its magnitude
    // is beyond anything the other can hold, so its sign decides.
    if (a.m_scale < b.m_scale) {
        Units scaled;
        if (__builtin_mul_overflow(a.m_units, pow10(b.m_scale - a.m_scale), &scaled))
            return a.sign();
        return cmp(scaled, b.m_units);
    }
    Units scaled;
    if (__builtin_mul_overflow(b.m_units, pow10(a.m_scale - b.m_scale), &scaled))
        return -b.sign();
    return cmp(a.m_units, scaled);
}

std::ostream& operator<<(std::ostream& out, const Decimal& value)
{
    return out << value.toString().toStdString();
}

}  // namespace kv
