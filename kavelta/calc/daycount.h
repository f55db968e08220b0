#pragma once
// The day-count model: every month has 30 days and every year 360. Dates are read by
// character position, lengths are years, months and days, and the texts that show them in
// the grid and in the total boxes are built and read back here. Nothing here touches a
// window.
#include "decimal.h"
#include "language.h"

#include <QString>
#include <QStringView>

namespace kavelta {

class WorkingLog;

struct Span {
    Decimal years;
    Decimal months;
    Decimal days;
    friend bool operator==(const Span&, const Span&) = default;
};

struct DateTriple {
    Decimal day;
    Decimal month;
    Decimal year;
    friend bool operator==(const DateTriple&, const DateTriple&) = default;
};

// A date text is usable only with exactly 10 characters.
inline bool usableDate(QStringView text) {
    return text.size() == 10;
}

// Day from characters 1-2, month from 4-5, year from 7-10; the separators are not looked at.
DateTriple DateParts(QStringView date);

struct CalendarResult {
    Span span;
    bool negative = false; // the end lies before the start
};

// The calendar length from start to end (both usable), the end exclusive unless `extraDay`
// counts the day of dismissal too. Each step goes into `log` when one is given.
CalendarResult CalendarSpan(QStringView start, QStringView end, bool extraDay,
                            WorkingLog* log = nullptr);
CalendarResult CalendarSpan(const DateTriple& start, const DateTriple& end, bool extraDay,
                            WorkingLog* log = nullptr);

// "While value >= unit: subtract unit and carry one", done in one step so that huge values
// cannot keep it busy. Returns the carry; values below the unit, negative ones included,
// stay as they are.
Decimal carryOut(Decimal& value, int unit);

Decimal SpanDays(const Span& span);
Span SpanFromDays(const Decimal& days);
Span NormalizeSpan(const Span& span);

QString numberText(const Decimal& value);
QString paddedPart(const Decimal& value);

// "05-03-12".
QString RowSpanText(const Span& span);
// Reads a grid length back: years from characters 1-2, months from 4-5, days from 7-8.
// A years part longer than two characters before its "-" ("120-00-00", written for a year
// count of 100 or more) is read whole, with months and days after it, so that large lengths
// count at their full value.
Span ReadRowSpan(QStringView text);

// Reads an interval typed by the clerk (the intervals mode): the three numbers between any
// separators that are not digits, so "5-3-12", "5.3.12" and "5 3 12" are all 5 years,
// 3 months and 12 days. Texts in the grid's own two-digit form, signed texts and texts of
// more than three numbers read as ReadRowSpan reads them.
Span ReadIntervalText(QStringView text);

QString TotalSpanText(const Span& span, Language language);
QString NetSpanText(const Span& span, Language language);

} // namespace kavelta
