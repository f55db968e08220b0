/*
 * Works out the calendar method's totals from the rows that `countRows` marked. `calendarPeriods`
 * turns each counted row, and each open row when an as-of date ends it, into a dated period with
 * its coefficient. `weightedRuns` lays those periods on Julian days and cuts them into runs that
 * one highest weight covers. `runDays` counts each run by the month rule, and
 * `calendarMethodTotals` sums the runs of both totals and lists the stretches where rows were
 * joined.
 */
#include "calendartotals.h"

#include "evaluation.h"
#include "monthrule.h"

#include <algorithm>

namespace kavelta {

namespace {

const Decimal kStudy(5, -1);

// The preferential total weighs a day by the row's coefficient. The calendar total weighs it as 1,
// except for a power-structures study row, which counts at the study weight.
Decimal weightOf(const CalendarPeriod& p, RunWeight which) {
    if (which == RunWeight::Preferential) return p.coefficient;
    return p.studyOfPowerStructures ? kStudy : Decimal(1);
}

bool powerStudy(const RowTexts& row, const RowOptions& options) {
    return options.powerStructures && row.coefficient == u"0.5";
}

} // namespace

std::vector<CalendarPeriod> calendarPeriods(std::span<const RowTexts> rows,
                                            std::span<const RowCount> counts,
                                            const RowOptions& options, const QDate& asOf) {
    std::vector<CalendarPeriod> out;
    for (size_t i = 0; i < counts.size() && i < rows.size(); ++i) {
        const RowCount& c = counts[i];
        QDate end = c.end;
        // An open row has no end of its own, so it counts only when `asOf` gives it one. Any other
        // row that is not `Counted` is skipped.
        if (c.use == RowUse::Open && asOf.isValid())
            end = asOf;
        else if (c.use != RowUse::Counted)
            continue;
        if (asOf.isValid()) {
            if (c.start > asOf) continue;
            end = std::min(end, asOf);
        }
        // With the day of dismissal not counted, a period starting and ending on the same day has
        // its last day before its first, so it adds no period at all.
        const QDate last = lastCountedDay(end, options.dismissalDayCounts);
        if (last < c.start) continue; // no day left without the day of dismissal
        const QString& k = rows[i].coefficient;
        // An empty coefficient counts as 1, as an untouched row does when it is evaluated.
        out.push_back({int(i), c.start, last, k.isEmpty() ? Decimal(1) : Decimal::read(k),
                       powerStudy(rows[i], options)});
    }
    return out;
}

std::vector<WeightedRun> weightedRuns(std::span<const CalendarPeriod> periods, RunWeight which) {
    // Between two neighbouring bounds the same periods cover every day.
    std::vector<qint64> bounds;
    bounds.reserve(periods.size() * 2);
    for (const CalendarPeriod& p : periods) {
        bounds.push_back(p.first.toJulianDay());
        // The day after each end is a bound, so `[bounds[b], bounds[b+1] - 1]` never splits a
        // period. Example: periods 1–10 at weight 1 and 6–20 at weight 1.5 give bounds 1, 6, 11,
        // 21. That makes run 1–5 at weight 1 and run 6–20 at weight 1.5, since 6–10 and 11–20
        // merge.
        bounds.push_back(p.last.toJulianDay() + 1);
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    std::vector<WeightedRun> runs;
    for (size_t b = 0; b + 1 < bounds.size(); ++b) {
        const qint64 from = bounds[b], to = bounds[b + 1] - 1;
        bool covered = false;
        Decimal weight;
        for (const CalendarPeriod& p : periods) {
            // Testing only `from` is enough: no bound falls inside a stretch, so a period covering
            // its first day covers all of it.
            if (p.first.toJulianDay() > from || p.last.toJulianDay() < from) continue;
            const Decimal w = weightOf(p, which);
            if (!covered || w > weight) weight = w;
            covered = true;
        }
        if (!covered) continue;
        if (!runs.empty() && runs.back().last + 1 == from && runs.back().weight == weight)
            runs.back().last = to;
        else
            runs.push_back({from, to, weight});
    }
    return runs;
}

Decimal runDays(const WeightedRun& run, qint64 last, bool studyCapOn) {
    const Span length = monthRuleSpan(QDate::fromJulianDay(run.first),
                                      QDate::fromJulianDay(std::min(last, run.last)));
    const Decimal days = weightedDays(SpanDays(length), run.weight);
    // The cap falls on each continuous study run, not on each row.
    if (studyCapOn && run.weight == kStudy && days > kStudyCapDays) return kStudyCapDays;
    return days;
}

namespace {

Decimal totalDays(std::span<const CalendarPeriod> periods, RunWeight which, bool studyCapOn) {
    Decimal days;
    for (const WeightedRun& run : weightedRuns(periods, which))
        days += runDays(run, run.last, studyCapOn);
    return days;
}

std::vector<JoinedPeriods> joinedPeriods(std::span<const CalendarPeriod> periods) {
    std::vector<const CalendarPeriod*> byStart;
    for (const CalendarPeriod& p : periods)
        byStart.push_back(&p);
    std::stable_sort(byStart.begin(), byStart.end(),
                     [](const auto* a, const auto* b) { return a->first < b->first; });
    std::vector<JoinedPeriods> out;
    JoinedPeriods current;
    const auto flush = [&] {
        if (current.rows.size() > 1) out.push_back(current);
    };
    for (const CalendarPeriod* p : byStart) {
        // A period starting on the day after the stretch's last day touches it; a period starting
        // on or before that day overlaps it.
        if (!current.rows.empty() && p->first <= current.last.addDays(1)) {
            if (p->first <= current.last) current.overlapping = true;
            current.last = std::max(current.last, p->last);
            current.rows.push_back(p->row);
            continue;
        }
        flush();
        // `flush` keeps a stretch only when it holds two rows or more.
        current = {p->first, p->last, {p->row}, false};
    }
    flush();
    return out;
}

} // namespace

CalendarMethodTotals calendarMethodTotals(std::span<const CalendarPeriod> periods,
                                          bool studyCapOn) {
    return {SpanFromDays(totalDays(periods, RunWeight::Calendar, studyCapOn)),
            SpanFromDays(totalDays(periods, RunWeight::Preferential, studyCapOn)),
            joinedPeriods(periods)};
}

} // namespace kavelta
