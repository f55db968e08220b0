#pragma once
// The words of `kavelta-cli` in either language: what is wrong with the arguments, the
// headings of `show` and `check`, and what it says of the files and folders it was given.
#include "kavelta/calc/language.h"

#include <QString>

namespace kavelta::cli {

QString purposeText(); // the help is in Russian, as every program's help is
QString tryHelpText(Language language);
QString noCommandText(Language language);
QString unknownCommandText(const QString& command, Language language);
QString noPathsText(Language language);
QString badValueText(const QString& option, const QString& value, Language language);
QString dueNeedsTwoDatesText(Language language);
// "<path>: <why>" for a file that could not be written.
QString notWrittenText(const QString& path, const QString& why, Language language);

// The headings and labels of `show` and `check`.
enum class ShowWord {
    File,
    Name,
    Row,
    Start,
    End,
    Coefficient,
    Calendar,
    Preferential,
    Net,
    Note,
    Failure,
    CalendarTotal, // the labels of the window's total texts
    PreferentialTotal,
    NetTotal,
    TotalsLine, // a delimited text's line of the totals, in the row column
    AsOf,       // "Стаж на %1" (a date)
    AsOfLine,   // a delimited text's line of the service as of the date
    Step,       // "Ступень %1 лет"
    StepLine,   // "ступень %1", a delimited text's line of a step's dates
    ByCalendar, // after a step's date by the calendar total
    ByPreferential,
    Rows, // `check`'s headings
    Severity,
    Finding,
};
QString word(ShowWord which, Language language);

} // namespace kavelta::cli
