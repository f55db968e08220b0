#include "monthrule.h"

#include "countedrows.h"
#include "evaluation.h"

namespace kavelta {

namespace {

Decimal monthIndex(const QDate& d) {
    return Decimal(d.year() * 12 + d.month() - 1);
}

bool firstOfMonth(const QDate& d) {
    return d.day() == 1;
}

bool lastOfMonth(const QDate& d) {
    return d.day() == d.daysInMonth();
}

void logPartial(WorkingLog* log, const QDate& from, const QDate& to) {
    if (log)
        log->add(WorkingStep::PartialMonth,
                 {from.month(), from.year(), from.day(), to.day(), to.day() - from.day() + 1});
}

// The whole months from the month of `from` to that of `to`, both included.
void logWhole(WorkingLog* log, const QDate& from, const QDate& to) {
    if (log)
        log->add(WorkingStep::WholeMonths, {from.month(), from.year(), to.month(), to.year(),
                                            monthIndex(to) - monthIndex(from) + 1});
}

// The power structures show a "0.5" row's preferential length as its calendar length; the
// rule reads the coefficient as typed, as it does in the program's own convention.
bool studyRowOfPowerStructures(QStringView coefficient, const RowOptions& options) {
    return options.powerStructures && coefficient == u"0.5";
}

} // namespace

Span monthRuleSpan(const QDate& first, const QDate& last, WorkingLog* log) {
    if (log)
        log->add(WorkingStep::CalendarDays,
                 {first.day(), first.month(), first.year(), last.day(), last.month(), last.year()});
    if (last < first) {
        if (log) {
            log->add(WorkingStep::NoDaysCounted);
            log->add(WorkingStep::Result, {0, 0, 0});
        }
        return {};
    }
    Decimal months, days;
    if (monthIndex(first) == monthIndex(last)) {
        if (firstOfMonth(first) && lastOfMonth(last)) {
            months = 1;
            logWhole(log, first, last);
        } else {
            days = last.day() - first.day() + 1;
            logPartial(log, first, last);
        }
    } else {
        // The whole months run from the first month, or the one after it when the period
        // starts in its middle, to the last month, or the one before it.
        QDate wholeFrom = first;
        if (!firstOfMonth(first)) {
            days += first.daysInMonth() - first.day() + 1;
            logPartial(log, first, QDate(first.year(), first.month(), first.daysInMonth()));
            wholeFrom = QDate(first.year(), first.month(), 1).addMonths(1);
        }
        const QDate wholeTo =
            lastOfMonth(last) ? last : QDate(last.year(), last.month(), 1).addDays(-1);
        months = monthIndex(wholeTo) - monthIndex(wholeFrom) + 1;
        if (!months.isZero()) logWhole(log, wholeFrom, wholeTo);
        if (!lastOfMonth(last)) {
            days += last.day();
            logPartial(log, QDate(last.year(), last.month(), 1), last);
        }
    }
    if (log) log->add(WorkingStep::MonthRuleSum, {months, days});
    const Decimal daysBefore = days;
    const Decimal monthCarry = carryOut(days, 30);
    if (log && !monthCarry.isZero())
        log->add(WorkingStep::DayCarry, {daysBefore, monthCarry, days});
    months += monthCarry;
    const Decimal monthsBefore = months;
    const Decimal years = carryOut(months, 12);
    if (log && !years.isZero()) log->add(WorkingStep::MonthCarry, {monthsBefore, years, months});
    if (log) log->add(WorkingStep::Result, {years, months, days});
    return {years, months, days};
}

QDate lastCountedDay(const QDate& end, bool dismissalDayCounts) {
    return dismissalDayCounts ? end : end.addDays(-1);
}

Decimal weightedDays(const Decimal& days, const Decimal& k, WorkingLog* log) {
    const Decimal product = k * days;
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
    if (!usableDate(start) || !usableDate(end)) {
        if (!usableDate(start)) w.calendarLog.add(WorkingStep::StartNotUsable, {int(start.size())});
        if (!usableDate(end)) w.calendarLog.add(WorkingStep::EndNotUsable, {int(end.size())});
        w.preferentialLog = w.calendarLog;
        return w;
    }
    const RowCount count = countRow({start.toString(), end.toString()});
    if (count.use != RowUse::Counted) {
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
    const Decimal k = coefficient.isEmpty() ? Decimal(1) : Decimal::read(coefficient);
    log.add(WorkingStep::CoefficientCalendar, {k});
    const Decimal days = SpanDays(length);
    log.add(WorkingStep::GeneralDayCount, {length.years, length.months, length.days, days});
    const Decimal weighted = weightedDays(days, k, &log);
    Span preferential = SpanFromDays(weighted);
    log.add(WorkingStep::SplitDays,
            {weighted, preferential.years, preferential.months, preferential.days});
    log.add(WorkingStep::Result, {preferential.years, preferential.months, preferential.days});
    preferential = studyCap(preferential, k, options.studyCapOn, &log);
    w.preferential = {preferential, false};
    w.preferentialText = RowSpanText(preferential);

    if (studyRowOfPowerStructures(coefficient, options)) {
        w.calendarLog.add(WorkingStep::StudyRowCalendar);
        w.calendarLog.add(WorkingStep::Result,
                          {preferential.years, preferential.months, preferential.days});
        w.calendarText = w.preferentialText;
    }
    return w;
}

} // namespace kavelta
