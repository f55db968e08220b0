#pragma once
// The totals of the calendar method. Time that periods share counts once: the days of the
// counted rows are laid on the calendar, and each run of days that one highest coefficient
// covers is counted by the month rule, its length in days (30 x months + days) weighted by
// that coefficient and rounded to a whole day; the days of all runs are summed and carried
// into months and years. Periods that overlap or touch are thus joined, and two back-to-back
// halves of a year make one year.
#include "countedrows.h"
#include "daycount.h"
#include "rowtexts.h"
#include "working.h"

#include <QDate>
#include <span>
#include <vector>

namespace kavelta {

// The days of one row that count, both ends included.
struct CalendarPeriod {
    int row = 0;
    QDate first, last;
    Decimal coefficient;
    // The power structures count a "0.5" row's days in the calendar total at their
    // preferential weight, as they show its preferential length as its calendar one.
    bool studyOfPowerStructures = false;
};

// The days of the rows that count, read from `counts` (from countRows of the same rows). With
// `asOf` a valid date, every period ends no later than that date, open periods end on it and
// periods starting after it are left out; without it, open periods are left out. With the
// day of dismissal not counted, every period's last day is the day before its end.
std::vector<CalendarPeriod> calendarPeriods(std::span<const RowTexts> rows,
                                            std::span<const RowCount> counts,
                                            const RowOptions& options, const QDate& asOf = {});

// Rows whose periods overlap or touch, joined into one stretch of days.
struct JoinedPeriods {
    QDate first, last;
    std::vector<int> rows;    // grid row indices, in date order
    bool overlapping = false; // some days are covered twice, not only touching ends
    bool operator==(const JoinedPeriods&) const = default;
};

struct CalendarMethodTotals {
    Span calendar, preferential;
    std::vector<JoinedPeriods> joined; // only stretches of two rows or more
};

CalendarMethodTotals calendarMethodTotals(std::span<const CalendarPeriod> periods, bool studyCapOn);

// A run of days with one weight: the unit the totals count by the month rule.
struct WeightedRun {
    qint64 first = 0, last = 0; // Julian days, both included
    Decimal weight;
};

enum class RunWeight { Calendar, Preferential };

// The runs of one total, in date order: where periods overlap, the highest weight covers.
std::vector<WeightedRun> weightedRuns(std::span<const CalendarPeriod> periods, RunWeight which);

// The whole days one run (or its start up to `last`) adds to its total. A run of full-time
// study (weight 0.5) counts at most 900 days when the cap is on: the cap that the program's
// own convention puts on a row falls here on each continuous stretch of study.
Decimal runDays(const WeightedRun& run, qint64 last, bool studyCapOn);

} // namespace kavelta
