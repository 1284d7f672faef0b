#pragma once

// The Qt headers first: moc cannot read <compare> before them.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <iosfwd>

namespace kv {

// An exact decimal number: a signed integer of units and a count of decimal
// places (value = units / 10^scale). Money and tax figures go through it so
// that no binary float decides a cent. Up to 38 significant digits and
// maxScale decimals; an operation whose result does not fit throws
// std::overflow_error.
class Decimal {
public:
    enum class Rounding {
        HalfAwayFromZero,  // 2.345 -> 2.35, -2.345 -> -2.35
        TowardZero,        // 2.349 -> 2.34, -2.349 -> -2.34
    };

    static constexpr int maxScale = 30;

    Decimal() = default;
    explicit Decimal(qint64 value);

    // units / 10^scale: fromUnits(12345, 2) is 123.45. scale 0..maxScale.
    static Decimal fromUnits(qint64 units, int scale);

    // Text with '.' as the decimal point: "1234.56", "-0.005", "+7", ".5",
    // "1.5e3". Blanks around it are allowed; anything else throws
    // ConversionError. Digits beyond maxScale decimals are rounded half away
    // from zero.
    static Decimal fromString(const QString& text);

    // The double written with `significantDigits` significant digits and read
    // back, so that 1.005 is 1.005 and not 1.00499999999999989...
    // A NaN or an infinity throws ConversionError.
    static Decimal fromDouble(double value, int significantDigits = 15);

    // Every decimal of the scale, '.' as the decimal point: "-0.50", "12".
    QString toString() const;
    // Rounded half away from zero to `decimals` places (>= 0) and written
    // with exactly that many.
    QString toString(int decimals) const;
    double toDouble() const;
    // The integer part, toward zero. Throws std::overflow_error when it does
    // not fit.
    qint64 toInt64() const;

    int scale() const { return m_scale; }
    int sign() const { return m_units > 0 ? 1 : (m_units < 0 ? -1 : 0); }
    bool isZero() const { return m_units == 0; }
    Decimal abs() const;

    // Rounded to `decimals` places; a negative count rounds to tens (-1),
    // hundreds (-2) and so on. The result has max(decimals, 0) places
    // (capped at maxScale), extending the scale when it was smaller.
    Decimal rounded(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;
    Decimal truncated(int decimals) const { return rounded(decimals, Rounding::TowardZero); }

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(qint64 factor);

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, qint64 factor) { return a *= factor; }
    friend Decimal operator*(qint64 factor, Decimal a) { return a *= factor; }
    // Exact product; decimals beyond maxScale are rounded half away from zero.
    friend Decimal operator*(const Decimal& a, const Decimal& b);

    // this / divisor to `decimals` places (0..maxScale) by `mode`. A zero
    // divisor throws std::domain_error.
    Decimal divided(const Decimal& divisor, int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;

    // The value cut into `parts` shares of `decimals` places that add up to
    // the value rounded to those places: every share but the last is the
    // quotient cut toward zero and the last takes what is left, so 100.00 in
    // 3 is 33.33, 33.33 and 33.34. Fewer than one part throws
    // std::invalid_argument.
    QList<Decimal> split(int parts, int decimals = 2) const;

    // By value: 1.5 == 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
    {
        return compare(a, b) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& out, const Decimal& value);

private:
    using Units = __int128;
    Decimal(Units units, int scale) : m_units(units), m_scale(scale) {}
    static int compare(const Decimal& a, const Decimal& b);
    Decimal withScale(int scale) const;  // exact; throws std::overflow_error

    Units m_units = 0;
    int m_scale = 0;
};

}  // namespace kv

Q_DECLARE_METATYPE(kv::Decimal)
