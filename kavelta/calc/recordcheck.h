#pragma once
// The check of a whole record before the clerk trusts its totals: periods that overlap or
// leave gaps, rows out of date order, dates that do not exist or are not dates at all, open
// periods and odd coefficients. It reads only the dates and coefficients as typed and never
// changes a count.
#include "daycount.h"
#include "language.h"
#include "rowtexts.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>
#include <span>
#include <vector>

namespace kavelta {

struct RecordOptions {
    bool dismissalDayCounts = false; // `dayout`: decides how many days an overlap counts twice
};

enum class Severity {
    Error,  // the count comes out wrong
    Notice, // gaps and order: the count is right, but the record may lack something
};

enum class FindingKind {
    Overlap,               // rows[0], rows[1] share `from`..`to`: `calendarDays`, of which the
                           // total counts `days` twice
    Gap,                   // no period from `from` to `to` between rows[0] and rows[1]:
                           // `calendarDays`, `days` as the total counts them
    OutOfOrder,            // rows[1] (start `to`) starts before rows[0] above it (start `from`)
    IncompleteDate,        // `field` of rows[0] holds `text`, not 10 characters: row not counted
    TwoDigitYear,          // the same, the text being dd.mm.yy
    UnreadableDate,        // 10 characters not in the form dd.mm.yyyy, read as `readAs`;
                           // `from` holds the date meant when it is yyyy-mm-dd
    NonexistentDate,       // `readAs` is no calendar date
    ReversedPeriod,        // rows[0] ends (`to`) before it starts (`from`)
    OpenPeriod,            // only `field` of rows[0] is filled in
    CoefficientNotNumber,  // `text` does not read whole as a number; it counts as `value`
    CoefficientOutOfRange, // `value` below 0 or above 10
    CoefficientInfinite,   // `text` is too large to read and counts as 0
};

enum class DateField { Start, End };

struct Finding {
    FindingKind kind = FindingKind::Overlap;
    Severity severity = Severity::Error;
    std::array<int, 2> rows{-1, -1}; // grid row indices 0-29 (shown as 1-30); -1 unused
    DateField field = DateField::Start;
    QDate from, to;
    int days = 0;         // as the program's 30-day-month convention counts them
    int calendarDays = 0; // as the calendar has them
    QString text;
    Decimal value;
    DateTriple readAs;
};

// The rows of the grid from the top (row index = position, at most 30). Errors first, then
// notices; within each, by the first row named. A row whose two date fields are empty has no
// findings: its coefficient counts for nothing.
std::vector<Finding> checkRecord(std::span<const RowTexts> rows, const RecordOptions& options);

// The calendar date a date text stands for as the check reads it: invalid for an empty,
// incomplete or unreadable text and for a date the calendar does not have.
QDate recordDate(QStringView text);

// One short sentence naming the rows as the clerk sees them and the dates as dd.mm.yyyy.
QString findingText(const Finding& finding, Language language);
// "Замечаний нет" / "Зауважень немає".
QString noFindingsText(Language language);

} // namespace kavelta
