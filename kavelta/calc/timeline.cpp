/*
 * Turns the grid's row texts and checkRecord()'s findings into a layout for drawing. A first pass
 * sorts the findings by row into reasons a row cannot be placed, and days shared with another row.
 * It also collects every gap. A second pass makes each filled row either an undrawn entry or a
 * band with its rate and merged overlaps, or skips it. The axis years then span the bands.
 * yearLabelStep separately picks how far apart year labels stand for a given scale.
 */
#include "timeline.h"

#include <algorithm>
#include <limits>

namespace kavelta {

namespace {

// Findings that leave a row without a place in time.
bool undrawable(const Finding& f) {
    switch (f.kind) {
    case FindingKind::IncompleteDate:
    case FindingKind::TwoDigitYear:
    case FindingKind::UnreadableDate:
    case FindingKind::NonexistentDate:
    case FindingKind::ReversedPeriod:
        return true;
    case FindingKind::OpenPeriod:
        // An open period flagged on its start field still has a place in time, so only one flagged
        // on its end field blocks drawing.
        return f.field == DateField::End; // an end without a start
    default:
        return false;
    }
}

// Read as the evaluation reads it: a text too large to read counts 0.
RateKind rateKind(const QString& coefficient) {
    // An empty coefficient is taken as One before any read is tried.
    if (coefficient.isEmpty()) return RateKind::One;
    const Decimal k = Decimal::read(coefficient);
    if (k > 1) return RateKind::Above;
    if (k < 1) return RateKind::Below;
    return RateKind::One;
}

// Joins spans that overlap or follow one another without a day between.
std::vector<DaySpan> merged(std::vector<DaySpan> spans) {
    // Sorting by start lets each span be compared only with the last joined one. Because the test
    // is to + 1 day, 1–10 Jan and 11–20 Jan join into 1–20 Jan.
    std::sort(spans.begin(), spans.end(),
              [](const DaySpan& a, const DaySpan& b) { return a.from < b.from; });
    std::vector<DaySpan> out;
    for (const DaySpan& s : spans) {
        if (!out.empty() && s.from <= out.back().to.addDays(1))
            out.back().to = std::max(out.back().to, s.to);
        else
            out.push_back(s);
    }
    return out;
}

} // namespace

TimelineLayout layOutTimeline(std::span<const RowTexts> rows, const std::vector<Finding>& findings,
                              const QDate& asOf) {
    TimelineLayout layout;
    layout.asOf = asOf;
    // Rows past kRows are ignored, and so are findings naming a row outside the counted range.
    const int count = int(std::min(rows.size(), size_t(kRows)));
    const size_t n = size_t(count);
    std::vector<std::vector<Finding>> why(n);
    std::vector<std::vector<DaySpan>> shared(n);
    for (const Finding& f : findings) {
        const int row = f.rows[0];
        if (row < 0 || row >= count) continue;
        if (undrawable(f)) why[size_t(row)].push_back(f);
        // An overlap is marked on both rows it names, provided the second row is in range.
        if (f.kind == FindingKind::Overlap && f.rows[1] >= 0 && f.rows[1] < count) {
            shared[size_t(row)].push_back({f.from, f.to});
            shared[size_t(f.rows[1])].push_back({f.from, f.to});
        }
        if (f.kind == FindingKind::Gap)
            layout.gaps.push_back({f.rows[0], f.rows[1], {f.from, f.to}, f.days});
    }
    // A stable sort keeps the check's order for gaps that start on the same day.
    std::stable_sort(
        layout.gaps.begin(), layout.gaps.end(),
        [](const TimelineGap& a, const TimelineGap& b) { return a.span.from < b.span.from; });

    for (int i = 0; i < count; ++i) {
        const RowTexts& t = rows[size_t(i)];
        // Rows with neither date typed are skipped without any undrawn entry.
        if (t.start.isEmpty() && t.end.isEmpty()) continue;
        if (!why[size_t(i)].empty()) {
            layout.undrawn.push_back({i, std::move(why[size_t(i)])});
            continue;
        }
        TimelineBand band;
        band.row = i;
        band.start = recordDate(t.start);
        band.openEnd = t.end.isEmpty();
        // An open end runs to asOf when asOf is later than the start. When asOf is earlier or
        // invalid, the bar is just its start day.
        band.end = band.openEnd ? std::max(band.start, asOf.isValid() ? asOf : band.start)
                                : recordDate(t.end);
        // A row the findings given do not explain (they belong to other rows): not placed.
        if (!band.start.isValid() || !band.end.isValid() || band.end < band.start) continue;
        band.rate = rateKind(t.coefficient);
        band.overlaps = merged(std::move(shared[size_t(i)]));
        layout.bands.push_back(std::move(band));
    }
    // With no bands, the gaps are dropped too, and first and last stay invalid.
    if (layout.bands.empty()) {
        layout.gaps.clear();
        return layout;
    }

    int firstYear = std::numeric_limits<int>::max();
    int lastYear = std::numeric_limits<int>::min();
    for (const TimelineBand& b : layout.bands) {
        firstYear = std::min(firstYear, b.start.year());
        lastYear = std::max(lastYear, b.end.year());
    }
    layout.first = QDate(firstYear, 1, 1);
    // Bands from 1995 to 2000 give the axis 1 Jan 1995 – 1 Jan 2001, with ticks 1995 to 2001.
    layout.last = QDate(lastYear + 1, 1, 1);
    for (int y = firstYear; y <= lastYear + 1; ++y)
        layout.years.push_back(y);
    return layout;
}

int yearLabelStep(double pixelsPerYear, double labelWidth) {
    // A zero, negative or NaN scale returns the int maximum.
    if (!(pixelsPerYear > 0)) return std::numeric_limits<int>::max();
    int step = 1;
    // Steps run 1, 2, 5, 10, 20, 50 and so on. For example, at 8 px a year with 30 px labels, 1
    // gives 8, 2 gives 16 and 5 gives 40, so the step is 5.
    for (int scale = 1; scale <= 100'000'000; scale *= 10) {
        for (int m : {1, 2, 5}) {
            step = m * scale;
            if (step * pixelsPerYear >= labelWidth) return step;
        }
    }
    // If no step is wide enough, the last one tried is returned: 500,000,000.
    return step;
}

} // namespace kavelta
