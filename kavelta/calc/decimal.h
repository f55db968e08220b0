#pragma once
// An exact decimal number: mantissa x 10^exponent, with a 64-bit mantissa.
//
// Lengths of service are products of typed decimals (a coefficient of 0.7, a year count of
// 3), and their whole parts and tenths digits decide the result. Binary floating point gets
// those wrong (0.7 x 3 is 2.0999999999999996 as a double, whose tenths digit is 0), so every
// value here is the exact decimal the clerk typed and every sum and product is exact.
// Only when a mantissa would overflow (values no date or coefficient of four characters comes
// near in practice) is the result taken from double arithmetic, rounded to the 15 significant
// digits the number text shows, so that what is computed is still what is shown.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace kavelta {

class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(int whole) : m_mantissa(whole) { normalise(); } // NOLINT: implicit on purpose
    Decimal(std::int64_t mantissa, int exponent);

    // The number a text stands for by the number-reading rule ("07" 7, ".5" 0.5, "1,5" 1,
    // "abc" 0), exactly as typed.
    static Decimal read(QStringView text);
    // A plain decimal literal as kv::numberLiteral gives it ("-1.5e3"; "" is 0).
    static Decimal fromLiteral(QStringView literal);
    // The double rounded to 15 significant digits; not finite reads as 0.
    static Decimal fromDouble(double value);

    std::int64_t mantissa() const { return m_mantissa; }
    int exponent() const { return m_exponent; }
    double toDouble() const;

    bool isZero() const { return m_mantissa == 0; }
    bool isNegative() const { return m_mantissa < 0; }
    bool isWhole() const { return m_exponent >= 0; }

    // The largest whole number not above the value.
    Decimal floor() const;
    // The digit right after the decimal point (of the magnitude); 0 for whole numbers.
    int tenthsDigit() const;
    // How many whole times `divisor` (> 0) goes into the value, rounded down: the carry of
    // "while value >= divisor, subtract divisor" done in one step.
    Decimal floorDiv(int divisor) const;

    // The shortest decimal text: digits only for a whole number, a leading "-" for a negative
    // one, "." as the point, no "0" before the point below 1 (".5", "-.5"), at most 15
    // significant digits.
    QString text() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend bool operator==(const Decimal& a, const Decimal& b) {
        return a.m_mantissa == b.m_mantissa && a.m_exponent == b.m_exponent;
    }
    friend int compare(const Decimal& a, const Decimal& b);
    friend bool operator<(const Decimal& a, const Decimal& b) { return compare(a, b) < 0; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return compare(a, b) <= 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return compare(a, b) > 0; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return compare(a, b) >= 0; }

private:
    // No trailing zeros in the mantissa, so equal values have equal representations.
    constexpr void normalise() {
        if (m_mantissa == 0) {
            m_exponent = 0;
            return;
        }
        while (m_mantissa % 10 == 0) {
            m_mantissa /= 10;
            ++m_exponent;
        }
    }

    std::int64_t m_mantissa = 0;
    int m_exponent = 0;
};

} // namespace kavelta
