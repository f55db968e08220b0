#pragma once
// Small pieces of the sentences that explain lengths and findings to the clerk: counted
// words in their right form, dates as dd.mm.yyyy and lengths in years, months and days.
#include "daycount.h"
#include "language.h"

#include <QDate>
#include <QString>

namespace kavelta::wording {

enum class Unit { Days, Months, Years };

// "1 день", "3 дня", "11 дней"; "1 рік", "2 роки", "5 років". Fractional counts take the
// form used for fractions ("1.5 дня", "1.5 дні").
QString counted(const Decimal& count, Unit unit, Language language);
// "2 года 6 месяцев", "1 месяц 5 дней"; parts that are 0 are left out, and an all-zero span
// is "0 дней".
QString spanWords(const Span& span, Language language);
// A day count with its split into years, months and days once it reaches a month:
// "14 дней", "30 дней (1 месяц)".
QString dayCountWords(const Decimal& days, Language language);
// Days as the calendar has them: "1 календарный день", "462 календарных дня",
// "30 календарних днів".
QString calendarDayWords(int days, Language language);
// "01.12.2000".
QString dateText(const QDate& date);

} // namespace kavelta::wording
