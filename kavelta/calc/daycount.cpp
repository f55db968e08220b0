/*
 * Computes lengths of service in the 30-day-month model and converts them between texts and
 * Decimal parts. Date and grid texts are cut at fixed character positions, and each part is read
 * as a Decimal. CalendarSpan subtracts the parts field by field, borrowing when a difference is
 * negative and carrying overflow upward through carryOut, and it logs each step when given a
 * WorkingLog. Lengths convert to and from a plain day count and are written either as the grid's
 * "yy-mm-dd" text or as the worded totals, which the readers at the end read back.
 */
#include "daycount.h"

#include "workinglog.h"

#include <QList>

namespace kavelta {

namespace {

// The usual part of a date or a grid text is a few plain digits; read those without the
// general rule, which the totals would otherwise run thousands of times per recalculation.
Decimal readPart(QStringView part) {
    // Up to four plain digits give the same value as Decimal::read without calling it; a sign, a
    // point or a longer part goes to the general rule.
    if (!part.isEmpty() && part.size() <= 4) {
        int v = 0;
        bool plain = true;
        for (QChar c : part) {
            if (c < u'0' || c > u'9') {
                plain = false;
                break;
            }
            v = v * 10 + (c.unicode() - u'0');
        }
        if (plain) return Decimal(v);
    }
    return Decimal::read(part);
}

QStringView part(QStringView text, qsizetype from, qsizetype width) {
    // A start past the end gives an empty part, and a part running over the end is cut short, so
    // short texts are never read beyond their last character.
    if (from >= text.size()) return {};
    return text.sliced(from, qMin(width, text.size() - from));
}

struct Words {
    const char16_t* years;
    const char16_t* months;
    const char16_t* days;
};

// The Ukrainian words keep a Latin "i" in "рокiв" and "мiсяцiв", as the program always wrote
// them; "днів" has the Cyrillic "і".
constexpr Words kTotalWords[] = {
    {u" лет           ", u" месяцев  ", u" дней"},
    {u" рокiв         ", u" мiсяцiв  ", u" днів"},
};
constexpr Words kNetWords[] = {
    {u" лет            ", u" месяцев  ", u" дней"},
    {u" рокiв            ", u" мiсяцiв  ", u" днів"},
};

// Built in one buffer: the totals are formatted several times per row evaluated.
QString spanText(const Span& s, const Words& w, QString (*number)(const Decimal&)) {
    QString out;
    out.reserve(48);
    out.append(number(s.years)).append(QStringView(w.years));
    out.append(number(s.months)).append(QStringView(w.months));
    out.append(number(s.days)).append(QStringView(w.days));
    return out;
}

} // namespace

// Example: 75 with unit 30 carries 2 and leaves 15.
Decimal carryOut(Decimal& value, int unit) {
    if (value < Decimal(unit)) return {};
    const Decimal carried = value.floorDiv(unit);
    value -= carried * Decimal(unit);
    return carried;
}

DateTriple DateParts(QStringView date) {
    return {readPart(part(date, 0, 2)), readPart(part(date, 3, 2)), readPart(part(date, 6, 4))};
}

CalendarResult CalendarSpan(QStringView start, QStringView end, bool extraDay, WorkingLog* log) {
    return CalendarSpan(DateParts(start), DateParts(end), extraDay, log);
}

CalendarResult CalendarSpan(const DateTriple& a, const DateTriple& b, bool extraDay,
                            WorkingLog* log) {
    // Example 15.03.2004 to 10.05.2006: days 10 - 15 = -5 borrow to 25, months 5 - 3 - 1 = 1,
    // years 2006 - 2004 = 2, giving 2 years 1 month 25 days.
    if (log) log->add(WorkingStep::DatesRead, {a.day, a.month, a.year, b.day, b.month, b.year});
    Decimal monthBorrow, yearBorrow;
    Decimal days = b.day - a.day;
    if (log) log->add(WorkingStep::DayDifference, {b.day, a.day, days});
    if (days < 0) {
        days += 30;
        monthBorrow = 1;
        if (log) log->add(WorkingStep::DayBorrow, {days - 30, days});
    }
    // With the extra day, 29 days become 30, which the carry below turns into a month.
    if (extraDay) {
        days += 1;
        if (log) log->add(WorkingStep::ExtraDay, {days - 1, days});
    }
    const Decimal daysBefore = days;
    const Decimal monthCarry = carryOut(days, 30);
    if (log && !monthCarry.isZero())
        log->add(WorkingStep::DayCarry, {daysBefore, monthCarry, days});
    Decimal months = monthCarry + (b.month - a.month - monthBorrow);
    if (log)
        log->add(WorkingStep::MonthDifference, {b.month, a.month, monthBorrow, monthCarry, months});
    if (months < 0) {
        months += 12;
        yearBorrow = 1;
        if (log) log->add(WorkingStep::MonthBorrow, {months - 12, months});
    }
    const Decimal monthsBefore = months;
    const Decimal yearCarry = carryOut(months, 12);
    if (log && !yearCarry.isZero())
        log->add(WorkingStep::MonthCarry, {monthsBefore, yearCarry, months});
    const Decimal years = yearCarry + (b.year - a.year - yearBorrow);
    if (log) {
        log->add(WorkingStep::YearDifference, {b.year, a.year, yearBorrow, yearCarry, years});
        if (years < 0) log->add(WorkingStep::NegativeYears, {years});
        log->add(WorkingStep::Result, {years, months, days});
    }
    // The flag is the sign of the years alone.
    return {{years, months, days}, years < 0};
}

Decimal SpanDays(const Span& s) {
    return Decimal(360) * s.years + Decimal(30) * s.months + s.days;
}

// Example: 400 days is 1 year, 1 month and 10 days; a negative count stays whole in the days,
// because carryOut leaves values below the unit as they are.
Span SpanFromDays(const Decimal& count) {
    Decimal rest = count;
    const Decimal years = carryOut(rest, 360);
    const Decimal months = carryOut(rest, 30);
    return {years, months, rest};
}

// Days carry first so that the months they add can carry on into years: 11 months 45 days becomes
// 1 year 0 months 15 days.
Span NormalizeSpan(const Span& s) {
    Span out = s;
    out.months += carryOut(out.days, 30);
    out.years += carryOut(out.months, 12);
    return out;
}

QString numberText(const Decimal& value) {
    return value.text();
}

QString paddedPart(const Decimal& value) {
    const QString t = value.text();
    return t.size() < 2 ? QLatin1Char('0') + t : t;
}

namespace {

// The value when it is a whole number from 0 to 99, else -1.
int twoDigits(const Decimal& v) {
    // Normalised values hold 10 to 90 as mantissa 1 to 9 with exponent 1; 100 and up has exponent
    // 2 and falls out.
    if (v.isZero()) return 0;
    if (v.mantissa() < 0 || v.exponent() < 0 || v.exponent() > 1) return -1;
    const std::int64_t whole = v.exponent() == 1 ? v.mantissa() * 10 : v.mantissa();
    return whole <= 99 ? int(whole) : -1;
}

} // namespace

QString RowSpanText(const Span& s) {
    // The usual length is written in one go: the totals and the dates of the steps write
    // thousands of them.
    const int parts[3] = {twoDigits(s.years), twoDigits(s.months), twoDigits(s.days)};
    // Fractions, negatives and parts of 100 or more take the slower path below.
    if (parts[0] >= 0 && parts[1] >= 0 && parts[2] >= 0) {
        const char16_t text[8] = {
            char16_t(u'0' + parts[0] / 10), char16_t(u'0' + parts[0] % 10), u'-',
            char16_t(u'0' + parts[1] / 10), char16_t(u'0' + parts[1] % 10), u'-',
            char16_t(u'0' + parts[2] / 10), char16_t(u'0' + parts[2] % 10)};
        return QString(reinterpret_cast<const QChar*>(text), 8);
    }
    return paddedPart(s.years) + u'-' + paddedPart(s.months) + u'-' + paddedPart(s.days);
}

Span ReadRowSpan(QStringView text) {
    // The separator after the years is the first "-" that is not the sign.
    const qsizetype sep = text.size() > 1 ? text.indexOf(u'-', 1) : -1;
    if (sep > 2)
        return {Decimal::read(text.first(sep)), readPart(part(text, sep + 1, 2)),
                readPart(part(text, sep + 4, 2))};
    return {readPart(part(text, 0, 2)), readPart(part(text, 3, 2)), readPart(part(text, 6, 2))};
}

Span ReadIntervalText(QStringView text) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const bool gridForm = text.size() == 8 && !digit(text[2]) && !digit(text[5]);
    if (gridForm || text.startsWith(u'-')) return ReadRowSpan(text);
    QList<QStringView> numbers;
    // Each run of digits is one number, and a point is a separator too, so "1.5" is 1 year and 5
    // months.
    for (qsizetype i = 0; i < text.size();) {
        if (!digit(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && digit(text[end]))
            ++end;
        numbers.append(text.sliced(i, end - i));
        i = end;
    }
    // Missing numbers stay zero, so "5" is 5 years.
    if (numbers.isEmpty() || numbers.size() > 3) return ReadRowSpan(text);
    const auto number = [&numbers](qsizetype k) {
        return k < numbers.size() ? Decimal::read(numbers[k]) : Decimal();
    };
    return {number(0), number(1), number(2)};
}

QString TotalSpanText(const Span& span, Language language) {
    // Russian takes the first word set, and every other language takes the second.
    return spanText(span, kTotalWords[language == Language::Russian ? 0 : 1], paddedPart);
}

QString NetSpanText(const Span& span, Language language) {
    return spanText(span, kNetWords[language == Language::Russian ? 0 : 1], numberText);
}

} // namespace kavelta
