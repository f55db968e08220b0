/*
 * Counts a period's length by the month rule and builds one calendar-method row from it.
 * monthRuleSpan splits the days into a partial first month, whole calendar months and a partial
 * last month, then carries 30 days into a month and 12 months into a year. workCalendarRow checks
 * the texts, moves the end with lastCountedDay, takes the month-rule span as the calendar length,
 * and weights its day count by the coefficient and the study cap for the preferential length. Log
 * values are positional: monthRuleLine reads them back by index, so each list's order must match.
 */
#include "monthrule.h"

#include "countedrows.h"
#include "evaluation.h"

namespace kavelta {

namespace {

// A date read once: the totals of the calendar method count thousands of periods.
struct Ymd {
    int y = 0, m = 0, d = 0;
    explicit Ymd(const QDate& date) { date.getDate(&y, &m, &d); }
    Ymd(int year, int month, int day) : y(year), m(month), d(day) {}
    // A running month number, so months in different years subtract directly: March 2000 minus
    // December 1999 gives 3.
    int monthIndex() const { return y * 12 + m - 1; }
    int daysInMonth() const {
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // m must lie in 1 to 12 to index the table; February of a leap year is the one case that
        // differs from it.
        return m == 2 && QDate::isLeapYear(y) ? 29 : kDays[m - 1];
    }
    bool firstOfMonth() const { return d == 1; }
    bool lastOfMonth() const { return d == daysInMonth(); }
};

void logPartial(WorkingLog* log, const Ymd& in, int from, int to) {
    if (log) log->add(WorkingStep::PartialMonth, {in.m, in.y, from, to, to - from + 1});
}

// The whole months from the month of `from` to that of `to`, both included.
void logWhole(WorkingLog* log, const Ymd& from, const Ymd& to) {
    if (log)
        log->add(WorkingStep::WholeMonths,
                 {from.m, from.y, to.m, to.y, to.monthIndex() - from.monthIndex() + 1});
}

// The month before the month of `date`, or the one after it.
Ymd monthBefore(const Ymd& date) {
    // Only the month and year of the result are used, by monthIndex and the log, so the day is
    // just set to 1.
    return date.m == 1 ? Ymd(date.y - 1, 12, 1) : Ymd(date.y, date.m - 1, 1);
}
Ymd monthAfter(const Ymd& date) {
    return date.m == 12 ? Ymd(date.y + 1, 1, 1) : Ymd(date.y, date.m + 1, 1);
}

// The power structures show a "0.5" row's preferential length as its calendar length; the
// rule reads the coefficient as typed, as it does in the program's own convention.
bool studyRowOfPowerStructures(QStringView coefficient, const RowOptions& options) {
    return options.powerStructures && coefficient == u"0.5";
}

} // namespace

Span monthRuleSpan(const QDate& firstDay, const QDate& lastDay, WorkingLog* log) {
    const Ymd first(firstDay), last(lastDay);
    if (log)
        log->add(WorkingStep::CalendarDays, {first.d, first.m, first.y, last.d, last.m, last.y});
    // This is also reached when the dismissal day is not counted and a period starts and ends on
    // the same day, because the last counted day then falls before the first.
    if (lastDay < firstDay) {
        if (log) {
            log->add(WorkingStep::NoDaysCounted);
            log->add(WorkingStep::Result, {0, 0, 0});
        }
        return {};
    }
    int months = 0, days = 0;
    // Within one month, only a span running from the first day to the last counts as a whole
    // month: 01.02.2001 to 28.02.2001 is 1 month, while 01.02.2001 to 27.02.2001 is 27 days.
    if (first.monthIndex() == last.monthIndex()) {
        if (first.firstOfMonth() && last.lastOfMonth()) {
            months = 1;
            logWhole(log, first, last);
        } else {
            days = last.d - first.d + 1;
            logPartial(log, first, first.d, last.d);
        }
    } else {
        // The whole months run from the first month, or the one after it when the period
        // starts in its middle, to the last month, or the one before it.
        if (!first.firstOfMonth()) {
            days += first.daysInMonth() - first.d + 1;
            logPartial(log, first, first.d, first.daysInMonth());
        }
        const Ymd wholeFrom = first.firstOfMonth() ? first : monthAfter(first);
        const Ymd wholeTo = last.lastOfMonth() ? last : monthBefore(last);
        // Example: 15.03.2000 to 10.05.2000 gives 17 days of March, April to April as 1 whole
        // month, and 10 days of May, so 27 days in all. When a period covers only the tail of one
        // month and the head of the next, wholeTo falls before wholeFrom, months is 0 and no
        // whole-months step is logged.
        months = wholeTo.monthIndex() - wholeFrom.monthIndex() + 1;
        if (months > 0) logWhole(log, wholeFrom, wholeTo);
        if (!last.lastOfMonth()) {
            days += last.d;
            logPartial(log, last, 1, last.d);
        }
    }
    if (log) log->add(WorkingStep::MonthRuleSum, {months, days});
    // Example: 1 month and 47 days become 2 months and 17 days; 25 months then become 2 years and
    // 1 month.
    const int monthCarry = days / 30;
    if (log && monthCarry > 0) log->add(WorkingStep::DayCarry, {days, monthCarry, days % 30});
    days %= 30;
    months += monthCarry;
    const int years = months / 12;
    if (log && years > 0) log->add(WorkingStep::MonthCarry, {months, years, months % 12});
    months %= 12;
    if (log) log->add(WorkingStep::Result, {years, months, days});
    return {years, months, days};
}

QDate lastCountedDay(const QDate& end, bool dismissalDayCounts) {
    // Not counting the dismissal day moves the end back one day, so a period from 01.01.2000 to
    // 01.01.2001 ends on 31.12.2000.
    return dismissalDayCounts ? end : end.addDays(-1);
}

Decimal weightedDays(const Decimal& days, const Decimal& k, WorkingLog* log) {
    const Decimal product = k * days;
    // Adding a half and taking the floor rounds halves up: 0.5 × 35 = 17.5 becomes 18, while 17.4
    // stays 17.
    const Decimal rounded = (product + Decimal(5, -1)).floor();
    if (log) {
        log->add(WorkingStep::GeneralWeighted, {k, days, product});
        if (!product.isWhole())
            log->add(WorkingStep::GeneralRounded, {product, product.tenthsDigit(), rounded});
    }
    return rounded;
}

RowWorking workCalendarRow(QStringView start, QStringView end, QStringView coefficient,
                           const RowOptions& options) {
    RowWorking w;
    // An unusable text logs its length, and the preferential log gets a copy, so both columns
    // explain the same failure; evaluated stays false.
    if (!usableDate(start) || !usableDate(end)) {
        if (!usableDate(start)) w.calendarLog.add(WorkingStep::StartNotUsable, {int(start.size())});
        if (!usableDate(end)) w.calendarLog.add(WorkingStep::EndNotUsable, {int(end.size())});
        w.preferentialLog = w.calendarLog;
        return w;
    }
    const RowCount count = countRow({start.toString(), end.toString()});
    if (count.use != RowUse::Counted) {
        // The reason is stored as an integer; monthRuleLine turns it back into a LeftOutReason to
        // pick its sentence.
        w.calendarLog.add(WorkingStep::RowNotCounted, {int(count.reason)});
        w.preferentialLog = w.calendarLog;
        return w;
    }
    w.evaluated = true;
    if (!options.dismissalDayCounts)
        w.calendarLog.add(WorkingStep::DismissalDayNotCounted,
                          {count.end.day(), count.end.month(), count.end.year()});
    const Span length = monthRuleSpan(
        count.start, lastCountedDay(count.end, options.dismissalDayCounts), &w.calendarLog);
    w.calendar = {length, false};
    w.calendarText = RowSpanText(length);

    WorkingLog& log = w.preferentialLog;
    if (coefficient.isEmpty()) log.add(WorkingStep::CoefficientEmpty);
    // An empty coefficient counts as 1, and the log notes that the default was used.
    const Decimal k = coefficient.isEmpty() ? Decimal(1) : Decimal::read(coefficient);
    log.add(WorkingStep::CoefficientCalendar, {k});
    const Decimal days = SpanDays(length);
    log.add(WorkingStep::GeneralDayCount, {length.years, length.months, length.days, days});
    const Decimal weighted = weightedDays(days, k, &log);
    Span preferential = SpanFromDays(weighted);
    log.add(WorkingStep::SplitDays,
            {weighted, preferential.years, preferential.months, preferential.days});
    // Result is logged before studyCap, so the log shows the uncapped length first and then the
    // cap's own steps.
    log.add(WorkingStep::Result, {preferential.years, preferential.months, preferential.days});
    preferential = studyCap(preferential, k, options.studyCapOn, &log);
    w.preferential = {preferential, false};
    w.preferentialText = RowSpanText(preferential);

    // For these rows only the calendar text and the calendar log take the preferential length;
    // w.calendar keeps the month-rule span.
    if (studyRowOfPowerStructures(coefficient, options)) {
        w.calendarLog.add(WorkingStep::StudyRowCalendar);
        w.calendarLog.add(WorkingStep::Result,
                          {preferential.years, preferential.months, preferential.days});
        w.calendarText = w.preferentialText;
    }
    return w;
}

} // namespace kavelta
