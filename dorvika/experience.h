#pragma once
// The arithmetic of the work-experience counter: which pair of typed dates may be counted,
// and how a counted span is added to the running total of days, months and years.
//
// The span is not split into months by walking the calendar. Its number of days is read as
// a date counted from 30.12.1899, and that date's day, month and two-digit year are added
// to the total with one carry each. That is how the counter has always summed a working
// record, and clerks compare its totals with earlier ones, so the rule stays as it is.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace dorvika {

// The characters of a date written "dd.mm.yyyy": the only length the check admits, and so
// the most a date box takes from typing or pasting.
inline constexpr int kDateLength = 10;

// The check that runs on every change of either date: both texts 10 characters long, the
// dismissal strictly after the hire by day, month and year read with the number-reading
// rule, and the years at most 90 apart. Characters 3 and 6 are never looked at.
bool checkDates(QStringView hire, QStringView dismiss);

// The day serial of a "dd.mm.yyyy" text that names a calendar day (digits in the parts,
// any character between them); nothing for 31.02.2005 or letters in place of digits.
std::optional<qint64> dateSerial(QStringView text);

// Whether the count button may be used: the check passes and both texts are real dates.
bool countable(QStringView hire, QStringView dismiss);

// The running total, held in the 16-bit range the clerks' totals have always had.
struct Total {
    qint16 days = 0;
    qint16 months = 0;
    qint16 years = 0;
    friend bool operator==(const Total&, const Total&) = default;
};

enum class AddResult {
    Added,
    NotASpan,   // fewer than one day: no pair the check admits gives that
    OutOfRange, // the total would leave the 16-bit range; it is left as it was
};

// Adds a span of `spanDays` days (dismissal serial minus hire serial) to `total`.
AddResult addSpan(Total& total, qint64 spanDays);

// "N дней\r\nN месяцев\r\nN лет", the caption of the total.
QString totalText(const Total& total);

// The length of one span on its own: what a count started from zero shows for it.
Total spanLength(qint64 spanDays);

// One counted span as the list under the total shows it, the dates as typed and the length
// in the words of the total on one line: "01.01.2000 – 20.01.2000 = 20 дней, 0 месяцев, 0 лет".
QString spanLine(QStringView hire, QStringView dismiss, const Total& length);

} // namespace dorvika
