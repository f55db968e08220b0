#include "evaluation.h"

namespace kavelta {

namespace {

const Decimal kThree(3);
const Decimal kOnePointTwo(12, -1);

// Day and month differences with their borrows, shared by the whole and one-place kinds.
struct Differences {
    DateTriple a, b;
    Decimal days, monthBorrow;
};

Differences dayDifference(QStringView start, QStringView end, bool extraDay) {
    Differences d{DateParts(start), DateParts(end), {}, {}};
    d.days = d.b.day - d.a.day;
    if (d.days < 0) {
        d.days += 30;
        d.monthBorrow = 1;
    }
    if (extraDay) d.days += 1;
    return d;
}

PreferentialResult wholeKind(QStringView start, QStringView end, const Decimal& k, bool extraDay) {
    Differences d = dayDifference(start, end, extraDay);
    Decimal yearBorrow;
    Decimal dd = k * d.days;
    const Decimal monthCarry = carryOut(dd, 30);
    Decimal mm = d.b.month - d.a.month - d.monthBorrow;
    if (mm < 0) {
        mm += 12;
        yearBorrow = 1;
    }
    mm = monthCarry + k * mm;
    const Decimal yearCarry = carryOut(mm, 12);
    const Decimal yy = yearCarry + k * (d.b.year - d.a.year - yearBorrow);
    return {{yy, mm, dd}, yy < 0};
}

// A tenth of a month counts 3 days; what is not whole goes down one unit as tenths.
void tenthsToDays(Decimal& mm, Decimal& dd) {
    if (mm.isWhole()) return;
    const int t = mm.tenthsDigit();
    mm = mm.floor();
    dd += kThree * Decimal(t);
}

PreferentialResult onePlaceKind(QStringView start, QStringView end, const Decimal& k,
                                bool extraDay) {
    Differences d = dayDifference(start, end, extraDay);
    Decimal yearBorrow;
    Decimal dd = (k * d.days).floor();
    const Decimal monthCarry = carryOut(dd, 30);
    Decimal mm = d.b.month - d.a.month - d.monthBorrow;
    if (mm < 0) {
        mm += 12;
        yearBorrow = 1;
    }
    mm = k * mm;
    tenthsToDays(mm, dd);
    // The carry comes from days already weighted by the coefficient: it is added unweighted.
    mm += monthCarry;
    if (dd >= 30) {
        dd -= 30;
        mm += 1;
    }
    if (mm < 0) {
        mm += 12;
        yearBorrow = 1;
    }
    const Decimal yearCarry = carryOut(mm, 12);
    Decimal yy = yearCarry + k * (d.b.year - d.a.year - yearBorrow);
    if (!yy.isWhole()) {
        // A tenth of a year counts 1.2 months.
        const int t = yy.tenthsDigit();
        yy = yy.floor();
        mm += kOnePointTwo * Decimal(t);
    }
    if (!mm.isWhole()) {
        tenthsToDays(mm, dd);
        if (dd >= 30) {
            dd -= 30;
            mm += 1;
        }
    }
    if (mm >= 12) {
        mm -= 12;
        yy += 1;
    }
    return {{yy, mm, dd}, yy < 0};
}

PreferentialResult generalKind(QStringView start, QStringView end, const Decimal& k,
                               bool extraDay) {
    const DateTriple a = DateParts(start);
    const DateTriple b = DateParts(end);
    Decimal n =
        Decimal(360) * (b.year - a.year) + Decimal(30) * (b.month - a.month) + (b.day - a.day);
    if (extraDay) n += 1;
    n = k * n;
    // To whole days: the whole part, one more when the tenths digit is 5 or more.
    const int t = n.tenthsDigit();
    n = n.floor();
    if (t >= 5) n += 1;
    return {SpanFromDays(n), false};
}

} // namespace

CoefficientKind coefficientKind(const Decimal& k) {
    if (k.isWhole()) return CoefficientKind::Whole;
    // One digit, the point and one digit: a single decimal place between 0 and 10.
    if (k.exponent() == -1 && k > 0 && k < 10) return CoefficientKind::OnePlace;
    return CoefficientKind::General;
}

PreferentialResult PreferentialSpan(QStringView start, QStringView end, const Decimal& k,
                                    bool extraDay) {
    switch (coefficientKind(k)) {
    case CoefficientKind::Whole:
        return wholeKind(start, end, k, extraDay);
    case CoefficientKind::OnePlace:
        return onePlaceKind(start, end, k, extraDay);
    case CoefficientKind::General:
        break;
    }
    return generalKind(start, end, k, extraDay);
}

Span studyCap(const Span& preferential, const Decimal& k, bool capOn) {
    if (capOn && k == Decimal(5, -1) && SpanDays(preferential) > kStudyCapDays) return {2, 6, 0};
    return preferential;
}

namespace {

int digitAt(QStringView t, qsizetype i) {
    const char16_t c = t[i].unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
}

} // namespace

void SpanSum::add(QStringView rowText) {
    if (rowText.isEmpty()) return;
    if (rowText.size() == 8 && rowText[2] == u'-') {
        const int d[6] = {digitAt(rowText, 0), digitAt(rowText, 1), digitAt(rowText, 3),
                          digitAt(rowText, 4), digitAt(rowText, 6), digitAt(rowText, 7)};
        if (d[0] >= 0 && d[1] >= 0 && d[2] >= 0 && d[3] >= 0 && d[4] >= 0 && d[5] >= 0) {
            m_years += d[0] * 10 + d[1];
            m_months += d[2] * 10 + d[3];
            m_days += d[4] * 10 + d[5];
            return;
        }
    }
    const Span s = ReadRowSpan(rowText);
    m_other.years += s.years;
    m_other.months += s.months;
    m_other.days += s.days;
}

Span SpanSum::sum() const {
    return {m_other.years + Decimal(m_years, 0), m_other.months + Decimal(m_months, 0),
            m_other.days + Decimal(m_days, 0)};
}

Span netSpan(const Span& calendar, const Span& preferential) {
    return SpanFromDays(SpanDays(preferential) - SpanDays(calendar));
}

} // namespace kavelta
