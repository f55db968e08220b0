#include "decimal.h"

#include "common/numread.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kavelta {

namespace {

// 10^18 is below 2^63, so any 18 digits fit, and pow10 covers every shift the overflow checks
// allow.
constexpr int kMaxDigits = 18; // every 18-digit mantissa fits a signed 64-bit integer
constexpr int kShownDigits = 15;
// Beyond this the value is far outside what a double holds or shows; it reads as 0, the way
// a number too large to read does.
constexpr int kExponentLimit = 1000;

// 10^k for k from 0 to 18.
std::int64_t pow10(int k) {
    static constexpr auto kPowers = [] {
        std::array<std::int64_t, kMaxDigits + 1> p{};
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    return kPowers[size_t(k)];
}

std::uint64_t magnitude(std::int64_t m) {
    // Negating through unsigned arithmetic also gives the magnitude of INT64_MIN, which has no
    // positive int64.
    return m < 0 ? std::uint64_t(0) - std::uint64_t(m) : std::uint64_t(m);
}

// Floor division for a positive divisor.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    // Integer division truncates toward zero, so a negative value with a remainder steps down one:
    // -7 / 2 gives -4, not -3.
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

} // namespace

Decimal::Decimal(std::int64_t mantissa, int exponent) : m_mantissa(mantissa), m_exponent(exponent) {
    // Normalising first means 10 x 10^1000 becomes 1 x 10^1001 and is then cut to zero.
    normalise();
    if (m_exponent > kExponentLimit || m_exponent < -kExponentLimit) {
        m_mantissa = 0;
        m_exponent = 0;
    }
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value) || value == 0) return {};
    char buf[40];
    // "%.14e" writes 15 significant digits. Example: 2.0999999999999996 prints as
    // 2.10000000000000e+00, whose digits give mantissa 210000000000000 and exponent -14,
    // normalised to 21 x 10^-1.
    std::snprintf(buf, sizeof buf, "%.*e", kShownDigits - 1, value);
    // "-d.dddddddddddddde+XXX"
    std::int64_t m = 0;
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') m = m * 10 + (*p - '0');
    const int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    return Decimal(negative ? -m : m, exp - (kShownDigits - 1));
}

