#pragma once
// What the clerk types and reads about service as of a date and the dates of its steps
// (servicetotals.h, servicedates.h): the as-of date and the list of steps read from their
// fields with the reason a text is refused, a step date as a cell shows it, and the two lines
// said under the totals of the report and the copy of a calculation.
#include "daycount.h"
#include "language.h"
#include "servicedates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <span>

namespace kavelta {

// The dates the window takes: the clerk's typing errors in the year ("0202") are refused
// rather than counted.
QDate firstAsOfDate(); // 01.01.1900
QDate lastAsOfDate();  // lastStepDate()

// A date typed as dd.mm.yyyy (blanks around it ignored) within the dates above; none for
// anything else.
std::optional<QDate> readAsOfDate(QStringView text);
// Why `text` is not taken, and the date shown instead: «Нет такой даты: «31.02.2024»
// (нужно дд.мм.гггг); показано на 13.12.2026».
QString asOfDateProblem(QStringView text, const QDate& shown, Language language);

// Steps typed as whole years separated by commas, semicolons or blanks ("1, 3, 5").
struct StepList {
    enum class Problem { None, Empty, NotANumber, OutOfRange };
    QList<int> years; // ascending, each once; empty when there is a problem
    Problem problem = Problem::None;
    QString part; // the piece refused
};
inline constexpr int kMaxStepYears = 100;
StepList readStepList(QStringView text);
// "1, 3, 5".
QString stepListText(const QList<int>& years);
// Why the list is refused, and the steps still in force: ««x» — не число лет; действуют:
// 1, 3, 5».
QString stepListProblem(const StepList& read, const QList<int>& inForce, Language language);

// A step is reached on the as-of date when its date is not after it.
inline bool stepReached(const std::optional<QDate>& date, const QDate& asOf) {
    return date && *date <= asOf;
}
// "15.03.2027", "15.03.2010 достигнут", "не наступит".
QString stepDateText(const std::optional<QDate>& date, const QDate& asOf, Language language);
// The first step (in the order given) with a date after the as-of date, by either total;
// -1 when there is none.
int nearestStepAhead(std::span<const StepDates> steps, const QDate& asOf);

// «Стаж на 13.12.2026: календарный — 19 лет 4 месяца 2 дня; льготный — 22 года 1 месяц
// 9 дней».
QString asOfLine(const QDate& asOf, const Span& calendar, const Span& preferential,
                 Language language);
// «Ближайший рубеж стажа — 20 лет: календарный — 02.09.2010; льготный — 25.11.2007
// достигнут»; when no step is ahead, that every step is reached or that none comes.
QString nextStepLine(std::span<const StepDates> steps, const QDate& asOf, Language language);

} // namespace kavelta
