/*
 * Computes a record's calendar, preferential and net totals by either count method, either over
 * the whole record or as of a date. `totals` first classifies every row with `countRows`. Under
 * Days360 it evaluates and adds the rows one at a time; otherwise it builds calendar periods and
 * joins them. Both paths then take net from the two totals and collect the left-out rows.
 * `serviceTotals` passes an invalid date, which means no cut-off, while `serviceAsOf` passes the
 * asked date.
 */
#include "servicetotals.h"

#include "evaluation.h"
#include "wording.h"

namespace kavelta {

namespace {

// The program's own convention: each row that counts is evaluated exactly as the grid
// evaluates it, and its two texts are added up as the totals add the grid's columns.
ServiceTotals totals360(std::span<const RowTexts> rows, std::span<const RowCount> counts,
                        const RowOptions& options, const QDate& asOf) {
    SpanSum calendar, preferential;
    // Formatted once so that every open row, and every row ending after the date, takes the same
    // end text.
    const QString asOfText = asOf.isValid() ? wording::dateText(asOf) : QString();
    // Bounded by both spans, so extra entries in either one are ignored.
    for (size_t i = 0; i < counts.size() && i < rows.size(); ++i) {
        const RowCount& c = counts[i];
        const RowTexts& row = rows[i];
        QStringView end = row.end;
        if (asOf.isValid()) {
            // As of a date, only counted and open rows starting on or before it take part;
            // left-out and blank rows, and rows starting later, add nothing.
            if ((c.use != RowUse::Counted && c.use != RowUse::Open) || c.start > asOf) continue;
            // An open row, or one ending after the date, is cut to end on the date, e.g.
            // 01.01.2000–31.12.2005 as of 01.06.2003 counts up to 01.06.2003.
            if (c.use == RowUse::Open || c.end > asOf) end = asOfText;
        } else if (c.use != RowUse::Counted) {
            continue;
        }
        // Each row goes through the same `workRow` evaluation the grid uses, so this total equals
        // the sum of the grid's columns.
        const RowWorking w = workRow(row.start, end, row.coefficient, options, Steps::Skipped);
        calendar.add(w.calendarText);
        preferential.add(w.preferentialText);
    }
    ServiceTotals t;
    t.calendar = calendar.carried();
    t.preferential = preferential.carried();
    return t;
}

ServiceTotals totals(std::span<const RowTexts> rows, CountMethod method, const RowOptions& options,
                     const QDate& asOf) {
    const std::vector<RowCount> counts = countRows(rows);
    ServiceTotals t;
    if (method == CountMethod::Days360) {
        t = totals360(rows, counts, options, asOf);
    } else {
        const std::vector<CalendarPeriod> periods = calendarPeriods(rows, counts, options, asOf);
        CalendarMethodTotals c = calendarMethodTotals(periods, options.studyCapOn);
        t.calendar = c.calendar;
        t.preferential = c.preferential;
        t.joined = std::move(c.joined);
    }
    t.net = netSpan(t.calendar, t.preferential);
    t.leftOut = leftOutOfTotals(counts);
    // With a date, open rows are counted up to it, so they are no longer reported as lacking an
    // end.
    if (asOf.isValid()) t.leftOut.byReason[size_t(LeftOutReason::NoEndDate)] = 0;
    return t;
}

} // namespace

ServiceTotals serviceTotals(std::span<const RowTexts> rows, CountMethod method,
                            const RowOptions& options) {
    return totals(rows, method, options, {});
}

ServiceTotals serviceAsOf(std::span<const RowTexts> rows, CountMethod method,
                          const RowOptions& options, const QDate& date) {
    return totals(rows, method, options, date);
}

} // namespace kavelta
