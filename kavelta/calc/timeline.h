#pragma once
// The record as a picture in time: where each row's period lies, the days periods share and
// the time between them. The shared days and the gaps are the record check's own findings,
// so the picture and the check's list never disagree. Nothing here draws: the window draws
// what this lays out, on the screen, in a saved picture or on paper.
#include "recordcheck.h"
#include "rowtexts.h"

#include <QDate>
#include <span>
#include <vector>

namespace kavelta {

// What a row's coefficient does to its length, which its bar's shade tells.
enum class RateKind {
    One,   // counted as it is (an empty coefficient too)
    Above, // counted more, a preferential period
    Below, // counted less or not at all (study at 0.5, a coefficient of 0)
};

// Days from `from` to `to`, both included.
struct DaySpan {
    QDate from, to;
    friend bool operator==(const DaySpan&, const DaySpan&) = default;
};

struct TimelineBand {
    int row = -1;         // grid row index 0-29 (shown as 1-30)
    QDate start, end;     // the bar, both days included
    bool openEnd = false; // only the start is typed: the bar runs to the as-of date
    RateKind rate = RateKind::One;
    std::vector<DaySpan> overlaps; // days another row shares, in date order, never touching
};

struct TimelineGap {
    int before = -1, after = -1; // the rows the check names on either side
    DaySpan span;
    int days = 0; // the check's count, on the 30-day-month convention
};

// A filled row the picture cannot place: a date that is incomplete, unreadable or not in
// the calendar, an end before the start, or an end without a start. `findings` are the
// check's reasons, to be listed beside the picture.
struct UndrawnRow {
    int row = -1;
    std::vector<Finding> findings;
};

struct TimelineLayout {
    // The axis runs from 1 January of the first year shown to 1 January after the last day
    // shown, so that it begins and ends on a year tick; both are invalid when no band is.
    QDate first, last;
    std::vector<int> years;          // the year of every tick, `first` to `last`
    std::vector<TimelineBand> bands; // one per drawn row, in the rows' order
    std::vector<TimelineGap> gaps;   // in date order
    std::vector<UndrawnRow> undrawn; // in the rows' order
    QDate asOf;                      // where open periods end
};

// `findings` are checkRecord()'s for the same rows; `asOf` is the day open periods run to
// (an open period starting after it is drawn as its first day alone).
TimelineLayout layOutTimeline(std::span<const RowTexts> rows, const std::vector<Finding>& findings,
                              const QDate& asOf);

// How many years apart the labels of an axis stand so that labels `labelWidth` wide never
// touch: the smallest of 1, 2, 5, 10, 20, 50, 100, ... years that is at least that wide.
int yearLabelStep(double pixelsPerYear, double labelWidth);

} // namespace kavelta
