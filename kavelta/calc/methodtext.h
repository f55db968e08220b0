#pragma once
// The words that name how a figure was counted: the count method as the menu names it, and
// the line that names the method and the options in force wherever totals are shown (the
// window, the report, the copy of a calculation, the command line).
#include "calendartotals.h"
#include "countedrows.h"
#include "countmethod.h"
#include "language.h"
#include "working.h"

#include <QString>
#include <QStringList>

namespace kavelta {

// «30 дней в месяце (как прежде)», «Календарный, по правилам подсчёта страхового стажа».
QString methodName(CountMethod method, Language language);
// «Способ подсчёта: 30 дней в месяце (как прежде); день увольнения — рабочий день;
// 0.5 — учёба, не более 2 лет 6 месяцев; гражданское учреждение».
QString methodLine(CountMethod method, const RowOptions& options, Language language);
// The same in two parts, the method and the options, for a narrow place to show them.
QStringList methodLineParts(CountMethod method, const RowOptions& options, Language language);
// What the totals leave out: «Не учтено строк: 2 (конец раньше начала — 1; нет даты окончания
// — 1)»; empty when every row with dates counts.
QString leftOutText(const LeftOutRows& rows, Language language);
// The periods the calendar method joined: «Объединены периоды строк 2, 3 (с 01.01.2000 по
// 31.12.2001)», a line each; empty when none were.
QString joinedText(const std::vector<JoinedPeriods>& joined, Language language);

} // namespace kavelta
