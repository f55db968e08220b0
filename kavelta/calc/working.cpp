/*
 * Evaluates one grid row. It checks both dates, reads them into parts, computes the calendar span,
 * then the preferential span with the coefficient and the study cap, and formats both as field
 * texts. With Steps::Kept every computing call gets a log to record into; with Steps::Skipped they
 * get null and only the lengths come back.
 */
#include "working.h"

namespace kavelta {

namespace {

// The rule of the power structures looks at the coefficient as typed: "0.50" or ".5" do not
// move the preferential length into the calendar field.
bool studyRowOfPowerStructures(QStringView coefficient, const RowOptions& options) {
    // An exact text match, so "0.50" or ".5" do not trigger the rule.
    return options.powerStructures && coefficient == u"0.5";
}

} // namespace

RowWorking workRow(QStringView start, QStringView end, QStringView coefficient,
                   const RowOptions& options, Steps steps) {
    RowWorking w;
    const bool kept = steps == Steps::Kept;
    // An unusable date stops here: evaluated stays false, both texts stay empty and both logs hold
    // the same entries.
    if (!usableDate(start) || !usableDate(end)) {
        // Each entry records the length of the text that was typed.
        if (!usableDate(start)) w.calendarLog.add(WorkingStep::StartNotUsable, {int(start.size())});
        if (!usableDate(end)) w.calendarLog.add(WorkingStep::EndNotUsable, {int(end.size())});
        w.preferentialLog = w.calendarLog;
        return w;
    }
    w.evaluated = true;
    const bool extraDay = options.dismissalDayCounts;
    const DateTriple from = DateParts(start), to = DateParts(end);
    w.calendar = CalendarSpan(from, to, extraDay, kept ? &w.calendarLog : nullptr);
    w.calendarText = RowSpanText(w.calendar.span);

    WorkingLog* log = kept ? &w.preferentialLog : nullptr;
    if (log && coefficient.isEmpty()) log->add(WorkingStep::CoefficientEmpty);
    // An empty coefficient counts 1 without being read.
    const Decimal k = coefficient.isEmpty() ? Decimal(1) : Decimal::read(coefficient);
    w.preferential = PreferentialSpan(from, to, k, extraDay, log);
    // The cap replaces the preferential span after it is computed, and the field text is written
    // from the capped span.
    w.preferential.span = studyCap(w.preferential.span, k, options.studyCapOn, log);
    w.preferentialText = RowSpanText(w.preferential.span);

    // Only the calendar text takes the preferential value; w.calendar keeps its own computed
    // result.
    if (studyRowOfPowerStructures(coefficient, options)) {
        const Span& p = w.preferential.span;
        if (kept) {
            w.calendarLog.add(WorkingStep::StudyRowCalendar);
            w.calendarLog.add(WorkingStep::Result, {p.years, p.months, p.days});
        }
        w.calendarText = w.preferentialText;
    }
    return w;
}

} // namespace kavelta
