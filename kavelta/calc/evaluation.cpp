/*
 * Works out the preferential length of one period by one of three procedures, chosen from the
 * shape of the coefficient, and supplies the study cap, the running sums behind the total boxes
 * and the net span. The whole and one-place procedures share the day difference with its 30-day
 * borrow, the month difference with its 12-month borrow and the weighted year count. The general
 * procedure instead weights a single day count and splits it back. Every step writes to the
 * WorkingLog only when a log pointer is given, so the same path serves plain evaluation and the
 * shown working.
 */
#include "evaluation.h"

#include "workinglog.h"

namespace kavelta {

namespace {

// Days per tenth of a month and months per tenth of a year, used when the one-place procedure
// turns fractions into smaller units.
const Decimal kThree(3);
const Decimal kOnePointTwo(12, -1);

// Day and month differences with their borrows, shared by the whole and one-place kinds.
struct Differences {
    // Copies of the start and end parts, the day difference so far and the borrow it took from the
    // months.
    DateTriple a, b;
    Decimal days, monthBorrow;
};

// A negative difference borrows a 30-day month: the 25th to the 10th gives 10 − 25 = −15, then 15
// with monthBorrow 1. The extra day comes after the borrow, so the 15th to the 14th gives 29 + 1 =
// 30, which the later carry or overflow step absorbs.
Differences dayDifference(const DateTriple& start, const DateTriple& end, bool extraDay,
                          WorkingLog* log) {
    Differences d{start, end, {}, {}};
    d.days = d.b.day - d.a.day;
    if (log) log->add(WorkingStep::DayDifference, {d.b.day, d.a.day, d.days});
    if (d.days < 0) {
        d.days += 30;
        d.monthBorrow = 1;
        if (log) log->add(WorkingStep::DayBorrow, {d.days - 30, d.days});
    }
    if (extraDay) {
        d.days += 1;
        if (log) log->add(WorkingStep::ExtraDay, {d.days - 1, d.days});
    }
    return d;
}

// "While value >= unit: carry one", logged as `step` when anything was carried.
Decimal carryLogged(Decimal& value, int unit, WorkingStep step, WorkingLog* log) {
    const Decimal before = value;
    const Decimal carried = carryOut(value, unit);
    if (log && !carried.isZero()) log->add(step, {before, carried, value});
    return carried;
}

// The month difference with its borrow; the year borrow is set when it is taken.
Decimal monthDifference(const Differences& d, Decimal& yearBorrow, WorkingLog* log) {
    // The day borrow is taken out before the test: from month 3 to month 1 with a day borrow, 1 −
    // 3 − 1 = −3 becomes 9, with yearBorrow set to 1.
    Decimal mm = d.b.month - d.a.month - d.monthBorrow;
    if (log) log->add(WorkingStep::MonthDifference, {d.b.month, d.a.month, d.monthBorrow, {}, mm});
    if (mm < 0) {
        mm += 12;
        yearBorrow = 1;
        if (log) log->add(WorkingStep::MonthBorrow, {mm - 12, mm});
    }
    return mm;
}

// Only the year difference is multiplied by k; yearCarry comes from months that were already
// weighted, so it is added as it stands.
Decimal weightedYears(const Differences& d, const Decimal& k, const Decimal& yearBorrow,
                      const Decimal& yearCarry, WorkingLog* log) {
    const Decimal yy = yearCarry + k * (d.b.year - d.a.year - yearBorrow);
    if (log)
        log->add(WorkingStep::YearsWeighted, {k, d.b.year, d.a.year, yearBorrow, yearCarry, yy});
    return yy;
}

// Only the whole and one-place procedures come through here, and a negative year count is still
// returned unchanged, only flagged.
PreferentialResult finished(const Span& span, WorkingLog* log) {
    if (log) {
        if (span.years < 0) log->add(WorkingStep::NegativeYears, {span.years});
        log->add(WorkingStep::Result, {span.years, span.months, span.days});
    }
    return {span, span.years < 0};
}

// Order: weight the days, carry whole months out of them, weight the month difference and add that
// carry, then carry years. With k = 2, 01.01.2000 to 20.03.2001: 19 days become 38, that is 1
// month and 8 days; months 2·2 + 1 = 5; years 2·1 = 2; result 2-05-08.
PreferentialResult wholeKind(const DateTriple& start, const DateTriple& end, const Decimal& k,
                             bool extraDay, WorkingLog* log) {
    Differences d = dayDifference(start, end, extraDay, log);
    Decimal yearBorrow;
    Decimal dd = k * d.days;
    if (log) log->add(WorkingStep::DaysWeighted, {k, d.days, dd});
    const Decimal monthCarry = carryLogged(dd, 30, WorkingStep::DayCarry, log);
    Decimal mm = monthDifference(d, yearBorrow, log);
    const Decimal months = mm;
    mm = monthCarry + k * mm;
    if (log) log->add(WorkingStep::MonthsWeighted, {k, months, monthCarry, mm});
    const Decimal yearCarry = carryLogged(mm, 12, WorkingStep::MonthCarry, log);
    const Decimal yy = weightedYears(d, k, yearBorrow, yearCarry, log);
    return finished({yy, mm, dd}, log);
}

// A tenth of a month counts 3 days; what is not whole goes down one unit as tenths.
void tenthsToDays(Decimal& mm, Decimal& dd, WorkingLog* log) {
    // A one-place k times a whole number has one decimal place, so the tenths digit is the whole
    // fraction: 4.5 months become 4 months, and 15 days are added.
    if (mm.isWhole()) return;
    const Decimal before = mm;
    const int t = mm.tenthsDigit();
    mm = mm.floor();
    dd += kThree * Decimal(t);
    if (log) log->add(WorkingStep::MonthTenthsToDays, {before, t, mm, kThree * Decimal(t), dd});
}

// "If days >= 30 (tested once): 30 days make one more month."
void daysOverflowOnce(Decimal& dd, Decimal& mm, WorkingLog* log) {
    // One test is enough here, because the days are below 30 after the carry and the tenths add at
    // most 27, so a total of at most 56 drops under 30 with one subtraction.
    if (dd < 30) return;
    const Decimal before = dd;
    dd -= 30;
    mm += 1;
    if (log) log->add(WorkingStep::DaysOverflow, {before, dd, mm});
}

// With k = 1.5, 01.01.2000 to 16.02.2001: 15 days give 22.5, floored to 22. The 1 month gives 1.5,
// which becomes 1 month and 22 + 15 = 37 days, then 7 days and 2 months. The 1 year gives 1.5,
// which becomes 1 year and 2 + 6 = 8 months. The result is 1-08-07.
PreferentialResult onePlaceKind(const DateTriple& start, const DateTriple& end, const Decimal& k,
                                bool extraDay, WorkingLog* log) {
    Differences d = dayDifference(start, end, extraDay, log);
    Decimal yearBorrow;
    const Decimal product = k * d.days;
    Decimal dd = product.floor();
    if (log) log->add(WorkingStep::DaysWeightedWhole, {k, d.days, product, dd});
    const Decimal monthCarry = carryLogged(dd, 30, WorkingStep::DayCarry, log);
    Decimal mm = monthDifference(d, yearBorrow, log);
    const Decimal months = mm;
    mm = k * mm;
    if (log) log->add(WorkingStep::MonthsWeighted, {k, months, {}, mm});
    tenthsToDays(mm, dd, log);
    // The carry comes from days already weighted by the coefficient: it is added unweighted.
    mm += monthCarry;
    if (log && !monthCarry.isZero()) log->add(WorkingStep::MonthCarryAdded, {monthCarry, mm});
    daysOverflowOnce(dd, mm, log);
    if (mm < 0) {
        mm += 12;
        yearBorrow = 1;
        if (log) log->add(WorkingStep::MonthBorrow, {mm - 12, mm});
    }
    const Decimal yearCarry = carryLogged(mm, 12, WorkingStep::MonthCarry, log);
    Decimal yy = weightedYears(d, k, yearBorrow, yearCarry, log);
    // Half a year becomes 6 months (5 × 1.2).
    if (!yy.isWhole()) {
        // A tenth of a year counts 1.2 months.
        const Decimal before = yy;
        const int t = yy.tenthsDigit();
        yy = yy.floor();
        mm += kOnePointTwo * Decimal(t);
        if (log)
            log->add(WorkingStep::YearTenthsToMonths,
                     {before, t, yy, kOnePointTwo * Decimal(t), mm});
    }
    // Months added from year tenths can be fractional (for example 3 × 1.2 = 3.6), so their tenths
    // go into days again.
    if (!mm.isWhole()) {
        tenthsToDays(mm, dd, log);
        daysOverflowOnce(dd, mm, log);
    }
    // Twelve is taken off once: 17 months become 5 and one more year.
    if (mm >= 12) {
        const Decimal before = mm;
        mm -= 12;
        yy += 1;
        if (log) log->add(WorkingStep::MonthsOverflow, {before, mm, yy});
    }
    return finished({yy, mm, dd}, log);
}

// Counts the period in 360-day years and 30-day months, adds the extra day, weights the count and
// rounds it to whole days before splitting. This path always reports negative as false.
PreferentialResult generalKind(const DateTriple& start, const DateTriple& end, const Decimal& k,
                               bool extraDay, WorkingLog* log) {
    const DateTriple& a = start;
    const DateTriple& b = end;
    Decimal n =
        Decimal(360) * (b.year - a.year) + Decimal(30) * (b.month - a.month) + (b.day - a.day);
    if (log)
        log->add(WorkingStep::GeneralDayCount,
                 {b.year - a.year, b.month - a.month, b.day - a.day, n});
    if (extraDay) {
        n += 1;
        if (log) log->add(WorkingStep::ExtraDay, {n - 1, n});
    }
    const Decimal product = k * n;
    if (log) log->add(WorkingStep::GeneralWeighted, {k, n, product});
    // To whole days: the whole part, one more when the tenths digit is 5 or more.
    const int t = product.tenthsDigit();
    n = product.floor();
    if (t >= 5) n += 1;
    if (log && !product.isWhole()) log->add(WorkingStep::GeneralRounded, {product, t, n});
    const Span span = SpanFromDays(n);
    if (log) {
        log->add(WorkingStep::SplitDays, {n, span.years, span.months, span.days});
        log->add(WorkingStep::Result, {span.years, span.months, span.days});
    }
    return {span, false};
}

} // namespace

// Whole values are tested first. An exponent of −1 with 0 < k < 10 selects OnePlace, so 1.5 is
// OnePlace, while 12.5, −1.5 and 1.25 (exponent −2) fall to General.
CoefficientKind coefficientKind(const Decimal& k) {
    if (k.isWhole()) return CoefficientKind::Whole;
    // One digit, the point and one digit: a single decimal place between 0 and 10.
    if (k.exponent() == -1 && k > 0 && k < 10) return CoefficientKind::OnePlace;
    return CoefficientKind::General;
}

PreferentialResult PreferentialSpan(QStringView start, QStringView end, const Decimal& k,
                                    bool extraDay, WorkingLog* log) {
    return PreferentialSpan(DateParts(start), DateParts(end), k, extraDay, log);
}

PreferentialResult PreferentialSpan(const DateTriple& start, const DateTriple& end,
                                    const Decimal& k, bool extraDay, WorkingLog* log) {
    // General breaks out of the switch, so it, and any kind the switch does not return for, ends
    // in the general procedure below.
    switch (coefficientKind(k)) {
    case CoefficientKind::Whole:
        if (log) log->add(WorkingStep::CoefficientWhole, {k});
        return wholeKind(start, end, k, extraDay, log);
    case CoefficientKind::OnePlace:
        if (log) log->add(WorkingStep::CoefficientOnePlace, {k});
        return onePlaceKind(start, end, k, extraDay, log);
    case CoefficientKind::General:
        break;
    }
    if (log) log->add(WorkingStep::CoefficientGeneral, {k});
    return generalKind(start, end, k, extraDay, log);
}

// Only a coefficient of exactly 0.5 is considered, and StudyCapOff is logged only for such rows. A
// day count of exactly 900 is left as it is because the test is strict. Above 900 the length
// becomes 2 years 6 months, that is 2·360 + 6·30 = 900.
Span studyCap(const Span& preferential, const Decimal& k, bool capOn, WorkingLog* log) {
    if (k != Decimal(5, -1)) return preferential;
    if (!capOn) {
        if (log) log->add(WorkingStep::StudyCapOff);
        return preferential;
    }
    const Decimal days = SpanDays(preferential);
    if (days > kStudyCapDays) {
        const Span capped{2, 6, 0};
        if (log) {
            log->add(WorkingStep::StudyCapApplied, {days});
            log->add(WorkingStep::Result, {capped.years, capped.months, capped.days});
        }
        return capped;
    }
    if (log) log->add(WorkingStep::StudyCapNotReached, {days});
    return preferential;
}

namespace {

// Any character other than an ASCII digit gives −1, which makes the caller leave the fast path.
int digitAt(QStringView t, qsizetype i) {
    const char16_t c = t[i].unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
}

} // namespace

// Empty texts add nothing. "05-03-12" adds 5, 3 and 12 to the integer counters. Any other text is
// read by ReadRowSpan into the Decimal part.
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

// Interval texts always go through ReadIntervalText into the Decimal part.
void SpanSum::addInterval(QStringView typed) {
    if (typed.isEmpty()) return;
    const Span s = ReadIntervalText(typed);
    m_other.years += s.years;
    m_other.months += s.months;
    m_other.days += s.days;
}

// The parts are joined but not carried, so months can exceed 11; carried() normalizes them.
Span SpanSum::sum() const {
    return {m_other.years + Decimal(m_years, 0), m_other.months + Decimal(m_months, 0),
            m_other.days + Decimal(m_days, 0)};
}

// Both lengths are turned into day counts and subtracted, so a negative difference stays negative.
Span netSpan(const Span& calendar, const Span& preferential) {
    return SpanFromDays(SpanDays(preferential) - SpanDays(calendar));
}

} // namespace kavelta
