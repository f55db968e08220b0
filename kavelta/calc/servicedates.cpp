#include "servicedates.h"

#include "servicecurve.h"

#include <algorithm>
#include <cmath>

namespace kavelta {

namespace {

double value(double calendar, double preferential, StepTotal total) {
    return total == StepTotal::Calendar ? calendar : preferential;
}

// Both counts grow with the dates read as 360 x year + 30 x month + day, not with the days of
// the calendar: a period counts as much to the 31st as to the 1st after it, and 28 February
// to 1 March counts three days. Guesses made on this pace are mostly the date itself.
qint64 pace(qint64 julianDay) {
    int y = 0, m = 0, d = 0;
    QDate::fromJulianDay(julianDay).getDate(&y, &m, &d);
    return 360 * qint64(y) + 30 * m + d;
}

// The first day whose pace is `p` or more.
qint64 firstDayAtPace(qint64 p) {
    const qint64 q = p - 31; // 360 x year + 30 x (month - 1) + (day - 1), the day up to 30
    const qint64 y = q >= 0 ? q / 360 : -((-q + 359) / 360);
    const int r = int(q - 360 * y), m = r / 30 + 1, d = r % 30 + 1;
    const QDate month(int(y), m, 1);
    if (d > month.daysInMonth()) return month.addMonths(1).toJulianDay();
    // The 31st has the pace of the 1st after it, and comes first.
    const QDate before = month.addDays(-1);
    if (d == 1 && before.day() == 31) return before.toJulianDay();
    return month.toJulianDay() + d - 1;
}

} // namespace

QDate lastStepDate() {
    return QDate(2199, 12, 31);
}

ServiceDates::ServiceDates(std::span<const RowTexts> rows, CountMethod method,
                           const RowOptions& options)
    : m_curve(makeServiceCurve(rows, method, options, lastStepDate())) {}

ServiceDates::~ServiceDates() = default;

const ServiceDates::Probe& ServiceDates::probe(qint64 day) const {
    for (const Probe& p : m_probes)
        if (p.day == day) return p;
    const DayTotals t = m_curve->at(day);
    m_probes.push_back({day, t.calendar.toDouble(), t.preferential.toDouble()});
    return m_probes.back();
}

std::optional<QDate> ServiceDates::stepDate(int years, StepTotal total) const {
    const QDate first = m_curve->first();
    if (years < 1 || !first.isValid() || first > lastStepDate()) return std::nullopt;
    const double target = 360.0 * years;
    // A bracket: the total is short of the target on `lo` and reaches it on `hi`.
    qint64 lo = first.toJulianDay() - 1, hi = m_curve->settled().toJulianDay();
    double low = 0;
    const Probe settled = probe(hi);
    double high = value(settled.calendar, settled.preferential, total);
    if (high < target) return std::nullopt;
    // The dates asked before narrow it; only those inside it count, so that a total that
    // falls somewhere (a negative coefficient) cannot turn the bracket round.
    for (const Probe& p : m_probes) {
        const double v = value(p.calendar, p.preferential, total);
        if (v >= target && p.day > lo && p.day < hi) {
            hi = p.day;
            high = v;
        }
    }
    for (const Probe& p : m_probes) {
        const double v = value(p.calendar, p.preferential, total);
        if (v < target && p.day > lo && p.day < hi) {
            lo = p.day;
            low = v;
        }
    }
    const auto ask = [&](qint64 day) {
        const Probe& p = probe(day);
        const double v = value(p.calendar, p.preferential, total);
        if (v < target) {
            lo = day;
            low = v;
        } else {
            hi = day;
            high = v;
        }
    };
    // Where rows begin and end the totals change their pace: those dates inside the bracket
    // are asked first, halving over them.
    const std::vector<qint64>& knots = m_curve->knots();
    for (;;) {
        const auto from = std::upper_bound(knots.begin(), knots.end(), lo);
        const auto to = std::lower_bound(from, knots.end(), hi);
        if (from == to) break;
        ask(*(from + (to - from) / 2));
    }
    // Between them the totals grow nearly in step with the pace of the dates: a guess on the
    // straight line is mostly the date itself or a day off, and the day next to it settles
    // it. Where two guesses in a row do not halve the bracket, halving takes over.
    int misses = 0;
    while (hi - lo > 1) {
        const qint64 width = hi - lo;
        qint64 guess = lo + width / 2;
        if (misses < 2) {
            const qint64 from = pace(lo), to = pace(hi);
            guess = firstDayAtPace(
                from + qint64(std::ceil((target - low) / (high - low) * double(to - from))));
        }
        guess = std::clamp(guess, lo + 1, hi - 1);
        ask(guess);
        if (misses < 2 && hi - lo > 1) {
            const qint64 next = guess == hi ? guess - 1 : guess + 1;
            if (next > lo && next < hi) ask(next);
        }
        misses = (hi - lo) * 2 > width ? misses + 1 : 0;
    }
    return QDate::fromJulianDay(hi);
}

std::vector<StepDates> ServiceDates::stepDates(std::span<const int> years) const {
    std::vector<StepDates> out;
    out.reserve(years.size());
    for (int n : years)
        out.push_back({n, stepDate(n, StepTotal::Calendar), stepDate(n, StepTotal::Preferential)});
    return out;
}

} // namespace kavelta
