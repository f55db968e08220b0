#include "servicecurve.h"

#include "calendartotals.h"
#include "countedrows.h"
#include "evaluation.h"
#include "monthrule.h"

#include <algorithm>

namespace kavelta {

namespace {

// "dd.mm.yyyy", built by hand: the search writes one for every date it asks.
QString typedDate(qint64 julianDay) {
    int y = 0, m = 0, d = 0;
    QDate::fromJulianDay(julianDay).getDate(&y, &m, &d);
    const char16_t text[10] = {
        char16_t(u'0' + d / 10),        char16_t(u'0' + d % 10),       u'.',
        char16_t(u'0' + m / 10),        char16_t(u'0' + m % 10),       u'.',
        char16_t(u'0' + y / 1000 % 10), char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10),
        char16_t(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

// The day count of a row's text as the totals read it (SpanSum): the grid's own form
// "05-03-25" is read without decimals, as the totals read it.
Decimal textDays(QStringView text) {
    const auto digit = [&](qsizetype i) {
        const char16_t c = text[i].unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };
    if (text.size() == 8 && text[2] == u'-') {
        const int d[6] = {digit(0), digit(1), digit(3), digit(4), digit(6), digit(7)};
        if (d[0] >= 0 && d[1] >= 0 && d[2] >= 0 && d[3] >= 0 && d[4] >= 0 && d[5] >= 0)
            return 360 * (d[0] * 10 + d[1]) + 30 * (d[2] * 10 + d[3]) + d[4] * 10 + d[5];
    }
    SpanSum sum;
    sum.add(text);
    return SpanDays(sum.sum());
}

// The program's own convention adds rows one by one: a row that ends by the date adds its
// own lengths, a row the date cuts is evaluated with the date as its end.
class Curve360 : public ServiceCurve {
public:
    Curve360(std::span<const RowTexts> rows, const RowOptions& options, const QDate& limit)
        : m_options(options) {
        const std::vector<RowCount> counts = countRows(rows);
        constexpr qint64 open = std::numeric_limits<qint64>::max();
        for (size_t i = 0; i < counts.size(); ++i) {
            const RowCount& c = counts[i];
            if (c.use != RowUse::Counted && c.use != RowUse::Open) continue;
            Row r{c.start.toJulianDay(),
                  c.use == RowUse::Open ? open : c.end.toJulianDay(),
                  rows[i].start,
                  rows[i].coefficient,
                  {}};
            if (c.use == RowUse::Counted) r.own = lengths(r, rows[i].end);
            m_rows.push_back(r);
        }
        if (m_rows.empty()) return;
        std::sort(m_rows.begin(), m_rows.end(),
                  [](const Row& a, const Row& b) { return a.end < b.end; });
        m_sums.resize(m_rows.size() + 1);
        qint64 first = open, settled = 0;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const Row& r = m_rows[i];
            m_sums[i + 1] = {m_sums[i].calendar + r.own.calendar,
                             m_sums[i].preferential + r.own.preferential};
            first = std::min(first, r.start);
            settled = std::max(settled, r.end);
            m_knots.push_back(r.start - 1);
            if (r.end != open) m_knots.push_back(r.end);
        }
        sortKnots();
        m_first = QDate::fromJulianDay(first);
        m_settled = settled > limit.toJulianDay() ? limit : QDate::fromJulianDay(settled);
    }

    DayTotals at(qint64 day) const override {
        const auto cut = std::upper_bound(m_rows.begin(), m_rows.end(), day,
                                          [](qint64 d, const Row& r) { return d < r.end; });
        DayTotals t = m_sums[size_t(cut - m_rows.begin())];
        QString end;
        for (auto r = cut; r != m_rows.end(); ++r) {
            if (r->start > day) continue;
            if (end.isEmpty()) end = typedDate(day);
            const DayTotals part = lengths(*r, end);
            t.calendar += part.calendar;
            t.preferential += part.preferential;
        }
        return t;
    }

private:
    struct Row {
        qint64 start, end; // Julian days; an open period ends never
        QString startText, coefficient;
        DayTotals own; // the lengths up to its own end
    };

    // The row's two lengths as the totals read its texts.
    DayTotals lengths(const Row& r, QStringView end) const {
        const RowWorking w = workRow(r.startText, end, r.coefficient, m_options, Steps::Skipped);
        return {textDays(w.calendarText), textDays(w.preferentialText)};
    }

    RowOptions m_options;
    std::vector<Row> m_rows;       // by end, open periods last
    std::vector<DayTotals> m_sums; // m_sums[i]: the own lengths of the first i rows
};

// The calendar method: the runs of days of one weight are those of the record with every open
// period running to the limit; a date cuts at most one run of each total.
class CurveCalendar : public ServiceCurve {
public:
    CurveCalendar(std::span<const RowTexts> rows, const RowOptions& options, const QDate& limit)
        : m_dismissalDayCounts(options.dismissalDayCounts), m_studyCapOn(options.studyCapOn) {
        const std::vector<RowCount> counts = countRows(rows);
        const std::vector<CalendarPeriod> periods = calendarPeriods(rows, counts, options, limit);
        if (periods.empty()) return;
        prepare(m_calendar, weightedRuns(periods, RunWeight::Calendar));
        prepare(m_preferential, weightedRuns(periods, RunWeight::Preferential));
        QDate first = periods.front().first, last = periods.front().last;
        for (const CalendarPeriod& p : periods) {
            first = std::min(first, p.first);
            last = std::max(last, p.last);
        }
        // Days are counted up to the day before the date when the day of dismissal is not.
        const int shift = m_dismissalDayCounts ? 0 : 1;
        m_first = first.addDays(shift);
        // An open period runs to the limit, and so does every period that ends after it.
        m_settled = last.addDays(shift);
        for (const Runs* runs : {&m_calendar, &m_preferential})
            for (const WeightedRun& r : runs->runs) {
                m_knots.push_back(r.first - 1 + shift);
                m_knots.push_back(r.last + shift);
            }
        sortKnots();
    }

    DayTotals at(qint64 day) const override {
        const qint64 last = m_dismissalDayCounts ? day : day - 1;
        return {m_calendar.upTo(last, m_studyCapOn), m_preferential.upTo(last, m_studyCapOn)};
    }

private:
    struct Runs {
        std::vector<WeightedRun> runs;
        std::vector<Decimal> sums; // sums[i]: the days of the first i runs
        Decimal upTo(qint64 last, bool capOn) const {
            const auto cut =
                std::upper_bound(runs.begin(), runs.end(), last,
                                 [](qint64 d, const WeightedRun& r) { return d < r.last; });
            Decimal days = sums[size_t(cut - runs.begin())];
            if (cut != runs.end() && cut->first <= last) days += runDays(*cut, last, capOn);
            return days;
        }
    };

    void prepare(Runs& r, std::vector<WeightedRun> runs) const {
        r.runs = std::move(runs);
        r.sums.assign(1, Decimal());
        for (const WeightedRun& run : r.runs)
            r.sums.push_back(r.sums.back() + runDays(run, run.last, m_studyCapOn));
    }

    bool m_dismissalDayCounts, m_studyCapOn;
    Runs m_calendar, m_preferential;
};

} // namespace

std::unique_ptr<ServiceCurve> makeServiceCurve(std::span<const RowTexts> rows, CountMethod method,
                                               const RowOptions& options, const QDate& limit) {
    if (method == CountMethod::Days360) return std::make_unique<Curve360>(rows, options, limit);
    return std::make_unique<CurveCalendar>(rows, options, limit);
}

} // namespace kavelta