Decimal Decimal::fromLiteral(QStringView literal) {
    qsizetype i = 0;
    bool negative = false;
    if (i < literal.size() && (literal[i] == u'-' || literal[i] == u'+'))
        negative = literal[i++] == u'-';
    QString digits;
    int fraction = 0;
    bool point = false;
    for (; i < literal.size(); ++i) {
        const QChar c = literal[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            // Leading zeros are dropped, but each digit after the point still counts toward
            // fraction, so "0.05" is 5 with two fraction digits.
            if (!digits.isEmpty() || c != u'0') digits.append(c);
            if (point) ++fraction;
        } else {
            break;
        }
    }
    long exp = 0;
    if (i < literal.size() && (literal[i] == u'e' || literal[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < literal.size() && (literal[i] == u'-' || literal[i] == u'+'))
            expNegative = literal[i++] == u'-';
        for (; i < literal.size() && literal[i] >= u'0' && literal[i] <= u'9'; ++i)
            exp = qMin(exp * 10 + (literal[i].unicode() - u'0'), 100000L);
        if (expNegative) exp = -exp;
    }
    // Trailing zeros move into the exponent: "-1.50e2" keeps "15" with exp 3, and subtracting 2
    // fraction digits gives -15 x 10^1.
    while (!digits.isEmpty() && digits.endsWith(u'0')) {
        digits.chop(1);
        ++exp;
    }
    if (digits.isEmpty()) return {};
    exp -= fraction;
    const long top = long(digits.size()) + exp; // the value is below 10^top
    // Too many digits, or a magnitude outside double range, is read the slower way through a
    // double.
    if (digits.size() > kMaxDigits || top > 308 || exp < -400)
        return fromDouble(kv::readNumber(literal));
    const std::int64_t m = digits.toLongLong();
    return Decimal(negative ? -m : m, int(exp));
}

Decimal Decimal::read(QStringView text) {
    // Digits with at most one point ("1", "1.5", ".5", "07") are what is typed nearly always;
    // they read as the reading rule reads them without building the literal.
    if (!text.isEmpty() && text.size() <= kMaxDigits) {
        std::int64_t m = 0;
        int fraction = 0, digits = 0;
        bool point = false, plain = true;
        for (QChar c : text) {
            if (c >= u'0' && c <= u'9') {
                m = m * 10 + (c.unicode() - u'0');
                ++digits;
                if (point) ++fraction;
            } else if (c == u'.' && !point) {
                point = true;
            } else {
                plain = false;
                break;
            }
        }
        // A lone point has no digits and falls through to the full rule.
        if (plain && digits > 0) return Decimal(m, -fraction);
    }
    return fromLiteral(kv::numberLiteral(text));
}

double Decimal::toDouble() const {
    // A mantissa and a power of ten that are both exact doubles give the correctly rounded
    // value in one multiplication or division, as the text conversion below would.
    constexpr std::int64_t kExactMantissa = std::int64_t(1) << 53;
    constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (m_mantissa > -kExactMantissa && m_mantissa < kExactMantissa && m_exponent >= -22 &&
        m_exponent <= 22) {
        const double m = double(m_mantissa);
        return m_exponent >= 0 ? m * kExactPowers[m_exponent] : m / kExactPowers[-m_exponent];
    }
    // Other values round-trip through a "mantissa e exponent" text and strtod; an overflow to
    // infinity reads as 0.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%llde%d", static_cast<long long>(m_mantissa), m_exponent);
    const double v = std::strtod(buf, nullptr);
    return std::isfinite(v) ? v : 0.0;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.m_mantissa == 0) return b;
    if (b.m_mantissa == 0) return a;
    std::int64_t sum = 0;
    if (a.m_exponent == b.m_exponent && !__builtin_add_overflow(a.m_mantissa, b.m_mantissa, &sum))
        return Decimal(sum, a.m_exponent);
    // Different exponents scale both mantissas to the lower one: 1.5 + 2 is 15e-1 + 20e-1 = 35e-1
    // = 3.5.
    const int low = qMin(a.m_exponent, b.m_exponent);
    std::int64_t am = a.m_mantissa, bm = b.m_mantissa;
    const int da = a.m_exponent - low, db = b.m_exponent - low;
    if (da <= kMaxDigits && db <= kMaxDigits && !__builtin_mul_overflow(am, pow10(da), &am) &&
        !__builtin_mul_overflow(bm, pow10(db), &bm) && !__builtin_add_overflow(am, bm, &sum))
        return Decimal(sum, low);
    return Decimal::fromDouble(a.toDouble() + b.toDouble());
}

Decimal Decimal::operator-() const {
    // INT64_MIN has no int64 negation, so only that value goes through the double.
    if (m_mantissa == INT64_MIN) return fromDouble(-toDouble());
    // The negation of a value in its normal form is in normal form.
    Decimal negated = *this;
    negated.m_mantissa = -m_mantissa;
    return negated;
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    std::int64_t m = 0;
    // Mantissas multiply and exponents add: 0.7 x 3 is 7e-1 x 3 = 21e-1 = 2.1, whose tenths digit
    // is 1 as typed.
    if (!__builtin_mul_overflow(a.m_mantissa, b.m_mantissa, &m))
        return Decimal(m, a.m_exponent + b.m_exponent);
    return Decimal::fromDouble(a.toDouble() * b.toDouble());
}

int compare(const Decimal& a, const Decimal& b) {
    // Most comparisons are of a sign, or of values whose exponents line up without overflow:
    // no difference needs to be made for those.
    const int sa = (a.m_mantissa > 0) - (a.m_mantissa < 0);
    const int sb = (b.m_mantissa > 0) - (b.m_mantissa < 0);
    if (sa != sb || sa == 0) return sa < sb ? -1 : (sa > sb ? 1 : 0);
    std::int64_t am = a.m_mantissa, bm = b.m_mantissa;
    const int low = qMin(a.m_exponent, b.m_exponent);
    const int da = a.m_exponent - low, db = b.m_exponent - low;
    if (da <= kMaxDigits && db <= kMaxDigits && !__builtin_mul_overflow(am, pow10(da), &am) &&
        !__builtin_mul_overflow(bm, pow10(db), &bm))
        return am < bm ? -1 : (am > bm ? 1 : 0);
    // When alignment would overflow, the sign of the difference decides.
    const Decimal d = a - b;
    return d.m_mantissa < 0 ? -1 : (d.m_mantissa > 0 ? 1 : 0);
}

