#pragma once
// The printed report as lines of text placed at character columns, and perhaps the record's
// picture among them. The printer only draws these (reportprinter.h); everything that
// decides what is printed lives here.
#include "kavelta/calc/enterprise.h"
#include "kavelta/calc/language.h"
#include "kavelta/calc/rowtexts.h"
#include "kavelta/calc/timeline.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace kavelta::files {

// One piece of a printed line. `tab` is the character column (1 = left margin) the text
// starts at; 0 prints it right after the previous piece.
struct ReportItem {
    int tab = 0;
    QString text;
    bool operator==(const ReportItem&) const = default;
};

struct ReportLine {
    double points = 10;
    bool bold = false;
    QList<ReportItem> items; // none: an empty line
    bool operator==(const ReportLine&) const = default;
};

// The record's picture as the report carries it: drawn across the text's width before line
// `beforeLine` (after the last line when there are no more).
struct ReportPicture {
    int beforeLine = 0;
    TimelineLayout timeline;
};

struct Report {
    bool landscape = true;
    Language language = Language::Russian; // of the page footers and the picture
    QList<ReportLine> lines;
    std::optional<ReportPicture> picture;
};

// The footer every printed page carries, below its text: the date of printing at the
// left, the page's number of all at the right.
struct PageFooter {
    QString date; // dd.mm.yyyy
    QString page; // "Страница 2 из 3"
    bool operator==(const PageFooter&) const = default;
};

PageFooter pageFooter(Language language, const QDate& printedOn, int page, int pages);

struct ReportInput {
    bool periods = true; // periods mode; otherwise the intervals mode
    Language language = Language::Russian;
    // The Russian wording of the totals follows it as the window's does; the Ukrainian has
    // one wording for both.
    Enterprise enterprise = Enterprise::Power;
    QDate madeOn;              // the date the report was made; none: a blank to fill in by hand
    QString name;              // Text6
    QString calendarTotal;     // Text7
    QString preferentialTotal; // Text8
    std::array<RowTexts, kRows> rows;
    // What is said under the totals, a line each: how they were counted, the service as of a
    // date. The copy of a calculation carries the same lines.
    QStringList totalsNotes;
    // The record's picture, printed under what is said about the totals (periods only).
    std::optional<TimelineLayout> timeline;
};

Report buildReport(const ReportInput& in);

// The pieces a row's note is printed in: the note cut after every 55th character of the
// growing text (its line breaks and the breaks already inserted count), then split at the
// line breaks. A note of 55 characters or fewer without a line break is one piece.
QStringList notePieces(const QString& note);

// A line as plain text, each piece padded with blanks to its column (for reading the
// report back and for tests).
QString plainText(const ReportLine& line);

} // namespace kavelta::files
