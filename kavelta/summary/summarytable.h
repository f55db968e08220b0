#pragma once
// The summary as a table: its columns, their headings and each record's cell in either
// language, for a terminal, a delimited text, a spreadsheet or a table view. A record that
// could not be read has its file and the reason, and no other cell.
#include "recordsummary.h"

#include "kavelta/calc/language.h"
#include "kavelta/files/sheet.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace kavelta::summary {

enum class SummaryColumn {
    File,
    Name,
    Calendar, // the totals as the window has them
    Preferential,
    Net,
    AsOfCalendar, // the service as of the date
    AsOfPreferential,
    StepYears, // the next step ahead: its years
    StepDate,  // and its date (dd.mm.yyyy or «не наступит»)
    Errors,    // findings of the record check
    Notices,
    Failure, // why the file could not be read
};
inline constexpr std::array kSummaryColumns = {
    SummaryColumn::File,
    SummaryColumn::Name,
    SummaryColumn::Calendar,
    SummaryColumn::Preferential,
    SummaryColumn::Net,
    SummaryColumn::AsOfCalendar,
    SummaryColumn::AsOfPreferential,
    SummaryColumn::StepYears,
    SummaryColumn::StepDate,
    SummaryColumn::Errors,
    SummaryColumn::Notices,
    SummaryColumn::Failure,
};

// How the records are looked at: the date of the service and of the next step, and the total
// the steps follow.
struct SummaryView {
    QDate asOf;
    StepTotal by = StepTotal::Calendar;
    Language language = Language::Russian;
};

QString columnHeading(SummaryColumn column, Language language);
// The cell as text: lengths in the grid's form, dates dd.mm.yyyy, counts in digits, the
// name as saved (line breaks and all). Empty where the record has nothing to show.
QString cellText(const RecordSummary& record, SummaryColumn column, const SummaryView& view);
// Whether the column holds a length (for the years, months and days beside it).
bool isLengthColumn(SummaryColumn column);
// The length a length column shows.
Span lengthOf(const RecordSummary& record, SummaryColumn column);

enum class SheetLayout {
    Texts,       // a cell per column, every cell a text (delimited texts, a terminal)
    Spreadsheet, // lengths also as years, months and days in numbers, dates as dates, counts
                 // as numbers
};
// The whole table; `title` (how the figures were counted) stands above the header when given.
files::Sheet summarySheet(const std::vector<RecordSummary>& records, const SummaryView& view,
                          SheetLayout layout, const QString& title = QString());

} // namespace kavelta::summary