Decimal Decimal::floor() const {
    if (m_exponent >= 0) return *this;
    const int k = -m_exponent;
    // With 19 or more fraction digits, the mantissa, which is below 10^19, is less than one unit.
    if (k > kMaxDigits) // |value| < 1
        return m_mantissa < 0 ? Decimal(-1) : Decimal();
    // Example: -2.5 is -25e-1, and floorDivide(-25, 10) gives -3.
    return Decimal(floorDivide(m_mantissa, pow10(k)), 0);
}

int Decimal::tenthsDigit() const {
    if (m_exponent >= 0) return 0;
    const int k = -m_exponent - 1; // digits after the tenths
    if (k > kMaxDigits) return 0;
    // Dividing away the k digits after the tenths leaves the tenths as the last digit: 2.05 is
    // 205e-2, k = 1, and 20 % 10 = 0. The sign is ignored.
    return int((magnitude(m_mantissa) / std::uint64_t(pow10(k))) % 10);
}

Decimal Decimal::floorDiv(int divisor) const {
    if (m_exponent >= 0) {
        std::int64_t v = 0;
        if (m_exponent <= kMaxDigits && !__builtin_mul_overflow(m_mantissa, pow10(m_exponent), &v))
            return Decimal(floorDivide(v, divisor), 0);
        return fromDouble(std::floor(toDouble() / divisor));
    }
    const int k = -m_exponent;
    std::int64_t denominator = 0;
    // If divisor x 10^k overflows, the mantissa's magnitude is below it, so the value is under one
    // divisor and its floor count is 0 or -1.
    if (k > kMaxDigits || __builtin_mul_overflow(std::int64_t(divisor), pow10(k), &denominator))
        return m_mantissa < 0 ? Decimal(-1) : Decimal(); // |value| < divisor
    // Example: 75.5 / 30 floor-divides 755 by 300, giving 2.
    return Decimal(floorDivide(m_mantissa, denominator), 0);
}

QString Decimal::text() const {
    if (m_mantissa == 0) return QStringLiteral("0");
    std::int64_t whole = 0;
    if (m_exponent >= 0 && m_exponent <= kMaxDigits &&
        !__builtin_mul_overflow(m_mantissa, pow10(m_exponent), &whole) &&
        magnitude(whole) < std::uint64_t(pow10(kShownDigits)))
        return QString::number(whole);
    QString digits = QString::number(magnitude(m_mantissa));
    int exp = m_exponent;
    if (digits.size() > kShownDigits) {
        // Round half away from zero to the digits a double would show.
        const int drop = int(digits.size()) - kShownDigits;
        // Only the first dropped digit decides the rounding. Rounding 999999999999999 up gives
        // 10^15, whose extra zeros are stripped below.
        const bool up = digits[kShownDigits] >= u'5';
        std::uint64_t kept = digits.left(kShownDigits).toULongLong();
        if (up) ++kept;
        digits = QString::number(kept);
        exp += drop;
    }
    while (digits.size() > 1 && digits.endsWith(u'0')) {
        digits.chop(1);
        ++exp;
    }
    QString out;
    if (m_mantissa < 0) out.append(u'-');
    if (exp >= 0) {
        out.append(digits).append(QString(exp, u'0'));
    } else {
        // point is where the decimal point falls in digits: 5e-2 gives -1, written ".05"; 15e-1
        // gives 1, written "1.5".
        const qsizetype point = digits.size() + exp;
        if (point <= 0)
            out.append(u'.').append(QString(-point, u'0')).append(digits);
        else
            out.append(digits.left(point)).append(u'.').append(digits.mid(point));
    }
    return out;
}

} // namespace kavelta
