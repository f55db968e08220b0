/*
 * Builds the summary line of one record. loadRecord reads a file into a caller's scratch
 * Calculation, which evaluates it. summarizeRecord stops at a read failure, or else passes the
 * loaded calculation to summarizeCalculation. That function copies out the totals, the service as
 * of the options' date, the step dates and the finding counts. nextStep and stepFallsIn then work
 * only on the kept step dates, picking each step's calendar or preferential date by a StepTotal.
 */
#include "recordsummary.h"

#include "kavelta/calc/calculation.h"
#include "kavelta/calc/evaluation.h"
#include "kavelta/calc/servicetotals.h"

#include <algorithm>

namespace kavelta::summary {

QList<int> orderedSteps(QList<int> years) {
    // Years outside 1..100 are dropped, then sort plus unique removes repeats: {10, 5, 0, 5, 120}
    // becomes {5, 10}.
    years.removeIf([](int y) { return y < 1 || y > 100; });
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

namespace {

const std::optional<QDate>& dateBy(const StepDates& step, StepTotal by) {
    return by == StepTotal::Calendar ? step.calendar : step.preferential;
}

} // namespace

std::optional<NextStep> RecordSummary::nextStep(const QDate& asOf, StepTotal by) const {
    for (const StepDates& step : steps) {
        const std::optional<QDate>& date = dateBy(step, by);
        // Steps are walked in their stored order and a step dated exactly asOf counts as reached.
        // With the 5-year step on 31.08.2005, the 10-year step on 31.08.2010 and asOf 01.01.2008,
        // the result is 10 years on 31.08.2010.
        if (!date || *date > asOf) return NextStep{step.years, date};
    }
    return std::nullopt;
}

bool RecordSummary::stepFallsIn(const QDate& from, const QDate& to, StepTotal by) const {
    return std::any_of(steps.begin(), steps.end(), [&](const StepDates& step) {
        const std::optional<QDate>& date = dateBy(step, by);
        // A step without a date never falls in the range.
        return date && *date >= from && *date <= to;
    });
}

std::optional<files::ReadFailure> loadRecord(const QString& path, const CountOptions& options,
                                             Calculation& scratch) {
    files::ReadResult read = files::readCalculationFile(path);
    // On failure `scratch` is left as it was: no options applied, no rows replaced.
    if (read.failure) return read.failure;
    // The options are set before load so that the evaluation done by load uses them.
    applyCountOptions(options, scratch);
    scratch.load(read.calculation.name, read.calculation.rows);
    return std::nullopt;
}

RecordSummary summarizeRecord(const QString& path, const SummaryOptions& options,
                              Calculation& scratch) {
    // A failed summary carries only its file and failure; every other field keeps its default.
    if (auto failure = loadRecord(path, options.count, scratch)) {
        RecordSummary out;
        out.file = path;
        out.failure = std::move(failure);
        return out;
    }
    // summarizeCalculation does not know the path, so the file is set afterwards.
    RecordSummary out = summarizeCalculation(scratch, options);
    out.file = path;
    return out;
}

RecordSummary summarizeCalculation(const Calculation& calculation, const SummaryOptions& options) {
    RecordSummary out;
    out.name = calculation.name();
    out.calendar = calculation.calendarTotal();
    out.preferential = calculation.preferentialTotal();
    out.net = netSpan(out.calendar, out.preferential);
    const std::array<RowTexts, kRows> rows = calculation.rows();
    const CountMethod method = calculation.method();
    const RowOptions rowOptions = calculation.rowOptions();
    const ServiceTotals asOf = serviceAsOf(rows, method, rowOptions, options.asOf);
    out.asOfCalendar = asOf.calendar;
    out.asOfPreferential = asOf.preferential;
    const ServiceDates dates(rows, method, rowOptions);
    out.steps = dates.stepDates(
        std::span<const int>(options.steps.constData(), size_t(options.steps.size())));
    for (const Finding& finding : calculation.findings())
        ++(finding.severity == Severity::Error ? out.errors : out.notices);
    return out;
}

} // namespace kavelta::summary
