#pragma once
// The calendar method's length of one period and of one row: calendar months lying wholly
// inside the period count as months, the days of a partial first and last month as days;
// then 30 days make a month and 12 months a year. A whole calendar month or year is therefore
// never broken into days, whatever its length: February is one month, and so is January.
#include "daycount.h"
#include "language.h"
#include "working.h"
#include "workinglog.h"

#include <QDate>
#include <QStringView>

namespace kavelta {

// The length of the days from `first` to `last`, both counted, by the month rule; nothing
// when `last` lies before `first`. Each step goes into `log` when one is given.
Span monthRuleSpan(const QDate& first, const QDate& last, WorkingLog* log = nullptr);

// The last day a period ending on `end` counts: its end when the day of dismissal is a
// working day, the day before when it is not, just as the program's own convention counts
// 01.01.2000 to 01.01.2001 as one year without it and one year and a day with it.
QDate lastCountedDay(const QDate& end, bool dismissalDayCounts);

// A day count weighted by `k`, to the nearest whole day, a half up (17.5 is 18).
Decimal weightedDays(const Decimal& days, const Decimal& k, WorkingLog* log = nullptr);

// A row by the calendar method, with the working of both lengths. A row the totals leave out
// (an incomplete, unreadable or impossible date, an end before the start, an open period) is
// not evaluated: its fields stay blank and the working says why. The preferential length is
// the row's length in days (30 x months + days) times its coefficient, rounded to a whole
// day; the study cap and the power structures' "0.5" rows apply as in the program's own
// convention.
RowWorking workCalendarRow(QStringView start, QStringView end, QStringView coefficient,
                           const RowOptions& options);

// The sentence of one of the calendar method's working steps.
QString monthRuleLine(const WorkingEntry& entry, Language language);

} // namespace kavelta
