#include "servicedates.h"

#include "servicecurve.h"

#include <algorithm>
#include <cmath>

namespace kavelta {

namespace {

double value(double calendar, double preferential, StepTotal total) {
    return total == StepTotal::Calendar ? calendar : preferential;
}

} // namespace

QDate lastStepDate() {
    return QDate(2199, 12, 31);
}

ServiceDates::ServiceDates(std::span<const RowTexts> rows, CountMethod method,
                           const RowOptions& options)
    : m_curve(makeServiceCurve(rows, method, options, lastStepDate())) {
    if (!m_curve->first().isValid()) return;
    for (qint64 knot : m_curve->knots())
        if (knot <= m_curve->settled().toJulianDay()) probe(knot);
}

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
    for (const Probe& p : m_probes) {
        const double v = value(p.calendar, p.preferential, total);
        if (v < target && p.day > lo) {
            lo = p.day;
            low = v;
        } else if (v >= target && p.day < hi) {
            hi = p.day;
            high = v;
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
    // Between the dates where rows begin and end the totals grow nearly in step with the
    // calendar: a guess on the straight line is mostly the date itself or a day off, and the
    // day next to it settles it. Where the guess does not halve the bracket, the next one does.
    bool halve = false;
    while (hi - lo > 1) {
        const qint64 width = hi - lo;
        qint64 guess = lo + width / 2;
        if (!halve) guess = lo + qint64(std::ceil((target - low) / (high - low) * double(width)));
        guess = std::clamp(guess, lo + 1, hi - 1);
        ask(guess);
        if (!halve && hi - lo > 1) {
            const qint64 next = guess == hi ? guess - 1 : guess + 1;
            if (next > lo && next < hi) ask(next);
        }
        halve = (hi - lo) * 2 > width;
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
