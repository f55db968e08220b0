#pragma once
// One saved record as a line of the folder summary: its name, its three totals, its service as
// of a date, the dates of the steps and how many errors and notices its check finds, or why the
// file could not be read. The line is worked out once from the record's calculation and keeps
// nothing else of it, so a folder of thousands of records costs a few hundred bytes each; the
// texts are made only when shown, in the language of the moment (summarytable.h).
#include "countoptions.h"

#include "kavelta/calc/daycount.h"
#include "kavelta/calc/servicedates.h"
#include "kavelta/files/calculationfile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace kavelta::summary {

struct SummaryOptions {
    CountOptions count;
    QDate asOf;                         // the service is counted as of this date (valid)
    QList<int> steps;                   // whole years, ascending, each once
    StepTotal by = StepTotal::Calendar; // the total the next step follows
};

// Whole years from 1 to 100, ascending, each once (a settings list may be in any order).
QList<int> orderedSteps(QList<int> years);

struct NextStep {
    int years = 0;
    std::optional<QDate> date; // none: not reached by lastStepDate() (shown «не наступит»)
    bool operator==(const NextStep&) const = default;
};

struct RecordSummary {
    QString file;
    std::optional<files::ReadFailure> failure; // set: nothing was read, the rest is empty
    QString name;
    Span calendar, preferential, net;    // the totals the window shows
    Span asOfCalendar, asOfPreferential; // as of the options' date
    std::vector<StepDates> steps;        // both dates of each of the options' steps
    int errors = 0, notices = 0;         // findings of the record check by severity

    bool readable() const { return !failure.has_value(); }
    // The first step not reached by `asOf` by the `by` total: its date falls after `asOf`,
    // or it has none. Nothing when every step is reached (or the record was not read).
    std::optional<NextStep> nextStep(const QDate& asOf, StepTotal by) const;
    // Whether some step's date by the `by` total lies from `from` to `to`, both included.
    bool stepFallsIn(const QDate& from, const QDate& to, StepTotal by) const;
};

// Reads the file at `path` into `scratch` (any calculation: its options are set here, its
// rows replaced) and evaluates it there once.
std::optional<files::ReadFailure> loadRecord(const QString& path, const CountOptions& options,
                                             Calculation& scratch);
// The summary of the record at `path`, read and evaluated in `scratch`.
RecordSummary summarizeRecord(const QString& path, const SummaryOptions& options,
                              Calculation& scratch);
// The summary of a calculation already evaluated, with its own options (the window's record).
RecordSummary summarizeCalculation(const Calculation& calculation, const SummaryOptions& options);

} // namespace kavelta::summary
